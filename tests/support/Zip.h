// Real ZIP files for tests to serve and unpack.
#pragma once

#include <cstdint>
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

/// An archive of entries that each unpack to that many zero bytes, written by hand, as no library would: when
/// `shared`, all the entries are one deflated kernel, and only the names in the directory differ.
std::string makeZipOfZeros(const std::vector<std::string>& names, std::uint32_t size, bool shared);

} // namespace nuvo
