// A connection whose other end is the test.
#pragma once

#include "native/Framing.h"
#include "native/Transport.h"

namespace nuvo {

class MemoryTransport final : public Transport {
public:
    void connect(const std::string& host, std::uint16_t port) override;
    void close() override;
    void write(std::span<const std::uint8_t> bytes) override { _sent.feed(bytes); }
    State poll(Bytes& received) override;

    /// The client gets it before its next frame.
    void push(const MessageOut& reply) { pushBytes(encodeFrame(reply)); }
    void pushBytes(std::span<const std::uint8_t> bytes);
    /// The requests sent since the last call, in order, each ready to be read.
    std::vector<MessageIn> takeRequests();
    /// Those of one code. The others are dropped.
    std::vector<MessageIn> takeRequests(MessageType code);

    /// Cuts the connection, after what has been pushed.
    void hangUp() { _open = false; }
    bool isOpen() const { return _open; }

    /// Whether the next attempts to connect succeed.
    bool reachable = true;
    int connectCount = 0;

private:
    bool _open = false;
    Bytes _pushed;
    FrameReader _sent;
};

} // namespace nuvo
