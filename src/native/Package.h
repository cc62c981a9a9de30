// Installing an update package, which is a ZIP file. It blocks, so it is for workers.
#pragma once

#include <string>

namespace nuvo {

/// The resource that holds the resource version of the installed files.
inline constexpr std::string_view BUILD_FILE = "res/build.json";

/// Unpacks the package beside the installed files and, only when all of it is sound, moves it into the folder.
/// `BUILD_FILE` is moved last, so a run that is cut short never looks complete. A failure is logged.
bool installPackage(const std::string& zipFile, const std::string& folder);

} // namespace nuvo
