// A renderer that draws nothing and counts.
#pragma once

#include "engine/Image.h"
#include "engine/Renderer.h"

namespace nuvo {

class CountingRenderer final : public Renderer {
public:
    TexturePtr createTexture(const Image& image) override
    {
        ++texturesMade;
        // Each texture takes a share in the token and gives it back when it is destroyed, so no
        // destructor has to count.
        return std::make_shared<Counted>(image, _token);
    }
    // Only the draws start anew with each frame; the other counters run on.
    void beginFrame() override { draws = 0; }
    void draw(const Texture&, const PixelRect&, const Transform&, Paint) override { ++draws; }
    void fill(const Rect&, Paint) override { ++draws; }
    void setClip(const Rect&) override {}
    void endFrame() override { ++frames; }

    // The renderer holds one share itself: with three textures alive the count is 4, and the
    // answer 3.
    long texturesAlive() const { return _token.use_count() - 1; }

    int texturesMade = 0;
    /// In the last frame.
    int draws = 0;
    int frames = 0;

private:
    struct Counted : Texture {
        Counted(const Image& image, std::shared_ptr<int> token)
            : Texture(image.width, image.height)
            , token(std::move(token))
        {
        }

        std::shared_ptr<int> token;
    };

    // Only its owners are counted; the number in it is not used.
    std::shared_ptr<int> _token = std::make_shared<int>();
};

} // namespace nuvo
