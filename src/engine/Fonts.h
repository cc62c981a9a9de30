// The installed outline fonts and the bitmap fonts of the resources.
#pragma once

#include "engine/Renderer.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace nuvo {

class ResourceFiles;
class TextureCache;

inline constexpr std::string_view DEFAULT_FONT = "Microsoft YaHei";

/// One outline font at one size. On a machine without fonts it still measures, and draws nothing.
class Font {
public:
    Font(Renderer& renderer, const std::string& file, int faceIndex, int size);
    ~Font();

    int getLineHeight() const;
    /// How far a character moves the pen. A line is as wide as its characters together.
    int getCharacterWidth(char32_t character);
    double measure(std::string_view line);
    /// One line in white, as far as a texture can hold it. Null when there is nothing to see.
    TexturePtr rasterise(std::string_view line);
    /// One character in white, kept for the next time.
    const TexturePtr& getGlyph(std::string_view character);

private:
    struct Face;

    Renderer& _renderer;
    int _size;
    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, int> _widths;
    std::unordered_map<char32_t, TexturePtr> _glyphs;
};

struct BitmapFont {
    struct Glyph {
        PixelRect rect;
        int xOffset = 0;
        /// From the top of the line, downward.
        int yOffset = 0;
        int advance = 0;
    };

    TexturePtr texture;
    int lineHeight = 28;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// What it answers lasts as long as it does.
class Fonts {
public:
    Fonts(Renderer& renderer, TextureCache& textures, const ResourceFiles& files);

    /// A family that is not installed, or has no Chinese, resolves to one that is and has.
    Font& get(int size, std::string_view family = DEFAULT_FONT);
    /// A missing or corrupt ".fnt" is logged once and gives a font without glyphs.
    const BitmapFont& getBitmapFont(const std::string& path);

private:
    Renderer& _renderer;
    TextureCache& _textures;
    const ResourceFiles& _files;
    std::map<std::string, std::map<int, std::unique_ptr<Font>>, std::less<>> _fonts;
    std::map<std::string, BitmapFont> _bitmapFonts;
};

} // namespace nuvo
