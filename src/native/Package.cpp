/*
 * Installs a ZIP package in three passes: the sizes and places of all entries are checked before a
 * byte is written, each file is unpacked into a staging folder beside the archive, and the
 * finished files are renamed into the target folder. `Installer` runs the passes and removes the
 * staging folder at both ends of its life. `Layout` reads the archive's records by itself, and its
 * result is held against what libzip says. A step answers with a `Failure`, which ends the run and
 * is logged by `installPackage`. Until the last pass the target folder is untouched.
 */
#include "native/Package.h"

#include "base/Log.h"
#include "native/ResourceFiles.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace nuvo {

namespace {

namespace fs = std::filesystem;

/// Why a step failed; nothing when it went well.
using Failure = std::optional<std::string>;

/// What the disk keeps free beside a package, for the store and the rest of the client.
constexpr std::uint64_t DISK_RESERVE = 16 << 20;

/// Where an entry's bytes lie in the archive: its local header and its data.
struct Span {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    std::uint64_t compressedSize = 0;
};

/// The archive's own records, read where libzip does not tell: where each entry lies. Fields are little-endian.
class Layout {
public:
    explicit Layout(const std::string& zipFile)
        : _file(zipFile, std::ios::binary)
    {
        std::error_code error;
        _size = fs::file_size(zipFile, error);
        if (error)
            _size = 0;
    }

    /// The entries in the order of the central directory, or nothing when its records are not sound.
    std::optional<std::vector<Span>> readSpans()
    {
        constexpr std::size_t END_SIZE = 22;
        constexpr std::size_t MAX_COMMENT = 0xffff;
        constexpr std::size_t LOCATOR_SIZE = 20;
        constexpr std::size_t END64_SIZE = 56;

        // The end record is followed by a comment of at most 65535 bytes, so it begins within the
        // last 65557 bytes of the file.
        const std::uint64_t tailSize = std::min<std::uint64_t>(_size, END_SIZE + MAX_COMMENT);
        const std::string tail = read(_size - tailSize, tailSize);
        const std::size_t end = tail.rfind("PK\5\6");
        if (tail.size() != tailSize || end == std::string::npos || end + END_SIZE > tail.size())
            return std::nullopt;
        std::uint64_t count = field(tail, end + 10, 2);
        std::uint64_t directorySize = field(tail, end + 12, 4);
        std::uint64_t directoryOffset = field(tail, end + 16, 4);
        // A field filled with ones says that the real value stands in the 64-bit records. Their
        // locator lies directly before the end record: in a file of 100000 bytes without a comment
        // the tail begins at 34443 and `end` is 65535, so `endAt` is 99978.
        if (count == 0xffff || directorySize == 0xffffffff || directoryOffset == 0xffffffff) {
            const std::uint64_t endAt = _size - tailSize + end;
            const std::string locator = endAt >= LOCATOR_SIZE ? read(endAt - LOCATOR_SIZE, LOCATOR_SIZE) : "";
            if (!locator.starts_with("PK\6\7"))
                return std::nullopt;
            const std::string end64 = read(field(locator, 8, 8), END64_SIZE);
            if (!end64.starts_with("PK\6\6"))
                return std::nullopt;
            count = field(end64, 32, 8);
            directorySize = field(end64, 40, 8);
            directoryOffset = field(end64, 48, 8);
        }
        // Written as a subtraction, since the sum of two values from the file could wrap around
        // and pass.
        if (directoryOffset > _size || directorySize > _size - directoryOffset)
            return std::nullopt;
        return readDirectory(read(directoryOffset, directorySize), count, directoryOffset);
    }

private:
    std::optional<std::vector<Span>> readDirectory(const std::string& directory, std::uint64_t count,
                                                   std::uint64_t directoryOffset)
    {
        constexpr std::size_t ENTRY_SIZE = 46;
        constexpr std::size_t LOCAL_SIZE = 30;
        constexpr std::uint64_t LARGE = 0xffffffff;

        std::vector<Span> spans;
        std::size_t at = 0;
        for (std::uint64_t index = 0; index < count; ++index) {
            if (at + ENTRY_SIZE > directory.size() || directory.compare(at, 4, "PK\1\2") != 0)
                return std::nullopt;
            std::uint64_t compressed = field(directory, at + 20, 4);
            std::uint64_t unpacked = field(directory, at + 24, 4);
            const std::size_t nameSize = field(directory, at + 28, 2);
            const std::size_t extraSize = field(directory, at + 30, 2);
            const std::size_t commentSize = field(directory, at + 32, 2);
            std::uint64_t offset = field(directory, at + 42, 4);
            const std::size_t next = at + ENTRY_SIZE + nameSize + extraSize + commentSize;
            if (next > directory.size())
                return std::nullopt;

            // The larger values of the 64-bit form stand in its extra field, in this order, each only when needed.
            const std::string_view extra = std::string_view(directory).substr(at + ENTRY_SIZE + nameSize, extraSize);
            for (std::size_t block = 0; block + 4 <= extra.size(); block += 4 + field(extra, block + 2, 2)) {
                if (field(extra, block, 2) != 1)
                    continue;
                std::size_t value = block + 4;
                const std::size_t blockEnd = std::min(extra.size(), value + field(extra, block + 2, 2));
                // `unpacked` is not used afterwards, but must be taken first to reach the others.
                // If it and `offset` are full while `compressed` is 300, the block holds 16 bytes:
                // the first 8 go to `unpacked`, the next 8 to `offset`.
                for (std::uint64_t* large : {&unpacked, &compressed, &offset}) {
                    if (*large == LARGE && value + 8 <= blockEnd) {
                        *large = field(extra, value, 8);
                        value += 8;
                    }
                }
            }

            const std::string local = read(offset, LOCAL_SIZE);
            if (local.size() != LOCAL_SIZE || !local.starts_with("PK\3\4"))
                return std::nullopt;
            // The lengths come from the local header, as its extra field can differ from the one
            // in the directory. `offset` lies inside the file, since the read succeeded, so the
            // sum cannot wrap.
            const std::uint64_t dataAt = offset + LOCAL_SIZE + field(local, 26, 2) + field(local, 28, 2);
            // The data must end before the directory begins. With the directory at 1000 and 300
            // compressed bytes, `dataAt` may be 700 at most; the first test keeps the subtraction
            // from going below zero.
            if (compressed > directoryOffset || dataAt > directoryOffset - compressed)
                return std::nullopt;
            spans.push_back({offset, dataAt + compressed, compressed});
            at = next;
        }
        return spans;
    }

