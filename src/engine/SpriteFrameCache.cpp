/*
 * Reads the descriptions of sprite sheets and keeps their frames by name. readSheet parses a
 * description without a texture; addSheet then checks its frames against the texture and enters
 * them. The cache holds each handle twice, by sheet and by name, so that removeSheet can take out
 * just what that sheet brought.
 */
#include "engine/SpriteFrameCache.h"

#include "base/Log.h"
#include "engine/Image.h"
#include "native/ResourceFiles.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>

namespace nuvo {

namespace {

/// The element that follows a key of a property list's dict.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view name)
{
    for (const pugi::xml_node key : dict.children("key")) {
        if (key.child_value() == name)
            return key.next_sibling();
    }
    // The null node has an empty name and value, so a missing key fails the callers' checks or,
    // for "rotated", reads as false.
    return {};
}

/// The numbers of a text such as "{{1,2},{3,4}}". None unless there are `Count`, each of a picture's magnitude.
template <std::size_t Count>
std::optional<std::array<double, Count>> numbersOf(pugi::xml_node element)
{
    const std::vector<std::string> pieces = split(element.child_value(), "{}, \t\r\n");
    if (pieces.size() != Count)
        return std::nullopt;

    std::array<double, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        const char* const end = pieces[i].data() + pieces[i].size();
        const auto result = std::from_chars(pieces[i].data(), end, numbers[i]);
        // from_chars stops at the first character that does not fit, so the end is checked as
        // well. The negated comparison also refuses NaN.
        if (result.ec != std::errc{} || result.ptr != end || !(std::abs(numbers[i]) <= MAX_IMAGE_SIDE))
            return std::nullopt;
    }
    return numbers;
}

std::optional<SheetDescription::Entry> readFrame(const pugi::xml_node key)
{
    const pugi::xml_node dict = key.next_sibling();
    const auto rect = numbersOf<4>(valueOf(dict, "frame"));
    const auto offset = numbersOf<2>(valueOf(dict, "offset"));
    const auto size = numbersOf<2>(valueOf(dict, "sourceSize"));
    if (!rect || !offset || !size || std::ranges::min(*rect) < 0 || std::ranges::min(*size) < 0)
        return std::nullopt;

    SpriteFrame frame;
    const auto [x, y, width, height] = *rect;
    frame.rect = {truncateToInt(x), truncateToInt(y), truncateToInt(width), truncateToInt(height)};
    // A property list writes booleans as empty true and false elements, so the name is the value.
    frame.rotated = valueOf(dict, "rotated").name() == std::string_view("true");
    frame.size = {(*size)[0], (*size)[1]};
    // The offset is between the two centres: a picture 60 wide in an untrimmed 100 with offset 5
    // starts at 20 + 5 = 25.
    frame.corner = {(frame.size.width - width) / 2 + (*offset)[0], (frame.size.height - height) / 2 + (*offset)[1]};
    // A turned picture takes up its height across and its width down: 60 by 20 at (10, 10) reaches
    // (30, 70).
    const Point farCorner{x + (frame.rotated ? height : width), y + (frame.rotated ? width : height)};
    return SheetDescription::Entry{key.child_value(), std::move(frame), farCorner};
}

template <class... Why>
void refuse(const std::string& plistPath, const Why&... why)
{
    logLine("The sheet ", plistPath, why...);
}

} // namespace

FrameHandle wholeFrame(TexturePtr texture)
{
    if (!texture)
        return nullptr;
    const PixelRect rect{0, 0, texture->width, texture->height};
    const Size size{static_cast<double>(rect.width), static_cast<double>(rect.height)};
    return std::make_shared<SpriteFrame>(SpriteFrame{std::move(texture), rect, false, {}, size});
}

std::optional<SheetDescription> readSheet(const ResourceFiles& files, const std::string& plistPath)
{
    auto bytes = files.read(plistPath);
    if (!bytes) {
        refuse(plistPath, " is missing");
        return std::nullopt;
    }
    pugi::xml_document document;
    // Parsing in place writes to the bytes and leaves the document pointing into them, so they
    // must outlive it.
    if (const auto parsed = document.load_buffer_inplace(bytes->data(), bytes->size()); !parsed) {
        refuse(plistPath, " is corrupt at offset ", parsed.offset, ": ", parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node frames = valueOf(document.child("plist").child("dict"), "frames");
    if (frames.name() != std::string_view("dict")) {
        refuse(plistPath, " is corrupt: it has no \"frames\"");
        return std::nullopt;
    }

    SheetDescription sheet;
    for (const pugi::xml_node key : frames.children("key")) {
        std::optional<SheetDescription::Entry> entry = readFrame(key);
        if (!entry) {
            refuse(plistPath, " is corrupt: frame \"", key.child_value(), "\" is malformed or outside the picture");
            return std::nullopt;
        }
        sheet.frames.push_back(std::move(*entry));
    }
    return sheet;
}

std::string sheetPicturePath(const std::string& plistPath)
{
    // Without a dot, rfind gives npos and the whole path is kept.
    return plistPath.substr(0, plistPath.rfind('.')) + ".png";
}

bool SpriteFrameCache::addSheet(const std::string& plistPath, const std::optional<SheetDescription>& description,
                                const TexturePtr& texture)
{
    if (_sheets.contains(plistPath))
        return true;
    if (!texture || !description)
        return false;

    Sheet sheet;
    // Every frame is checked before the cache is touched, so a refused sheet leaves nothing
    // behind.
    for (const auto& [name, frame, farCorner] : description->frames) {
        // Compares the values as written: 100.5 is refused on a texture 100 wide, though cut to an
        // integer it would fit.
        if (farCorner.x > texture->width || farCorner.y > texture->height) {
            refuse(plistPath, " is corrupt: frame \"", name, "\" is malformed or outside the picture");
            return false;
        }
        auto placed = std::make_shared<SpriteFrame>(frame);
        placed->texture = texture;
        sheet.emplace_back(name, std::move(placed));
    }

    for (const auto& [name, frame] : sheet)
        _frames[name].push_back(frame);
    _sheets.emplace(plistPath, std::move(sheet));
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plistPath)
{
    const auto sheet = _sheets.extract(plistPath);
    if (!sheet)
        return;

    for (const auto& [name, frame] : sheet.mapped()) {
        const auto namesakes = _frames.find(name);
        // Compares handles, so only this sheet's frame goes and namesakes from other sheets stay.
        std::erase(namesakes->second, frame);
        // find takes the last frame of a list, so no empty list may stay.
        if (namesakes->second.empty())
            _frames.erase(namesakes);
    }
}

FrameHandle SpriteFrameCache::find(const std::string& name) const
{
    const auto found = _frames.find(name);
    // Once the later of two sheets is removed, the earlier one's frame counts again.
    return found == _frames.end() ? nullptr : found->second.back();
}

} // namespace nuvo
