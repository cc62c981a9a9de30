/*
 * Decodes and encodes big-endian fields over a byte vector. The typed reads go through
 * readUnsigned or straight to readBytes, which checks the length and advances the position. A
 * failure leaves its text in _error, and from then on readBytes hands out an empty span, which
 * readBigEndian turns into 0. Written numbers are reduced to 64 unsigned bits, and writeUnsigned
 * appends their low bytes, highest first.
 */
#include "base/Bytes.h"

#include "base/BigEndian.h"
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace nuvo {

namespace {

constexpr double LARGEST_EXACT = 0x1p53;

} // namespace

ByteArray::ByteArray(Bytes bytes)
    : _bytes(std::move(bytes))
{
}

int ByteArray::readByte()
{
    // The narrow cast brings the sign back: 0xFF is read as 255 and becomes -1.
    return static_cast<std::int8_t>(readUnsigned(1));
}

int ByteArray::readUByte()
{
    return static_cast<int>(readUnsigned(1));
}

int ByteArray::readShort()
{
    return static_cast<std::int16_t>(readUnsigned(2));
}

int ByteArray::readUShort()
{
    return static_cast<int>(readUnsigned(2));
}

int ByteArray::readInt()
{
    return static_cast<std::int32_t>(readUnsigned(4));
}

std::uint32_t ByteArray::readUInt()
{
    return static_cast<std::uint32_t>(readUnsigned(4));
}

double ByteArray::readNumber()
{
    const auto value = std::bit_cast<double>(readUnsigned(8));
    if (std::isfinite(value))
        return value;
    // The eight bytes are already consumed, so a NaN at offset 0 is reported at offset 8.
    fail("a Number that is not finite");
    return 0;
}

ObjectId ByteArray::readId()
{
    const double value = readNumber();
    if (std::abs(value) <= LARGEST_EXACT && value == std::trunc(value))
        return static_cast<ObjectId>(value);
    fail("an id that is no exact whole number");
    return 0;
}

bool ByteArray::readBoolean()
{
    return readUnsigned(1) != 0;
}

std::string ByteArray::readString()
{
    const auto bytes = readBytes(readUShort());
    return {bytes.begin(), bytes.end()};
}

std::span<const std::uint8_t> ByteArray::readBytes(std::int64_t count)
{
    if (count < 0 || static_cast<std::uint64_t>(count) > bytesLeft())
        fail("a read past the end");
    // Asks ok() instead of repeating the check above, so an earlier failure also ends here, with
    // the position unmoved.
    if (!ok())
        return {};
    const auto bytes = std::span(_bytes).subspan(_position, static_cast<std::size_t>(count));
    _position += bytes.size();
    return bytes;
}

bool ByteArray::checkCount(std::int64_t count)
{
    if (count < 0 || static_cast<std::uint64_t>(count) > bytesLeft())
        fail(concat("a count of ", count, " with ", bytesLeft(), " bytes left"));
    return ok();
}

void ByteArray::fail(std::string_view why)
{
    if (ok())
        _error = concat(why, " at offset ", _position);
}

void ByteArray::setPosition(std::size_t position)
{
    // A position past the end would make the unsigned subtraction in bytesLeft wrap to a huge
    // count.
    _position = std::min(position, _bytes.size());
}

std::uint64_t ByteArray::readUnsigned(int width)
{
    return readBigEndian(readBytes(width));
}

void ByteWriter::writeNumber(double value)
{
    writeUnsigned(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteWriter::writeString(std::string_view text)
{
    text = text.substr(0, UINT16_MAX);
    writeUnsigned(text.size(), 2);
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void ByteWriter::writeBytes(std::span<const std::uint8_t> bytes)
{
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeWhole(double value, int width)
{
    // Casting NaN or a value beyond 64 bits to an integer is undefined, hence the clamp. Negatives
    // become two's complement: -2.7 is cut to -2 and, two bytes wide, written as FF FE.
    const double held = std::isnan(value) ? 0 : std::clamp(value, -LARGEST_EXACT, LARGEST_EXACT);
    writeUnsigned(static_cast<std::uint64_t>(static_cast<std::int64_t>(held)), width);
}

void ByteWriter::writeUnsigned(std::uint64_t value, int width)
{
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        _bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace nuvo
