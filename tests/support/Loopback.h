// Real TCP on the loopback interface, from the server's side.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace nuvo {

/// Asks every millisecond until the condition holds, for at most half a minute, and answers whether it came to that.
bool eventually(const std::function<bool()>& condition);

/// A connection that was accepted, or the socket that listens for them. It closes when it is destroyed.
class LoopbackSocket {
public:
    /// On a free port.
    static LoopbackSocket listen();

    LoopbackSocket(LoopbackSocket&& other) noexcept;
    ~LoopbackSocket();

    std::uint16_t getPort() const;
    /// Waits for a few milliseconds at most.
    std::optional<LoopbackSocket> accept() const;
    /// What arrives within a few milliseconds. Nothing once the peer has closed.
    std::optional<std::string> receive() const;
    void send(std::string_view bytes) const;

private:
    explicit LoopbackSocket(int descriptor);

    bool isReadable() const;

    int _descriptor;
};

} // namespace nuvo