    static std::uint64_t field(std::string_view bytes, std::size_t at, std::size_t size)
    {
        // The last byte is taken first: 34 12 in hexadecimal gives 0x12, then 0x1234. A field that
        // reaches past the end yields 0.
        std::uint64_t value = 0;
        for (std::size_t i = size; i > 0 && at + size <= bytes.size(); --i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i - 1]);
        return value;
    }

    std::string read(std::uint64_t at, std::uint64_t size)
    {
        if (at > _size || size > _size - at)
            return {};
        std::string bytes(size, '\0');
        // A read that failed earlier leaves its flag set, and the seek would then fail too.
        _file.clear();
        _file.seekg(static_cast<std::streamoff>(at));
        _file.read(bytes.data(), static_cast<std::streamsize>(size));
        return _file ? bytes : std::string();
    }

    std::ifstream _file;
    std::uint64_t _size = 0;
};

/// Before anything is unpacked: no two entries share bytes, and what they unpack to fits.
Failure checkSizes(const std::string& zipFile, zip_t& archive, const fs::path& folder)
{
    const auto spans = Layout(zipFile).readSpans();
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(&archive, 0));
    // Both readers must see the same entries, or the spans checked here would not be those that
    // are unpacked.
    if (!spans || spans->size() != count)
        return "its directory cannot be read";

    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(&archive, index, 0, &entry) != 0 || entry.comp_size != (*spans)[index].compressedSize)
            return "its directory cannot be read";
        // Capped so that the sum cannot wrap. An entry that claims 2 to the power of 64 less 1
        // adds 1073741825, which is enough by itself to be refused.
        total += std::min<std::uint64_t>(entry.size, MAX_UNPACKED_SIZE + 1);
    }
    auto sorted = *spans;
    std::ranges::sort(sorted, {}, &Span::begin);
    // In sorted order neighbours are enough: if each entry begins at or after the end of the one
    // before, no two share a byte. Spans 0 to 100 and 100 to 150 pass; 0 to 100 and 90 to 150 do
    // not.
    for (std::size_t index = 1; index < sorted.size(); ++index) {
        if (sorted[index].begin < sorted[index - 1].end)
            return "its entries overlap";
    }

    if (total > MAX_UNPACKED_SIZE)
        return concat("it would unpack to ", total, " bytes, more than the ", MAX_UNPACKED_SIZE, " allowed");
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    // `total` is at most 1073741824 here, so the sum cannot wrap. When the free space is unknown
    // the test is skipped, and a full disk shows when a file is written.
    if (!error && total + DISK_RESERVE > space.available)
        return concat("it would unpack to ", total, " bytes, and the disk has ", space.available, " free");
    return std::nullopt;
}

