// Real ZIP files for tests to serve and unpack.
#pragma once

#include <string>
#include <vector>

namespace nuvo {

struct ZipEntry {
    std::string name;
    std::string content;
    /// A symbolic link to `content`.
    bool isLink = false;
};

/// The bytes of the archive. What does not get shorter by compressing stands in it as it is.
std::string makeZip(const std::vector<ZipEntry>& entries);

} // namespace nuvo
