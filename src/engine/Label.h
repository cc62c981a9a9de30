// Nodes that show text. Each takes the size of its text, is anchored at its centre, and is white until `setColor`.
#pragma once

#include "engine/Fonts.h"
#include "engine/Node.h"

namespace nuvo {

class Engine;

enum class TextAlign { left, centre, right };

/// Text in an outline font. A line is rasterised when it is first seen after a change.
class Label : public Node {
public:
    explicit Label(Engine& engine, std::string_view text = {}, int fontSize = 18);

    const std::string& getString() const { return _text; }
    /// A line feed starts a new line.
    void setString(std::string_view text);
    void setFont(std::string_view family, int size);
    void setFontSize(int size) { setFont(_family, size); }
    /// Breaks lines that would be wider; 0 for never.
    void setWrapWidth(double width);
    /// How the shorter lines stand against the longest.
    void setAlignment(TextAlign alignment) { _alignment = alignment; }
    /// Gives each character so much more room. The text is then drawn from single glyphs, which the font keeps.
    void setLetterSpacing(double spacing);
    /// A black copy behind the text.
    void enableShadow(Point offset, std::uint8_t opacity = 255);
    bool hasShadow() const { return _shadowOpacity > 0; }

    /// The width of a character, or of a line of them, in this label's font. The label does not change.
    double measure(std::string_view text) const { return _font->measure(text); }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    struct Line {
        /// A part of `_text`.
        std::string_view text;
        double width = 0;
        std::optional<TexturePtr> texture;
    };

    void layOut();
    void drawText(Canvas& canvas, const Pen& pen, const TexturePtr& texture, Point topLeft) const;
    void drawSpaced(Canvas& canvas, const Pen& pen, std::string_view line, Point topLeft) const;

    Fonts& _fonts;
    std::string _family{DEFAULT_FONT};
    Font* _font;
    std::string _text;
    std::vector<Line> _lines;
    double _wrapWidth = 0;
    double _letterSpacing = 0;
    TextAlign _alignment = TextAlign::left;
    Point _shadowOffset;
    std::uint8_t _shadowOpacity = 0;
};

/// One line in a bitmap font. Characters that the font lacks come from the default outline font.
class BMFontLabel : public Node {
public:
    BMFontLabel(Engine& engine, const std::string& fontPath, std::string_view text = {});

    const std::string& getString() const { return _text; }
    void setString(std::string_view text);

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    struct Piece {
        const Texture* texture;
        PixelRect part;
        Point corner;
        /// It lacks the dark outline of the font's own glyphs.
        bool borrowed;
    };

    Fonts& _fonts;
    const BitmapFont& _font;
    std::string _text;
    std::vector<Piece> _pieces;
};

/// Digits cut from a picture that holds 0 to 9 in a row. Any other character leaves a gap.
class AtlasLabel : public Node {
public:
    AtlasLabel(Engine& engine, const std::string& path, Size digitSize, std::string_view text = {});

    const std::string& getString() const { return _text; }
    void setString(std::string_view text);

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    TexturePtr _texture;
    Size _digitSize;
    std::string _text;
};

} // namespace nuvo