/// Puts what is written to the file or the folder on the disk.
bool sync(const fs::path& path)
{
    // Read-only, because a folder cannot be opened for writing, and `fsync` does not need it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

bool isLink(zip_t& archive, zip_uint64_t index)
{
    constexpr zip_uint32_t TYPE_MASK = 0170000;
    constexpr zip_uint32_t TYPE_LINK = 0120000;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(&archive, index, 0, &system, &attributes);
    // The upper 16 bits hold the Unix mode: 0120777 masks to 0120000, a link, and 0100644 to
    // 0100000, a plain file.
    return (attributes >> 16 & TYPE_MASK) == TYPE_LINK;
}

Failure extractFile(zip_t& archive, const zip_stat_t& entry, const fs::path& destination)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(&archive, entry.index, 0),
                                                                    zip_fclose);
    if (!source)
        return zip_strerror(&archive);

    std::error_code ignored;
    fs::create_directories(destination.parent_path(), ignored);
    std::ofstream file(destination, std::ios::binary);
    std::array<char, 64 * 1024> chunk;
    zip_uint64_t total = 0;
    // The checksum is tested by the read that finds the end.
    while (const zip_int64_t count = zip_fread(source.get(), chunk.data(), chunk.size())) {
        if (count < 0)
            return zip_file_strerror(source.get());
        // The sizes were checked before, and a header can lie.
        total += static_cast<zip_uint64_t>(count);
        // Tested before the write, so no more reaches the disk than `checkSizes` counted.
        if (total > entry.size)
            return "it is longer than it says";
        if (!file.write(chunk.data(), count))
            return "it cannot be written";
    }
    // Closing writes out the buffer; only then can `file` show the last error and `sync` reach all
    // the bytes.
    file.close();
    return file && sync(destination) ? Failure() : "it cannot be written";
}

class Installer {
public:
    // A trailing slash is dropped, because `moveIntoPlace` needs the folder's real parent: that of
    // "a/b" is "a", but that of "a/b/" is "a/b" again.
    Installer(const fs::path& folder, fs::path staging, const TakenNames& isTaken)
        : _folder(folder.has_filename() ? folder : folder.parent_path())
        , _staging(std::move(staging))
        , _isTaken(isTaken)
    {
        // A run that was killed may have left one.
        removeStaging();
    }
    Installer(const Installer&) = delete;
    ~Installer() { removeStaging(); }

