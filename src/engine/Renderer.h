// What the engine needs of a screen. Places are in design pixels from the bottom-left corner, y upward.
#pragma once

#include "base/Color.h"
#include "engine/Transform.h"

#include <memory>

namespace nuvo {

struct Image;

/// A picture that its renderer can draw. It may outlive that renderer.
class Texture {
public:
    Texture(int width, int height)
        : width(width)
        , height(height)
    {
    }
    virtual ~Texture() = default;

    const int width;
    const int height;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A part of a texture, from its top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Paint {
    Color tint;
    std::uint8_t opacity = 255;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Null when the picture cannot be taken.
    virtual TexturePtr createTexture(const Image& image) = 0;

    /// Starts a black frame without a clip.
    virtual void beginFrame() = 0;
    /// `place` maps the unit square to the screen; the part's bottom-left corner is at (0, 0) of that square.
    virtual void draw(const Texture& texture, const PixelRect& part, const Transform& place, Paint paint) = 0;
    virtual void fill(const Rect& area, Paint paint) = 0;
    virtual void setClip(const Rect& area) = 0;
    virtual void endFrame() = 0;
};

} // namespace nuvo
