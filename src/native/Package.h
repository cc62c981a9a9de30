// Installing an update package, which is a ZIP file. It blocks, so it is for workers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nuvo {

/// The resource that holds the resource version of the installed files.
inline constexpr std::string_view BUILD_FILE = "res/build.json";

/// The most that a package may unpack to, far above any real one.
inline constexpr std::uint64_t MAX_UNPACKED_SIZE = std::uint64_t{1} << 30;

/// Whether a name at the top of the folder, with all that is under it, belongs to the client and not to packages.
using TakenNames = std::function<bool(std::string_view name)>;

/// Unpacks the package beside the installed files and, only when all of it is sound, moves it into the folder.
/// `BUILD_FILE` is moved last, and only once the rest is on the disk, so a run that is cut short never looks complete.
/// A failure is logged. `isTaken` may be empty, and is called on the worker.
bool installPackage(const std::string& zipFile, const std::string& folder, const TakenNames& isTaken = {});

/// The folder in which a package is unpacked before its files are moved into place.
std::string getStagingFolder(const std::string& zipFile);

} // namespace nuvo