    Failure install(const std::string& zipFile)
    {
        const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(zipFile.c_str(), ZIP_RDONLY, nullptr),
                                                                     zip_discard);
        if (!archive)
            return "it is missing or no ZIP file";
        if (const Failure failure = checkSizes(zipFile, *archive, _staging.parent_path()))
            return failure;
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
        for (zip_uint64_t index = 0; index < count; ++index) {
            zip_stat_t entry;
            if (zip_stat_index(archive.get(), index, 0, &entry) != 0)
                return zip_strerror(archive.get());
            if (const Failure failure = stage(*archive, entry))
                return concat("entry \"", entry.name, "\": ", *failure);
        }
        return moveIntoPlace();
    }

private:
    Failure stage(zip_t& archive, const zip_stat_t& entry)
    {
        if (!isContainedPath(entry.name))
            return "it leaves the folder";
        // The data of a link is the path it points to, so unpacking it here would leave a plain
        // file with that text.
        if (isLink(archive, entry.index))
            return "it is a link";
        // Normal form makes equal names compare equal and brings the real first step to the front:
        // "./save/x" becomes "save/x", so `_isTaken` is asked about "save" and not ".".
        const fs::path name = fs::path(entry.name).lexically_normal();
        if (!name.has_filename() || name == ".")
            return std::nullopt;
        if (_isTaken && _isTaken(name.begin()->string()))
            return "it takes a name of the client's own";
        if (isInTheWay(name))
            return "it would put a file in the place of a folder, or the reverse";
        _files.push_back(name);
        return extractFile(archive, entry, _staging / name);
    }

    // Looks at the installed files before any is moved, since a rename that failed halfway would
    // leave the folder with a mixture. For "a/b/c" neither "a/b" nor "a" may be a file, nor
    // "a/b/c" a folder. Two entries that clash with each other fail in `extractFile` instead.
    bool isInTheWay(const fs::path& name) const
    {
        std::error_code ignored;
        for (fs::path parent = name.parent_path(); !parent.empty(); parent = parent.parent_path()) {
            if (fs::is_regular_file(_folder / parent, ignored))
                return true;
        }
        return fs::is_directory(_folder / name, ignored);
    }

    Failure moveIntoPlace()
    {
        // A name may stand twice in an archive.
        std::ranges::sort(_files);
        _files.erase(std::unique(_files.begin(), _files.end()), _files.end());
        std::ranges::stable_partition(_files, [](const fs::path& name) { return name != BUILD_FILE; });

        // The folders that have gained a name, which they must keep after a power cut as the files keep their bytes.
        std::set<fs::path> changed;
        for (const fs::path& name : _files) {
            // The files' own bytes were synced when they were unpacked; here their names are too,
            // before `BUILD_FILE` can vouch for them.
            if (name == BUILD_FILE && !syncAll(changed))
                return "cannot put the files on the disk";
            std::error_code error;
            fs::create_directories((_folder / name).parent_path(), error);
            // Replaces an installed file in one step. If a move fails, the earlier ones stay, but
            // `BUILD_FILE` has not been replaced.
            if (!error)
                fs::rename(_staging / name, _folder / name, error);
            if (error)
                return concat("cannot move \"", name.string(), "\": ", error.message());
            for (fs::path parent = name.parent_path(); !parent.empty(); parent = parent.parent_path())
                changed.insert(_folder / parent);
            changed.insert(_folder);
            changed.insert(_folder.parent_path()); // It may be new.
        }
        return syncAll(changed) ? Failure() : "cannot put the files on the disk";
    }

    static bool syncAll(const std::set<fs::path>& folders) { return std::ranges::all_of(folders, sync); }

    void removeStaging() const
    {
        std::error_code ignored;
        fs::remove_all(_staging, ignored);
    }

    fs::path _folder;
    fs::path _staging;
    const TakenNames& _isTaken;
    std::vector<fs::path> _files;
};

} // namespace

std::string getStagingFolder(const std::string& zipFile)
{
    return zipFile + ".unpacked";
}

bool installPackage(const std::string& zipFile, const std::string& folder, const TakenNames& isTaken)
{
    const Failure failure = Installer(folder, getStagingFolder(zipFile), isTaken).install(zipFile);
    if (failure)
        logLine("Cannot unpack ", zipFile, ": ", *failure);
    return !failure;
}

} // namespace nuvo
