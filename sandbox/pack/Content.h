// The readable sources of sandbox/content/, which are compiled into the program.
#pragma once

#include "base/Geometry.h"

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>

namespace nuvo::sandbox {

using Json = nlohmann::json;

struct ContentFile {
    /// From content/, such as "maps/town.json".
    std::string_view path;
    std::string_view text;

    /// The file's name without its folder and extension.
    std::string_view name() const;
    Json parse() const;
};

/// Every file, ordered by path.
std::span<const ContentFile> contentFiles();
/// The files of one folder, such as "maps/".
std::vector<ContentFile> contentFiles(std::string_view folder);
/// The rows of content/tables/`name`.json; none if there is no such file.
Json contentTable(std::string_view name);

/// From [x, y].
Point toPoint(const Json& pair);
/// From [[x, y], ...].
Path toPath(const Json& pairs);
/// From [x, y, width, height].
Rect toRect(const Json& numbers);

} // namespace nuvo::sandbox
