// A new, empty folder that is removed with all in it at the end.
#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

namespace nuvo {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Without a "/" at its end.
    const std::string& path() const { return _path; }
    /// The full path of a file in the folder. The folders above it are made.
    std::string file(std::string_view name) const;

    void write(std::string_view name, std::string_view content) const;
    void write(std::string_view name, const Bytes& bytes) const
    {
        write(name, std::string(bytes.begin(), bytes.end()));
    }
    /// Empty for a missing file.
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;

private:
    std::string _path;
};

/// All of a file; empty for a missing one.
std::string readFile(const std::string& path);

} // namespace nuvo
