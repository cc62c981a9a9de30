// How messages travel in a stream: a 32-bit count of the bytes that follow, a 16-bit message code, and the fields.
#pragma once

#include "native/Message.h"

#include <optional>

namespace nuvo {

/// The bounds of a frame's count.
inline constexpr std::uint32_t MIN_FRAME_COUNT = 2;
inline constexpr std::uint32_t MAX_FRAME_COUNT = 1024 * 1024;

void writeFrame(ByteWriter& out, const MessageOut& message);
Bytes encodeFrame(const MessageOut& message);

/// Puts messages together from bytes that arrive split or joined in any way.
class FrameReader {
public:
    void feed(std::span<const std::uint8_t> bytes);
    /// The next whole message, if it has arrived.
    std::optional<MessageIn> next();

    /// False once `next` has met a count out of bounds. Nothing follows that, and the connection has to be closed.
    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }

private:
    Bytes _buffer;
    std::size_t _taken = 0;
    std::string _error;
};

} // namespace nuvo
