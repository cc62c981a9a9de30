/*
 * Writes files below one folder and remembers whether anything went wrong. Failures are logged and
 * do not stop the caller, so ok() has to be asked once the writing is over.
 */
#include "sandbox/pack/Output.h"

#include "base/Log.h"

#include <filesystem>
#include <fstream>

namespace nuvo::sandbox {

Output::Output(std::string folder)
    : _folder(std::move(folder))
{
}

void Output::write(std::string_view path, const Bytes& bytes)
{
    write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void Output::write(std::string_view path, std::string_view text)
{
    const std::filesystem::path target = std::filesystem::path(_folder) / path;
    std::error_code ignored; // A folder that cannot be made shows as a file that cannot be written.
    std::filesystem::create_directories(target.parent_path(), ignored);

    std::ofstream file(target, std::ios::binary);
    // Flushing brings out errors that would otherwise stay hidden in the buffer until the file
    // closes.
    if (text.empty() || !(file << text).flush())
        fail(concat("cannot write ", target.string()));
}

void Output::fail(std::string_view why)
{
    logLine("nuvo-sandbox: ", why);
    _ok = false;
}

} // namespace nuvo::sandbox
