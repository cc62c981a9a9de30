/*
 * Resolves resource names to files by trying up to three roots in turn, and reads what it finds
 * whole. Names are checked before the disk is touched, so one with a ".." step never reaches it.
 * The version root alone can change at run time and is guarded by the mutex, so workers can look
 * up files while it is being set.
 */
#include "native/ResourceFiles.h"

#include "base/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace nuvo {

namespace {

std::string asFolder(std::string path)
{
    // An empty path stays empty and marks a root that is not there; a slash would turn it into the
    // root of the disk.
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path;
}

template <class Contents>
std::optional<Contents> readWhole(std::string_view path, const std::optional<std::string>& location)
{
    if (!location)
        return std::nullopt;
    std::ifstream file(*location, std::ios::binary | std::ios::ate);
    // Opened at the end, so this is the size, or -1 if the file did not open. A file of 0 bytes
    // gives empty contents, not a failure.
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;
    if (static_cast<std::uint64_t>(size) > ResourceFiles::MAX_FILE_SIZE) {
        logLine("Refused the file ", path, ": it is too large, ", size, " bytes");
        return std::nullopt;
    }
    Contents contents(static_cast<std::size_t>(size), 0);
    if (!file.seekg(0).read(reinterpret_cast<char*>(contents.data()), size))
        return std::nullopt;
    return contents;
}

} // namespace

bool isContainedPath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find('\0') != std::string_view::npos)
        return false;
    const bool hasDrive = path.size() > 1 && path[1] == ':';
    // Only a whole step counts: "a/..b" passes, while "a/../b" is refused though it would stay
    // inside.
    return !hasDrive && std::ranges::count(split(path, "/\\"), "..") == 0;
}

ResourceFiles::ResourceFiles(std::string buildFolder, std::string writablePath)
    : _buildFolder(asFolder(std::move(buildFolder)))
    , _writablePath(asFolder(std::move(writablePath)))
{
}

void ResourceFiles::setVersion(std::string_view folderName)
{
    const std::lock_guard lock(_mutex);
    _versionPath = !_writablePath.empty() && isContainedPath(folderName) ? concat(_writablePath, folderName, '/') : "";
}

std::optional<std::string> ResourceFiles::find(std::string_view path) const
{
    if (!isContainedPath(path)) {
        logLine("Refused the resource path \"", path, "\": it leaves the resource folders");
        return std::nullopt;
    }
    std::unique_lock lock(_mutex);
    // Copied, so the lock is not held while the disk is searched.
    const std::string versionPath = _versionPath;
    lock.unlock();

    for (const std::string* root : {&versionPath, &_writablePath, &_buildFolder}) {
        std::string location = concat(*root, path);
        if (std::error_code error; !root->empty() && std::filesystem::is_regular_file(location, error))
            return location;
    }
    return std::nullopt;
}

std::optional<Bytes> ResourceFiles::read(std::string_view path) const
{
    return readWhole<Bytes>(path, find(path));
}

std::optional<std::string> ResourceFiles::readText(std::string_view path) const
{
    return readWhole<std::string>(path, find(path));
}

} // namespace nuvo
