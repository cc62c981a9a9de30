#include "native/Package.h"

#include "base/Log.h"
#include "native/ResourceFiles.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

namespace nuvo {

namespace {

namespace fs = std::filesystem;

/// Why a step failed; nothing when it went well.
using Failure = std::optional<std::string>;

bool isLink(zip_t& archive, zip_uint64_t index)
{
    constexpr zip_uint32_t TYPE_MASK = 0170000;
    constexpr zip_uint32_t TYPE_LINK = 0120000;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(&archive, index, 0, &system, &attributes);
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
        total += static_cast<zip_uint64_t>(count);
        if (total > entry.size)
            return "it is longer than it says";
        file.write(chunk.data(), count);
    }
    file.close();
    return file ? Failure() : "it cannot be written";
}

class Installer {
public:
    Installer(fs::path folder, fs::path staging)
        : _folder(std::move(folder))
        , _staging(std::move(staging))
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
        if (isLink(archive, entry.index))
            return "it is a link";
        const fs::path name = fs::path(entry.name).lexically_normal();
        if (!name.has_filename() || name == ".")
            return std::nullopt;
        if (isInTheWay(name))
            return "it would put a file in the place of a folder, or the reverse";
        _files.push_back(name);
        return extractFile(archive, entry, _staging / name);
    }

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

        for (const fs::path& name : _files) {
            std::error_code error;
            fs::create_directories((_folder / name).parent_path(), error);
            if (!error)
                fs::rename(_staging / name, _folder / name, error);
            if (error)
                return concat("cannot move \"", name.string(), "\": ", error.message());
        }
        return std::nullopt;
    }

    void removeStaging() const
    {
        std::error_code ignored;
        fs::remove_all(_staging, ignored);
    }

    fs::path _folder;
    fs::path _staging;
    std::vector<fs::path> _files;
};

} // namespace

bool installPackage(const std::string& zipFile, const std::string& folder)
{
    const Failure failure = Installer(folder, zipFile + ".unpacked").install(zipFile);
    if (failure)
        logLine("Cannot unpack ", zipFile, ": ", *failure);
    return !failure;
}

} // namespace nuvo
