/*
 * Turns messages into frames and takes them back out of a byte stream. `feed` appends bytes and
 * `next` hands out one message per call until no whole frame is left. A count out of bounds is
 * final: `feed` then drops its bytes and `next` answers nothing.
 */
#include "native/Framing.h"

#include "base/BigEndian.h"
#include "base/Text.h"

namespace nuvo {

namespace {

constexpr std::size_t COUNT_SIZE = 4;
constexpr std::size_t CODE_SIZE = 2;

} // namespace

void writeFrame(ByteWriter& out, const MessageOut& message)
{
    // The count leaves itself out: 3 bytes of fields give a count of 5 and a frame of 9 bytes.
    out.writeInt(static_cast<double>(CODE_SIZE + message.bytes().size()));
    out.writeShort(static_cast<std::uint16_t>(message.getCode()));
    out.writeBytes(message.bytes());
}

Bytes encodeFrame(const MessageOut& message)
{
    ByteWriter frame;
    writeFrame(frame, message);
    return frame.bytes();
}

void FrameReader::feed(std::span<const std::uint8_t> bytes)
{
    if (!ok())
        return;
    // `next` only moves `_taken`; the bytes are erased here, once for all the messages read since.
    _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(_taken));
    _taken = 0;
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<MessageIn> FrameReader::next()
{
    const auto waiting = std::span(_buffer).subspan(_taken);
    if (!ok() || waiting.size() < COUNT_SIZE)
        return std::nullopt;

    const std::size_t count = readBigEndian(waiting.first(COUNT_SIZE));
    if (count < MIN_FRAME_COUNT || count > MAX_FRAME_COUNT) {
        _error = concat("a frame count of ", count);
        return std::nullopt;
    }
    if (waiting.size() < COUNT_SIZE + count)
        return std::nullopt;

    _taken += COUNT_SIZE + count;
    const auto code = static_cast<MessageType>(readBigEndian(waiting.subspan(COUNT_SIZE, CODE_SIZE)));
    // The lower bound on the count keeps this subtraction from wrapping.
    const auto fields = waiting.subspan(COUNT_SIZE + CODE_SIZE, count - CODE_SIZE);
    return MessageIn(code, Bytes(fields.begin(), fields.end()));
}

} // namespace nuvo
