// What nodes draw on: it keeps the clip and spares the renderer all that would not be seen.
#pragma once

#include "engine/Renderer.h"

namespace nuvo {

struct SpriteFrame;

/// The place and the paint that a node has from itself and its ancestors.
struct Pen {
    Transform toWorld;
    Paint paint;
};

constexpr Paint operator*(Paint a, Paint b)
{
    const auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {{mix(a.tint.r, b.tint.r), mix(a.tint.g, b.tint.g), mix(a.tint.b, b.tint.b)}, mix(a.opacity, b.opacity)};
}

class Canvas {
public:
    Canvas(Renderer& renderer, Size size);

    /// Whether any of what the unit square is mapped to lies inside the clip.
    bool shows(const Transform& place) const
    {
        const Rect box = place.bounds();
        return box.width > 0 && box.height > 0 && box.x < _clip.maxX() && box.maxX() > _clip.x && box.y < _clip.maxY()
               && box.maxY() > _clip.y;
    }

    /// Here and below, `area` is in the pen's space.
    void draw(const Pen& pen, const Texture& texture, const PixelRect& part, const Rect& area);
    /// A frame at its own size, with the untrimmed picture's corner at the origin.
    void draw(const Pen& pen, const SpriteFrame& frame);
    /// Stretches a part of the untrimmed picture, measured from its bottom-left corner, over `area`.
    void draw(const Pen& pen, const SpriteFrame& frame, const Rect& part, const Rect& area);
    void fill(const Pen& pen, const Rect& area);

    /// Narrows the clip, and answers the one before for `setClip`.
    Rect clipTo(const Rect& screenArea);
    void setClip(const Rect& screenArea);

private:
    void drawStored(const Pen& pen, const SpriteFrame& frame, const PixelRect& part, const Rect& area);

    Renderer& _renderer;
    Rect _clip;
};

} // namespace nuvo
