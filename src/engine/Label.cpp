/*
 * Lays text out when it changes and draws the result each frame, for three kinds of font. `Label`
 * splits its text into lines and rasterises a line once it comes into view, or draws glyph by
 * glyph when letters are spaced. `BMFontLabel` turns its text into placed pieces of textures,
 * which drawing only replays. `AtlasLabel` works out each digit's cell while drawing. Positions
 * are in the node's own space with y upward, so lines hang down from the top edge.
 */
#include "engine/Label.h"

#include "base/Text.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace nuvo {

namespace {

void drawPart(Canvas& canvas, const Pen& pen, const Texture& texture, const PixelRect& part, Point corner)
{
    canvas.draw(pen, texture, part,
                {corner.x, corner.y, static_cast<double>(part.width), static_cast<double>(part.height)});
}

PixelRect allOf(const Texture& texture)
{
    return {0, 0, texture.width, texture.height};
}

// Keeps the transform, so a caller shifts the copy by moving its corner.
Pen shadowOf(const Pen& pen, std::uint8_t opacity)
{
    return {pen.toWorld, pen.paint * Paint{{0, 0, 0}, opacity}};
}

} // namespace

// Empty text equals the initial `_text`, so `setString` returns early and no size is set here.
Label::Label(Engine& engine, std::string_view text, int fontSize)
    : _fonts(engine.fonts)
    , _font(&_fonts.get(fontSize))
{
    setAnchorPoint(Anchor::centre);
    setString(text);
}

void Label::setString(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    layOut();
}

void Label::setFont(std::string_view family, int size)
{
    // Different families can resolve to the same font. The comparison of pointers then keeps the
    // lines and their textures.
    Font* const font = &_fonts.get(size, family);
    _family = family;
    if (std::exchange(_font, font) != font)
        layOut();
}

void Label::setWrapWidth(double width)
{
    if (std::exchange(_wrapWidth, width) != width)
        layOut();
}

void Label::setLetterSpacing(double spacing)
{
    if (std::exchange(_letterSpacing, spacing) != spacing)
        layOut();
}

void Label::enableShadow(Point offset, std::uint8_t opacity)
{
    _shadowOffset = offset;
    _shadowOpacity = opacity;
}

// Fills each line with as many characters as fit and breaks between any two of them, not just at
// spaces. With a wrap width of 50 and characters 18 wide, the third would reach 54, so a line
// takes two. Must run after each change of `_text`, because the lines are views into it; clearing
// them also drops their textures.
void Label::layOut()
{
    _lines.clear();
    double widest = 0;
    for (std::string_view rest = _text; !rest.empty();) {
        Line& line = _lines.emplace_back();
        const char* const start = rest.data();
        while (!rest.empty() && rest.front() != '\n') {
            std::string_view after = rest;
            const double width =
                line.width + _font->getCharacterWidth(toCodePoint(takeCharacter(after))) + _letterSpacing;
            // The first character of a line is taken even when it is too wide. Otherwise `rest`
            // would never shrink and the outer loop would not end.
            if (_wrapWidth > 0 && width > _wrapWidth && rest.data() != start)
                break;
            line.width = width;
            rest = after;
        }
        line.text = {start, rest.data()};
        widest = std::max(widest, line.width);
        // The line feed ends its line and belongs to none. One at the very end of the text opens
        // no further line.
        if (rest.starts_with('\n'))
            rest.remove_prefix(1);
    }
    setSize({widest, static_cast<double>(_lines.size()) * _font->getLineHeight()});
}

void Label::draw(Canvas& canvas, const Pen& pen)
{
    // `setSize` may have widened the node since the layout. Lines align within that size: one 60
    // wide in a node of 100 starts at 20 when centred.
    const Size size = getSize();
    const double indentShare = _alignment == TextAlign::left ? 0 : _alignment == TextAlign::centre ? 0.5 : 1;
    const double lineHeight = _font->getLineHeight();

    double top = size.height;
    for (Line& line : _lines) {
        const double left = (size.width - line.width) * indentShare;
        // Lines out of view are not rasterised. A line without visible ink stores a null texture,
        // which still fills the optional, so it is not tried again.
        if (canvas.shows(pen.toWorld.onto({left, top - lineHeight, line.width, lineHeight}))) {
            if (_letterSpacing != 0)
                drawSpaced(canvas, pen, line.text, {left, top});
            else if (!line.texture)
                line.texture = _font->rasterise(line.text);
        }
        if (line.texture)
            drawText(canvas, pen, *line.texture, {left, top});
        top -= lineHeight;
    }
}

