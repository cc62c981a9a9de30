/*
 * Finds installed fonts through fontconfig, opens them with SDL_ttf to measure and rasterise text,
 * and reads bitmap fonts from resource files. `Fonts` keeps one `Font` for each family and size,
 * and each `Font` keeps the widths and glyph textures it has made. Failures are kept like
 * successes, so a missing font or glyph is not tried again each time it is asked for.
 */
#include "engine/Fonts.h"

#include "base/Log.h"
#include "engine/Surface.h"
#include "engine/TextureCache.h"
#include "native/ResourceFiles.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace nuvo {

namespace {

constexpr int MAX_FONT_SIZE = 256;

// Ties an object from a C library to the function that frees it, so that every early return cleans
// up. Null is fine, as a `unique_ptr` then calls nothing.
template <auto Destroy, class T>
auto hold(T* object)
{
    return std::unique_ptr<T, decltype(Destroy)>(object, Destroy);
}

struct FontFile {
    std::string path;
    // One file can hold several faces; this picks the one that matched.
    int faceIndex = 0;
};

FontFile matchInstalledFont(const std::string& family)
{
    const auto config = hold<FcConfigDestroy>(FcInitLoadConfigAndFonts());
    const auto pattern = hold<FcPatternDestroy>(FcPatternCreate());
    const auto characters = hold<FcCharSetDestroy>(FcCharSetCreate());
    if (!config || !pattern || !characters)
        return {};

    // Coverage counts for more than the family's name.
    for (const char32_t character : std::u32string_view(U"A汉龙"))
        FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Matching expects a pattern that has been through both substitutions, the configuration's
    // rules first and then the defaults.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const auto match = hold<FcPatternDestroy>(FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The path belongs to `match`, so it is copied before that is freed.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

/// Reading the machine's font list is slow, and its answers hold for the whole process.
const FontFile& installedFont(const std::string& family)
{
    // A map does not move its entries, so the references handed out stay good as families are
    // added. An entry is made before the search, so a failed one is remembered too.
    static std::map<std::string, FontFile> known;
    const auto [entry, added] = known.try_emplace(family);
    if (added)
        entry->second = matchInstalledFont(family);
    return entry->second;
}

/// The text of `name=value` or `name="value"` in a line of a ".fnt"; empty when there is none.
std::string_view attribute(std::string_view line, std::string_view name)
{
    // The space in front keeps a name from matching the end of a longer one, and the equals sign
    // keeps `x` from matching `xoffset`.
    const std::size_t at = line.find(concat(' ', name, '='));
    if (at == std::string_view::npos)
        return {};
    // Skips the space, the name and the equals sign: for ` x=12 xoffset=1` that is 3 characters,
    // and `12` is read up to the next space. A quoted value may contain spaces, and one that is
    // never closed runs to the end of the line.
    line.remove_prefix(at + name.size() + 2);
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find(' '));
}

std::optional<BitmapFont> parseBitmapFont(const std::string& path, std::string_view text, TextureCache& textures)
{
    bool sound = true;
    BitmapFont font{nullptr, 0};
    for (const std::string& line : split(text, "\r\n")) {
        // Answers 0 once anything has been wrong, so the rest of the line can be read without
        // checks; the font is then rejected at the end of that line.
        const auto number = [&](std::string_view name, int low, int high = MAX_IMAGE_SIDE) {
            const auto value = parseInt(attribute(line, name));
            sound = sound && value && *value >= low && *value <= high;
            return sound ? *value : 0;
        };
        if (line.starts_with("common ")) {
            font.lineHeight = number("lineHeight", 1, MAX_FONT_SIZE);
        } else if (line.starts_with("page ") && !font.texture) {
            // The picture's name is relative to the font's own folder: `fonts/a.fnt` gives
            // `fonts/`, and a path without a slash gives nothing in front. Pages after the first
            // are ignored.
            font.texture = textures.load(concat(path.substr(0, path.rfind('/') + 1), attribute(line, "file")));
            sound = font.texture != nullptr && sound;
        } else if (line.starts_with("char ")) {
            constexpr int LAST_CODE_POINT = 0x10FFFF;
            // An id of -1 is let through and becomes 0xFFFFFFFF, which is no character's code
            // point.
            const auto id = static_cast<char32_t>(number("id", -1, LAST_CODE_POINT));
            const PixelRect rect{number("x", 0), number("y", 0), number("width", 0), number("height", 0)};
            font.glyphs[id] = {rect, number("xoffset", -MAX_IMAGE_SIDE), number("yoffset", -MAX_IMAGE_SIDE),
                               number("xadvance", 0)};
            // A glyph must lie within the texture, so the page line has to come before the
            // characters.
            sound = sound && font.texture && rect.x + rect.width <= font.texture->width
                    && rect.y + rect.height <= font.texture->height;
        }
        if (!sound)
            return std::nullopt;
    }
    // A file that lacks the common line or the page line is refused as well.
    return font.texture && font.lineHeight > 0 ? std::optional(std::move(font)) : std::nullopt;
}

} // namespace

