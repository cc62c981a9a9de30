// A picture and the few brushes that everything is painted with.
#pragma once

#include "base/Bytes.h"
#include "sandbox/art/Ink.h"
#include "sandbox/art/Shape.h"

#include <functional>
#include <memory>

struct _cairo;

namespace nuvo::sandbox {

class Canvas {
public:
    /// A change to the canvas's state that lasts as long as this object.
    class [[nodiscard]] Scope {
    public:
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend Canvas;
        Scope(_cairo* context, double opacity);

        _cairo* _context;
        double _opacity;
    };

    /// Clear, with the origin in its top-left corner.
    Canvas(int width, int height);
    /// With the origin in its centre, and painted by `paint`.
    Canvas(int width, int height, const std::function<void(Canvas&)>& paint);

    int width() const;
    int height() const;

    /// Moves the origin, then turns, then scales. Neither scale may be 0.
    Scope at(Point origin, double scale = 1, double angle = 0);
    Scope at(Point origin, Point scale, double angle = 0);
    Scope inside(const Shape& shape);
    /// What is painted meanwhile is laid on as one translucent layer.
    Scope faded(double opacity);

    void fill(const Shape& shape, Ink ink);
    void fill(const Shape& shape, Ink top, Ink bottom);
    void stroke(const Shape& shape, Ink ink, double width);
    /// The storybook look: lit from above, and outlined in a deep tone of the same ink.
    void draw(const Shape& shape, Ink ink, double outline = 1.2);
    /// A line of light with a white core.
    void beam(const Shape& shape, Ink ink, double width);
    /// A soft spot, whose height is `squash` times its width.
    void glow(Point centre, double radius, Ink ink, double squash = 1);
    /// Multiplies all that is painted by the ink.
    void tint(Ink ink);
    /// Paints another canvas with its top-left corner at the point. Its edge pixels run on for `bleed` more.
    void stamp(const Canvas& other, Point corner, double bleed = 0);

    /// The outline of one line of text, centred on a point.
    static Shape letters(const std::string& text, Point centre, double size);
    /// Letters that run from one ink down to another, on a dark edge.
    void write(const std::string& text, Point centre, double size, Ink top, Ink bottom, Ink edge = SOOT);
    /// The outline of a text that starts at the origin on its baseline, and how far it moves the pen.
    static std::pair<Shape, double> typeset(std::string_view text, double size);

    /// From 0 to 255.
    int opacityAt(int x, int y) const;
    /// The smallest rectangle that holds all that is painted, with a clear pixel around it where there is room.
    Rect paintedBounds() const;
    Canvas cropped(Rect part) const;

    Bytes toPng() const;
    Bytes toJpeg() const;

private:
    void trace(const Shape& shape);
    std::span<const std::uint32_t> row(int y) const;

    std::unique_ptr<_cairo, void (*)(_cairo*)> _context;
};

using Painter = std::function<void(Canvas&)>;

/// Frees what the font libraries have cached. No canvas may exist meanwhile.
void releaseFonts();

} // namespace nuvo::sandbox
