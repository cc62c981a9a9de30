// Finds the game's files: in the version folder first, then in the writable path, then among the build's own.
#pragma once

#include "base/Bytes.h"

#include <mutex>
#include <optional>

namespace nuvo {

/// Whether a path stays inside whatever folder it is put under: not empty, not absolute, and without a ".." step.
bool isContainedPath(std::string_view path);

/// May be used from any thread. A path that would leave the roots is refused with a log line; a file that is merely
/// missing is for the caller to report.
class ResourceFiles {
public:
    /// Twice a picture of the largest size that is decoded, stored without compression. A larger file is not read.
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t{128} << 20;

    /// Without a writable path only the build's own files are found.
    explicit ResourceFiles(std::string buildFolder, std::string writablePath = {});

    /// Names the folder under the writable path that holds the packages of the running big version.
    void setVersion(std::string_view folderName);

    /// Ends with "/".
    const std::string& getWritablePath() const { return _writablePath; }

    /// Where on the disk the resource lies.
    std::optional<std::string> find(std::string_view path) const;
    bool exists(std::string_view path) const { return find(path).has_value(); }
    std::optional<Bytes> read(std::string_view path) const;
    std::optional<std::string> readText(std::string_view path) const;

private:
    const std::string _buildFolder;
    const std::string _writablePath;
    mutable std::mutex _mutex;
    std::string _versionPath;
};

} // namespace nuvo
