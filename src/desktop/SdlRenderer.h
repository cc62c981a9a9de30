// Draws with SDL, into a window or into memory.
#pragma once

#include "engine/Image.h"
#include "engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace nuvo {

class SdlTexture;

/// The picture keeps its shape: it is scaled to fit its target and centred there.
class SdlRenderer final : public Renderer {
public:
    /// Draws in software, into memory, and needs no display. Null when SDL refuses.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, Size designSize);
    /// Accelerated where the machine can. Null when SDL refuses.
    static std::unique_ptr<SdlRenderer> createForWindow(std::shared_ptr<SDL_Window> window, Size designSize);

    SdlRenderer(std::shared_ptr<SDL_Renderer> renderer, Size designSize);

    TexturePtr createTexture(const Image& image) override;
    void beginFrame() override;
    void draw(const Texture& texture, const PixelRect& part, const Transform& place, Paint paint) override;
    void fill(const Rect& area, Paint paint) override;
    void setClip(const Rect& area) override;
    void endFrame() override;

    /// Shows the frame that was drawn. A window's pixels cannot be read after that.
    void present();
    /// The frame that was drawn, at the size of the target.
    Image readPixels();

    /// The design point under a place that is given as shares of the target's size, from its top-left corner.
    Point toDesign(Point share) const;

private:
    void fitTarget();
    Point toPixels(Point design) const;
    PixelRect toPixels(const Rect& design) const;

    std::shared_ptr<SDL_Renderer> _renderer;
    Size _designSize;
    bool _software = false;
    int _width = 0;
    int _height = 0;
    double _scale = 1;
    /// The pixel of the design origin.
    Point _origin;
    /// The frames drawn.
    std::uint64_t _frame = 0;
    /// In software, what has copies of parts to let go of.
    std::vector<std::weak_ptr<const SdlTexture>> _textures;
};

} // namespace nuvo
