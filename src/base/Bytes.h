// Typed reading and writing of the big-endian bytes that packets and data files are made of.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nuvo {

using Bytes = std::vector<std::uint8_t>;

/// The id of a player or of a scene object. It travels as a Number, which is exact up to 2^53.
using ObjectId = std::int64_t;

/// Reads fields in order. After the first read that fails every read answers 0 or an empty text, so a decoder reads
/// on and asks `ok()` once, at its end.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(Bytes bytes);

    int readByte();
    int readUByte();
    int readShort();
    int readUShort();
    int readInt();
    std::uint32_t readUInt();
    /// Infinity and NaN are failures.
    double readNumber();
    /// A Number that has to be a whole number within the exact range.
    ObjectId readId();
    bool readBoolean();
    std::string readString();
    /// The bytes stay valid as long as this reader.
    std::span<const std::uint8_t> readBytes(std::int64_t count);

    /// Whether `count` entries of at least one byte each can follow. If not, that is a failure.
    bool checkCount(std::int64_t count);
    /// For a decoder that has read a value that makes no sense. Only the first failure is kept.
    void fail(std::string_view why);
    bool ok() const { return _error.empty(); }
    /// What failed and at which offset, for the one log line of whoever knows where the bytes came from.
    const std::string& error() const { return _error; }

    std::size_t getPosition() const { return _position; }
    void setPosition(std::size_t position);
    std::size_t bytesLeft() const { return _bytes.size() - _position; }

private:
    std::uint64_t readUnsigned(int width);

    Bytes _bytes;
    std::size_t _position = 0;
    std::string _error;
};

/// Reads `count` entries, each with `readEntry(in)`.
template <class Reader, class ReadEntry>
auto readList(Reader& in, std::int64_t count, ReadEntry readEntry)
{
    std::vector<std::invoke_result_t<ReadEntry, Reader&>> entries;
    if (in.checkCount(count)) {
        for (std::int64_t i = 0; i < count && in.ok(); ++i)
            entries.push_back(readEntry(in));
    }
    return entries;
}

/// Reads `count` entries, each with `Entry::read(in)`.
template <class Entry, class Reader>
std::vector<Entry> readList(Reader& in, std::int64_t count)
{
    return readList(in, count, [](Reader& reader) { return Entry::read(reader); });
}

/// Writes fields in order. A fraction written as a whole number is cut toward zero, and only its low bytes are kept.
class ByteWriter {
public:
    void writeByte(double value) { writeWhole(value, 1); }
    void writeShort(double value) { writeWhole(value, 2); }
    /// Also for an unsigned 32-bit value.
    void writeInt(double value) { writeWhole(value, 4); }
    void writeNumber(double value);
    void writeId(ObjectId id) { writeNumber(static_cast<double>(id)); }
    void writeBoolean(bool value) { writeByte(value ? 1 : 0); }
    /// A text beyond 65535 bytes is cut there.
    void writeString(std::string_view text);
    void writeBytes(std::span<const std::uint8_t> bytes);

    const Bytes& bytes() const { return _bytes; }
    /// Keeps the memory for what is written next.
    void clear() { _bytes.clear(); }

private:
    void writeWhole(double value, int width);
    void writeUnsigned(std::uint64_t value, int width);

    Bytes _bytes;
};

} // namespace nuvo
