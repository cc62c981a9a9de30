/*
 * Finds the compiled-in content files by folder or name and turns their JSON into values and
 * geometry. Malformed JSON throws, as do coordinate lists that are too short.
 */
#include "sandbox/pack/Content.h"

#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

std::string_view ContentFile::name() const
{
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

Json ContentFile::parse() const
{
    return Json::parse(text);
}

std::vector<ContentFile> contentFiles(std::string_view folder)
{
    std::vector<ContentFile> files;
    // A plain prefix test, so the folder needs its final slash: "maps" would also match
    // "maps2/a.json". The order by path is kept.
    std::ranges::copy_if(contentFiles(), std::back_inserter(files),
                         [folder](const ContentFile& file) { return file.path.starts_with(folder); });
    return files;
}

Json contentTable(std::string_view name)
{
    for (const ContentFile& file : contentFiles("tables/")) {
        if (file.name() == name)
            return file.parse();
    }
    return Json::array();
}

Point toPoint(const Json& pair)
{
    return {pair.at(0), pair.at(1)};
}

Path toPath(const Json& pairs)
{
    Path path;
    std::ranges::transform(pairs, std::back_inserter(path), toPoint);
    return path;
}

Rect toRect(const Json& numbers)
{
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

} // namespace nuvo::sandbox