// SDL_ttf counts its starts, so each face pairs its own start with one quit. `started` must be
// declared before `font`, whose initialiser reads it.
struct Font::Face {
    Face(const std::string& file, int faceIndex, int size)
        : started(TTF_Init() == 0)
        , font(started ? TTF_OpenFontIndex(file.c_str(), size, faceIndex) : nullptr)
    {
    }
    ~Face()
    {
        // The font has to be closed while the library is still running.
        if (font)
            TTF_CloseFont(font);
        if (started)
            TTF_Quit();
    }

    const bool started;
    TTF_Font* const font;
};

Font::Font(Renderer& renderer, const std::string& file, int faceIndex, int size)
    : _renderer(renderer)
    , _size(size)
    , _face(std::make_unique<Face>(file, faceIndex, size))
{
    // Texts are laid out from the widths of single characters, which kerning would make untrue.
    if (_face->font)
        TTF_SetFontKerning(_face->font, 0);
    else
        logLine("Cannot open the font \"", file, "\": ", TTF_GetError());
}

Font::~Font() = default;

int Font::getLineHeight() const
{
    return _face->font ? TTF_FontHeight(_face->font) : _size;
}

int Font::getCharacterWidth(char32_t character)
{
    // The width is preset to the font's size, which is what it stays at when the font could not be
    // opened.
    const auto [entry, added] = _widths.try_emplace(character, _size);
    if (added && _face->font)
        TTF_GlyphMetrics32(_face->font, character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return entry->second;
}

double Font::measure(std::string_view line)
{
    double width = 0;
    while (!line.empty())
        width += getCharacterWidth(toCodePoint(takeCharacter(line)));
    return width;
}

TexturePtr Font::rasterise(std::string_view line)
{
    // Far below a texture's limit, as the shaper's widths may come out a little larger than ours.
    constexpr int MAX_WIDTH = MAX_IMAGE_SIDE - 2 * MAX_FONT_SIZE;

    std::string text;
    // Text beyond the limit is cut off. A character without width still counts as 1, which bounds
    // the number of characters too.
    for (int width = 0; !line.empty() && width < MAX_WIDTH;) {
        const std::string_view character = takeCharacter(line);
        // Malformed bytes are replaced, so SDL_ttf gets valid UTF-8.
        text += isWellFormedUtf8(character) ? character : "\uFFFD";
        width += std::max(1, getCharacterWidth(toCodePoint(character)));
    }
    if (text.empty() || !_face->font)
        return nullptr;

    const auto image = takeSurface(TTF_RenderUTF8_Blended(_face->font, text.c_str(), {255, 255, 255, 255}));
    return image ? _renderer.createTexture(*image) : nullptr;
}

const TexturePtr& Font::getGlyph(std::string_view character)
{
    const auto [entry, added] = _glyphs.try_emplace(toCodePoint(character));
    if (added)
        entry->second = rasterise(character);
    return entry->second;
}

Fonts::Fonts(Renderer& renderer, TextureCache& textures, const ResourceFiles& files)
    : _renderer(renderer)
    , _textures(textures)
    , _files(files)
{
}

Font& Fonts::get(int size, std::string_view family)
{
    // Clamped before the lookup, so sizes 256 and 300 share one font.
    size = std::clamp(size, 1, MAX_FONT_SIZE);
    auto sizes = _fonts.find(family);
    if (sizes == _fonts.end())
        sizes = _fonts.try_emplace(std::string(family)).first;

    std::unique_ptr<Font>& font = sizes->second[size];
    if (!font) {
        const FontFile& file = installedFont(sizes->first);
        font = std::make_unique<Font>(_renderer, file.path, file.faceIndex, size);
    }
    return *font;
}

const BitmapFont& Fonts::getBitmapFont(const std::string& path)
{
    // The entry exists before the file is read, so a font that fails stays in its default state
    // and is logged once.
    const auto [entry, added] = _bitmapFonts.try_emplace(path);
    if (added) {
        const auto text = _files.readText(path);
        if (auto font = text ? parseBitmapFont(path, *text, _textures) : std::nullopt)
            entry->second = std::move(*font);
        else
            logLine("The font ", path, text ? " is corrupt" : " is missing");
    }
    return entry->second;
}

} // namespace nuvo
