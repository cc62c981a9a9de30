/*
 * Wraps TCP sockets so that a server loop never waits long: accept() and receive() first poll for
 * a few milliseconds and report when nothing has come. Each object owns its descriptor and closes
 * it.
 */
#include "support/Loopback.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>
#include <utility>

namespace nuvo {

bool eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    // The steady clock is not moved by changes of the system time. The condition is asked at least
    // once.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

LoopbackSocket LoopbackSocket::listen()
{
    LoopbackSocket listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // The port is left at zero, so the system picks a free one, which getPort() reads back.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::bind(listener._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener._descriptor, SOMAXCONN) != 0)
        std::abort();
    return listener;
}

LoopbackSocket::LoopbackSocket(int descriptor)
    : _descriptor(descriptor)
{
    // Small pieces go out at once instead of being held back to be joined with later ones.
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1))
{
}

LoopbackSocket::~LoopbackSocket()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
}

std::uint16_t LoopbackSocket::getPort() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::optional<LoopbackSocket> LoopbackSocket::accept() const
{
    // Without this check, accept4() would block until somebody connects.
    if (!isReadable())
        return std::nullopt;
    return LoopbackSocket(::accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC));
}

std::optional<std::string> LoopbackSocket::receive() const
{
    // Empty means nothing yet. Null, further down, means that the peer has closed or the read has
    // failed.
    if (!isReadable())
        return "";
    std::array<char, 64 * 1024> chunk;
    const ssize_t count = ::recv(_descriptor, chunk.data(), chunk.size(), 0);
    return count > 0 ? std::optional(std::string(chunk.data(), static_cast<std::size_t>(count))) : std::nullopt;
}

// With MSG_NOSIGNAL, a peer that has gone causes an error here and not a signal that would end the
// process.
void LoopbackSocket::send(std::string_view bytes) const
{
    ::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool LoopbackSocket::isReadable() const
{
    constexpr int WAIT_MILLISECONDS = 5;
    pollfd wanted{_descriptor, POLLIN, 0};
    // A hang-up counts as readable too, so receive() goes on to recv() and notices the end.
    return ::poll(&wanted, 1, WAIT_MILLISECONDS) > 0;
}

} // namespace nuvo
