// The stream of bytes under the socket object.
#pragma once

#include "base/Bytes.h"

#include <memory>

namespace nuvo {

/// For the game's thread. No call blocks.
class Transport {
public:
    enum class State { closed, connecting, open };

    virtual ~Transport() = default;

    /// Drops the present connection, if any, and starts on a new one.
    virtual void connect(const std::string& host, std::uint16_t port) = 0;
    virtual void close() = 0;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    /// Appends what has arrived. The last bytes of a connection may come together with `closed`.
    virtual State poll(Bytes& received) = 0;
};

std::unique_ptr<Transport> makeTcpTransport();

} // namespace nuvo
