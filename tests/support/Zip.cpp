/*
 * Makes archives in two ways. `makeZip` has libzip write a file into a temporary folder and reads
 * it back. `makeZipOfZeros` puts the records together itself, and works out the compressed data
 * and the checksum from the length alone, without ever holding the run of zeros. Local entries,
 * directory and end record follow one another, each later part giving the position or size of
 * earlier ones.
 */
#include "support/Zip.h"

#include "support/TempFolder.h"

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

namespace nuvo {

namespace {

/// Deflate's bits: Huffman codes go in from their highest bit, everything else from its lowest.
class BitWriter {
public:
    void bits(std::uint32_t value, int count)
    {
        for (int bit = 0; bit < count; ++bit)
            put(value >> bit & 1);
    }
    void code(std::uint32_t value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit)
            put(value >> bit & 1);
    }
    std::string take() { return std::move(_bytes); }

private:
    void put(std::uint32_t bit)
    {
        if (_used % 8 == 0)
            _bytes.push_back(0);
        // `_used % 8` is the next free bit, counted from the lowest. After the block's two opening
        // calls the byte is 0b011. The cast to unsigned keeps a set top bit from spreading when
        // the char widens.
        _bytes.back() = static_cast<char>(static_cast<unsigned char>(_bytes.back()) | bit << (_used++ % 8));
    }

    std::string _bytes;
    std::size_t _used = 0;
};

/// One block with the fixed codes: a zero, copies of it at distance 1 of the longest length, and zeros to the end.
std::string deflateZeros(std::uint32_t size)
{
    constexpr std::uint32_t LONGEST = 258;
    constexpr std::uint32_t LITERAL_ZERO = 0b00110000;
    constexpr std::uint32_t LENGTH_258 = 0b11000101;
    BitWriter out;
    out.bits(1, 1); // The last block,
    out.bits(1, 2); // with the fixed codes.
    // For 600 zeros: 599 / 258 is 2, so 516 are copied, and 1 + 516 + 83 literals make up the
    // rest. Zero is kept apart because `size - 1` would wrap round.
    const std::uint32_t copied = size == 0 ? 0 : (size - 1) / LONGEST * LONGEST;
    // A copy at distance 1 needs a byte before it, so the first zero has to be a literal.
    for (std::uint32_t literals = size == 0 ? 0 : 1; literals > 0; --literals)
        out.code(LITERAL_ZERO, 8);
    for (std::uint32_t done = 0; done < copied; done += LONGEST) {
        out.code(LENGTH_258, 8);
        out.code(0, 5); // Distance 1.
    }
    for (std::uint32_t left = size == 0 ? 0 : size - 1 - copied; left > 0; --left)
        out.code(LITERAL_ZERO, 8);
    out.code(0, 7); // The end of the block.
    return out.take();
}

std::uint32_t crcOfZeros(std::uint32_t size)
{
    const unsigned char zero = 0;
    uLong piece = crc32(0, &zero, 1);
    uLong result = 0;
    // `piece` is the checksum of `pieceSize` zeros and doubles each round, so the work grows with
    // the number of bits in `size`. For 6, binary 110, the runs of 2 and 4 are joined. The piece
    // is combined before `pieceSize` doubles, since the call needs the length of its second half.
    for (z_off_t pieceSize = 1; size != 0; size >>= 1, piece = crc32_combine(piece, piece, pieceSize), pieceSize *= 2) {
        if (size & 1)
            result = crc32_combine(result, piece, pieceSize);
    }
    return static_cast<std::uint32_t>(result);
}

void put(std::string& out, std::uint32_t value, int bytes)
{
    // Lowest byte first, so that 0x04034b50 begins with the letters PK.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

} // namespace

std::string makeZip(const std::vector<ZipEntry>& entries)
{
    const TempFolder folder;
    zip_t* archive = zip_open(folder.file("made.zip").c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The last argument leaves the buffer with the caller, and libzip reads it only in
        // `zip_close`, so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        // A successful add takes over the source, a failed one does not. For a link, the Unix file
        // type belongs in the upper 16 bits of the attributes.
        if (index < 0)
            zip_source_free(source); // A name that stands twice.
        else if (entry.isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
    }
    zip_close(archive);
    return folder.read("made.zip");
}

std::string makeZipOfZeros(const std::vector<std::string>& names, std::uint32_t size, bool shared)
{
    constexpr std::uint32_t VERSION = 20;
    constexpr std::uint32_t DEFLATED = 8;
    const std::string kernel = deflateZeros(size);
    const std::uint32_t crc = crcOfZeros(size);
    // The 26 bytes that a local header and a directory record have in common.
    const auto header = [&](std::string& out, const std::string& name) {
        put(out, VERSION, 2);
        put(out, 0, 2); // Flags.
        put(out, DEFLATED, 2);
        put(out, 0, 4); // Time and date.
        put(out, crc, 4);
        put(out, static_cast<std::uint32_t>(kernel.size()), 4);
        put(out, size, 4);
        put(out, static_cast<std::uint32_t>(name.size()), 2);
        put(out, 0, 2); // Extra field.
    };

    std::string archive;
    std::string directory;
    for (const std::string& name : names) {
        // When shared, each directory record points at offset 0, where the one local entry stands
        // under the first name.
        const auto offset = static_cast<std::uint32_t>(shared ? 0 : archive.size());
        if (!shared || archive.empty()) {
            put(archive, 0x04034b50, 4);
            header(archive, name);
            archive += name + kernel;
        }
        put(directory, 0x02014b50, 4);
        put(directory, VERSION, 2);
        header(directory, name);
        put(directory, 0, 2); // Comment.
        put(directory, 0, 2); // Disk.
        put(directory, 0, 2); // Internal attributes.
        put(directory, 0, 4); // External attributes.
        put(directory, offset, 4);
        directory += name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put(archive, 0x06054b50, 4);
    put(archive, 0, 4); // Disks.
    // Both counts are two bytes wide, which limits an archive to 65535 names.
    put(archive, static_cast<std::uint32_t>(names.size()), 2);
    put(archive, static_cast<std::uint32_t>(names.size()), 2);
    put(archive, static_cast<std::uint32_t>(directory.size()), 4);
    put(archive, directoryOffset, 4);
    put(archive, 0, 2); // Comment.
    return archive;
}

} // namespace nuvo
