/*
 * Each object owns one directory under the system's temporary folder, and names are resolved
 * against it.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace nuvo {

namespace fs = std::filesystem;

TempFolder::TempFolder()
    : _path(fs::temp_directory_path() / "nuvo-test-XXXXXX")
{
    // `mkdtemp` replaces the six X in the string itself, so `_path` then holds the real name.
    if (!mkdtemp(_path.data()))
        std::abort();
}

TempFolder::~TempFolder()
{
    // With an error code the removal reports failure without throwing, which would end the program
    // in a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempFolder::file(std::string_view name) const
{
    // The name must be relative, as an absolute one would replace the folder.
    const fs::path full = fs::path(_path) / name;
    fs::create_directories(full.parent_path());
    return full;
}

void TempFolder::write(std::string_view name, std::string_view content) const
{
    std::ofstream(file(name), std::ios::binary) << content;
}

std::string TempFolder::read(std::string_view name) const
{
    return readFile(fs::path(_path) / name);
}

bool TempFolder::exists(std::string_view name) const
{
    return fs::exists(fs::path(_path) / name);
}

std::string readFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace nuvo
