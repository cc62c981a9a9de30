// The real software renderer on a tiny screen, behind a check of what it is asked to draw.
#pragma once

#include "desktop/SdlRenderer.h"
#include "fuzz/FuzzTarget.h"

namespace nuvo {

/// The sanitizers do not see into SDL, so a part that lies outside its texture is caught here.
class CheckingRenderer final : public Renderer {
public:
    TexturePtr createTexture(const Image& image) override { return _real->createTexture(image); }
    void beginFrame() override { _real->beginFrame(); }
    void draw(const Texture& texture, const PixelRect& part, const Transform& place, Paint paint) override
    {
        require(std::min({part.x, part.y, part.width, part.height}) >= 0 && part.x + part.width <= texture.width
                    && part.y + part.height <= texture.height,
                "what is drawn lies inside its texture");
        _real->draw(texture, part, place, paint);
    }
    void fill(const Rect& area, Paint paint) override { _real->fill(area, paint); }
    void setClip(const Rect& area) override { _real->setClip(area); }
    void endFrame() override { _real->endFrame(); }

private:
    std::unique_ptr<SdlRenderer> _real = SdlRenderer::createOffscreen(48, 32, {960, 640});
};

} // namespace nuvo
