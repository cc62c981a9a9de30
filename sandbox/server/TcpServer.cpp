/*
 * Serves a realm to TCP clients from one loop. Each round steps the realm, accepts at most one
 * client, lets every peer exchange bytes, and then leaves asio a beat in which a stop signal can
 * arrive. The sockets do not block, so a slow client does not hold up the rest.
 */
#include "sandbox/server/TcpServer.h"

#include "base/Log.h"
#include "sandbox/server/Connection.h"

#include <asio.hpp>
#include <iostream>

namespace nuvo::sandbox {

namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds BEAT{5};
/// A client that lets more than this pile up has stopped reading.
constexpr std::size_t MAX_UNSENT = 16 * 1024 * 1024;

/// Starts at the calendar's time and never goes back.
class WallClock final : public Clock {
public:
    double now() const override
    {
        // The calendar is read once. After that only the steady clock adds to it, so a corrected
        // system time does not shift the result.
        return Milliseconds(_calendar + (std::chrono::steady_clock::now() - _start)).count();
    }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    Milliseconds _calendar = std::chrono::system_clock::now().time_since_epoch();
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

class Peer {
public:
    Peer(tcp::socket socket, Realm& realm)
        : _socket(std::move(socket))
        , _connection(realm)
    {
        asio::error_code ignored;
        _socket.non_blocking(true, ignored);
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    /// Reads and writes what it can without waiting. False once the connection is over.
    bool exchange()
    {
        const auto isFatal = [](asio::error_code error) { return error && error != asio::error::would_block; };
        std::array<std::uint8_t, 16 * 1024> chunk;
        asio::error_code error;
        const std::size_t count = _socket.read_some(asio::buffer(chunk), error);
        // With nothing to read, `count` is 0 and the connection is still called. The end of the
        // stream is an error other than would_block, so it ends the peer.
        if (isFatal(error) || !_connection.receive({chunk.data(), count}))
            return false;

        const Bytes replies = _connection.takeReplies();
        _unsent.insert(_unsent.end(), replies.begin(), replies.end());
        const auto sent = static_cast<std::ptrdiff_t>(_socket.write_some(asio::buffer(_unsent), error));
        // A write may take only part of the bytes. The rest stays in front of later replies, which
        // keeps the order.
        _unsent.erase(_unsent.begin(), _unsent.begin() + sent);
        return !isFatal(error) && _unsent.size() <= MAX_UNSENT;
    }

private:
    tcp::socket _socket;
    Connection _connection;
    Bytes _unsent;
};

void run(Realm& realm, std::uint16_t port)
{
    asio::io_context io;
    bool stopped = false;
    asio::signal_set signals(io, SIGINT, SIGTERM);
    // The handler runs inside `run_for`, on this same thread, so a plain bool will do.
    signals.async_wait([&stopped](asio::error_code, int) { stopped = true; });

    tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), port});
    acceptor.non_blocking(true);
    std::cout << "listening on " << acceptor.local_endpoint() << std::endl;

    std::list<Peer> peers;
    while (!stopped) {
        realm.step();
        asio::error_code nobody;
        if (tcp::socket socket = acceptor.accept(nobody); !nobody)
            peers.emplace_back(std::move(socket), realm);
        for (auto peer = peers.begin(); peer != peers.end();)
            peer = peer->exchange() ? std::next(peer) : peers.erase(peer);
        // The pending signal wait counts as work. Without it `run_for` would return at once and
        // the loop would spin.
        io.run_for(BEAT);
    }
}

} // namespace

bool serve(const std::string& folder, std::uint16_t port, const RealmOptions& options)
{
    const WallClock clock;
    const auto realm = Realm::open(folder, clock, options);
    if (!realm)
        return false;
    try {
        run(*realm, port);
    } catch (const asio::system_error& error) {
        logLine("Cannot serve on port ", port, ": ", error.what());
        return false;
    }
    return true;
}

} // namespace nuvo::sandbox