void Label::drawText(Canvas& canvas, const Pen& pen, const TexturePtr& texture, Point topLeft) const
{
    if (!texture)
        return;
    const Point corner{topLeft.x, topLeft.y - texture->height};
    // The shadow goes first so that the text covers it.
    if (hasShadow())
        drawPart(canvas, shadowOf(pen, _shadowOpacity), *texture, allOf(*texture), corner + _shadowOffset);
    drawPart(canvas, pen, *texture, allOf(*texture), corner);
}

void Label::drawSpaced(Canvas& canvas, const Pen& pen, std::string_view line, Point topLeft) const
{
    // Half the spacing goes before the first glyph and half stays after the last. With spacing 4
    // and two characters 10 wide, they start at 2 and 16 in a line of 28.
    for (double x = topLeft.x + _letterSpacing / 2; !line.empty();) {
        const std::string_view character = takeCharacter(line);
        drawText(canvas, pen, _font->getGlyph(character), {std::floor(x), topLeft.y});
        x += _font->getCharacterWidth(toCodePoint(character)) + _letterSpacing;
    }
}

BMFontLabel::BMFontLabel(Engine& engine, const std::string& fontPath, std::string_view text)
    : _fonts(engine.fonts)
    , _font(engine.fonts.getBitmapFont(fontPath))
{
    setAnchorPoint(Anchor::centre);
    setString(text);
}

void BMFontLabel::setString(std::string_view text)
{
    // An outline font's lines are higher than its size by about this much.
    constexpr double LEADING = 1.25;

    if (text == _text)
        return;
    _text = text;
    _pieces.clear();

    const double height = _font.lineHeight;
    double x = 0;
    for (std::string_view rest = _text; !rest.empty();) {
        const std::string_view character = takeCharacter(rest);
        if (const auto found = _font.glyphs.find(toCodePoint(character)); found != _font.glyphs.end()) {
            const BitmapFont::Glyph& glyph = found->second;
            // `yOffset` runs downward, the node's y upward: in a line of 28, an offset of 4 and a
            // glyph 20 high put the lower edge at 4.
            const Point corner{x + glyph.xOffset, height - glyph.yOffset - glyph.rect.height};
            _pieces.push_back({_font.texture.get(), glyph.rect, corner, false});
            x += glyph.advance;
        } else {
            // A line height of 28 asks for size 22, from 22.4.
            Font& fallback = _fonts.get(truncateToInt(height / LEADING));
            // The piece keeps a bare pointer, which holds because the font keeps its glyphs. A
            // character without a texture, such as a space, still moves the pen.
            if (const TexturePtr& texture = fallback.getGlyph(character))
                _pieces.push_back(
                    {texture.get(), allOf(*texture), {x, std::floor((height - texture->height) / 2)}, true});
            x += fallback.measure(character);
        }
    }
    setSize({x, height});
}

void BMFontLabel::draw(Canvas& canvas, const Pen& pen)
{
    for (const Piece& piece : _pieces) {
        if (piece.borrowed) {
            // Four black copies, one pixel off along each diagonal, stand in for the missing
            // outline.
            for (const Point offset : {Point{-1, 1}, Point{1, 1}, Point{-1, -1}, Point{1, -1}})
                drawPart(canvas, shadowOf(pen, 255), *piece.texture, piece.part, piece.corner + offset);
        }
        drawPart(canvas, pen, *piece.texture, piece.part, piece.corner);
    }
}

AtlasLabel::AtlasLabel(Engine& engine, const std::string& path, Size digitSize, std::string_view text)
    : _texture(engine.textures.load(path))
    , _digitSize(digitSize)
{
    setAnchorPoint(Anchor::centre);
    setString(text);
}

void AtlasLabel::setString(std::string_view text)
{
    _text = text;
    // Counts bytes, so a character of several bytes leaves a gap of several cells.
    setSize({_digitSize.width * static_cast<double>(_text.size()), _digitSize.height});
}

void AtlasLabel::draw(Canvas& canvas, const Pen& pen)
{
    // All ten cells must fit the texture, or nothing is drawn. This keeps each digit's part inside
    // the picture.
    if (!_texture || _digitSize.width * 10 > _texture->width || _digitSize.height > _texture->height)
        return;

    const int width = truncateToInt(_digitSize.width);
    Point corner;
    for (const char digit : _text) {
        // With cells 20 wide, a 7 is cut from x = 140.
        if (digit >= '0' && digit <= '9')
            drawPart(canvas, pen, *_texture, {(digit - '0') * width, 0, width, truncateToInt(_digitSize.height)},
                     corner);
        corner.x += _digitSize.width;
    }
}

} // namespace nuvo
