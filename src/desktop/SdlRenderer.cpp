#include "desktop/SdlRenderer.h"

#include <SDL.h>

#include <array>
#include <map>
#include <numbers>
#include <utility>

namespace nuvo {

namespace {

constexpr int PIXEL_BYTES = 4;
constexpr std::uint32_t OPAQUE = 0xFF000000;
/// What is stretched beyond these sides is not drawn. The software renderer would make a copy of that size.
constexpr double MAX_SIDE = 1 << 20;
constexpr double MAX_SOFTWARE_SIDE = 2 * MAX_IMAGE_SIDE;

using TextureHandle = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// A copy of a part that has not been drawn for so many frames (2 s) is let go: which parts are drawn mirrored changes
/// as the figures turn, and with the map.
constexpr std::uint64_t PART_FRAMES_KEPT = 120;
/// How often the parts are looked over, in frames.
constexpr std::uint64_t PART_SWEEP_FRAMES = 60;

/// One of the eight upright ways to show a picture: the axes are swapped first, and then mirrored.
struct Orientation {
    bool swapped = false;
    bool mirrorX = false;
    bool mirrorY = false;

    std::size_t index() const { return std::size_t{swapped} * 4 + std::size_t{mirrorX} * 2 + std::size_t{mirrorY}; }

    /// Where a part of a texture lies when all of the texture is shown this way.
    SDL_Rect locate(const PixelRect& part, const Texture& texture) const
    {
        SDL_Rect rect{part.x, part.y, part.width, part.height};
        if (swapped)
            rect = {part.y, part.x, part.height, part.width};
        if (mirrorX)
            rect.x = (swapped ? texture.height : texture.width) - rect.x - rect.w;
        if (mirrorY)
            rect.y = (swapped ? texture.width : texture.height) - rect.y - rect.h;
        return rect;
    }
};

} // namespace

class SdlTexture final : public Texture {
public:
    SdlTexture(std::shared_ptr<SDL_Renderer> renderer, const Image& image, bool software)
        : Texture(image.width, image.height)
        , _renderer(std::move(renderer))
        , _opaque(image.opaque)
        , _access(software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC)
    {
        _copies[0].handle = upload(width, height, image.pixels.data());
    }

    bool isValid() const { return _copies[0].handle != nullptr; }

    /// The texture, ready to be drawn with a paint.
    SDL_Texture* prepare(Paint paint, bool turned = false) const { return ready(_copies[0], paint, turned); }

    /// A part of the texture shown another way, ready to be drawn with a paint, and where that part lies in it. Turning
    /// and mirroring are slow in software, so a copy is kept of each part that was asked for. Once the parts would take
    /// more than the picture itself, whole copies are made of each orientation instead. `frame` counts the frames
    /// drawn.
    SDL_Texture* prepare(Paint paint, Orientation orientation, const PixelRect& part, SDL_Rect& source,
                         std::uint64_t frame) const
    {
        Copy& whole = _copies[orientation.index()];
        const bool inside = part.x >= 0 && part.y >= 0 && part.width > 0 && part.height > 0
                            && part.x + part.width <= width && part.y + part.height <= height;
        const std::size_t area = static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height);
        if (!whole.handle && inside && orientation.index() != 0) {
            const PartKey key{static_cast<int>(orientation.index()), part.x, part.y, part.width, part.height};
            auto found = _parts.find(key);
            if (found == _parts.end() && _partArea + area <= static_cast<std::size_t>(width) * height) {
                found = _parts.emplace(key, Copy{}).first;
                found->second.handle = reorient(orientation, part);
                _partArea += area;
            }
            if (found != _parts.end()) {
                found->second.lastFrame = frame;
                source = {0, 0, orientation.swapped ? part.height : part.width,
                          orientation.swapped ? part.width : part.height};
                return ready(found->second, paint, false);
            }
        }
        if (!whole.handle) {
            whole.handle = reorient(orientation, {0, 0, width, height});
            std::erase_if(_parts, [&](const auto& entry) {
                const auto& [index, x, y, columns, rows] = entry.first;
                if (index != static_cast<int>(orientation.index()))
                    return false;
                _partArea -= static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
                return true;
            });
        }
        source = orientation.locate(part, *this);
        return ready(whole, paint, false);
    }

    /// Lets go of the copies of parts that were last drawn before the frame.
    void forgetPartsBefore(std::uint64_t frame) const
    {
        std::erase_if(_parts, [&](const auto& entry) {
            if (entry.second.lastFrame >= frame)
                return false;
            const auto& [index, x, y, columns, rows] = entry.first;
            _partArea -= static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
            return true;
        });
    }

private:
    struct Copy {
        TextureHandle handle{nullptr, SDL_DestroyTexture};
        Paint paint;
        bool blended = false;
        /// For a part: the frame in which it was drawn last.
        std::uint64_t lastFrame = 0;
    };
    /// The orientation's index, then the part.
    using PartKey = std::array<int, 5>;

    SDL_Texture* ready(Copy& copy, Paint paint, bool turned) const
    {
        SDL_Texture* const texture = copy.handle.get();
        if (!texture)
            return nullptr;
        if (std::exchange(copy.paint.tint, paint.tint) != paint.tint)
            SDL_SetTextureColorMod(texture, paint.tint.r, paint.tint.g, paint.tint.b);
        if (std::exchange(copy.paint.opacity, paint.opacity) != paint.opacity)
            SDL_SetTextureAlphaMod(texture, paint.opacity);
        const bool blended = !_opaque || paint.opacity < 255 || turned;
        if (std::exchange(copy.blended, blended) != blended)
            SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        return texture;
    }

    TextureHandle upload(int columns, int rows, const std::uint32_t* pixels) const
    {
        const auto format = _opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
        TextureHandle texture(SDL_CreateTexture(_renderer.get(), format, _access, columns, rows), SDL_DestroyTexture);
        if (texture) {
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
            SDL_UpdateTexture(texture.get(), nullptr, pixels, columns * PIXEL_BYTES);
        }
        return texture;
    }

    /// A copy of a part, shown the given way.
    TextureHandle reorient(Orientation orientation, const PixelRect& part) const
    {
        // Locking a software texture gives its own pixels.
        void* source = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(_copies[0].handle.get(), nullptr, &source, &pitch) != 0)
            return {nullptr, SDL_DestroyTexture};

        const SDL_Rect placed = orientation.locate(part, *this);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(placed.w) * static_cast<std::size_t>(placed.h));
        for (int y = part.y; y < part.y + part.height; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(source) + std::ptrdiff_t{y} * (pitch / PIXEL_BYTES);
            for (int x = part.x; x < part.x + part.width; ++x) {
                const SDL_Rect to = orientation.locate({x, y, 1, 1}, *this);
                pixels[static_cast<std::size_t>(to.y - placed.y) * placed.w + (to.x - placed.x)] = row[x];
            }
        }
        SDL_UnlockTexture(_copies[0].handle.get());
        return upload(placed.w, placed.h, pixels.data());
    }

    /// SDL frees a renderer's textures with it, so each texture keeps it alive.
    std::shared_ptr<SDL_Renderer> _renderer;
    bool _opaque;
    SDL_TextureAccess _access;
    mutable std::array<Copy, 8> _copies;
    mutable std::map<PartKey, Copy> _parts;
    /// The pixels of all of `_parts`.
    mutable std::size_t _partArea = 0;
};

namespace {

/// The nearest whole pixel. The turning point lies off the half, where sums that differ in their last bit are common.
int snap(double pixel)
{
    return floorToInt(pixel + 0.503);
}

SDL_Rect toSdl(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Makes a renderer the holder of what it draws into.
template <class Target>
std::unique_ptr<SdlRenderer> wrap(SDL_Renderer* renderer, std::shared_ptr<Target> target, Size designSize)
{
    if (!renderer)
        return nullptr;
    const auto destroy = [target = std::move(target)](SDL_Renderer* ended) { SDL_DestroyRenderer(ended); };
    return std::make_unique<SdlRenderer>(std::shared_ptr<SDL_Renderer>(renderer, destroy), designSize);
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, Size designSize)
{
    const std::shared_ptr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 8 * PIXEL_BYTES, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface);
    return wrap(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, surface, designSize);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(std::shared_ptr<SDL_Window> window, Size designSize)
{
    // Without vertical sync: the pacer keeps the rate, whatever the monitor's is.
    SDL_Renderer* const renderer = SDL_CreateRenderer(window.get(), -1, 0);
    return wrap(renderer, std::move(window), designSize);
}

SdlRenderer::SdlRenderer(std::shared_ptr<SDL_Renderer> renderer, Size designSize)
    : _renderer(std::move(renderer))
    , _designSize(designSize)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    fitTarget();
}

void SdlRenderer::fitTarget()
{
    SDL_GetRendererOutputSize(_renderer.get(), &_width, &_height);
    _scale = std::min(std::max(_width, 1) / _designSize.width, std::max(_height, 1) / _designSize.height);
    _origin = {std::round((_width - _designSize.width * _scale) / 2),
               std::round((_height + _designSize.height * _scale) / 2)};
}

Point SdlRenderer::toPixels(Point design) const
{
    return {_origin.x + design.x * _scale, _origin.y - design.y * _scale};
}

/// Each edge is rounded on its own, so rectangles that meet in design pixels meet on the screen.
PixelRect SdlRenderer::toPixels(const Rect& design) const
{
    const Point topLeft = toPixels(Point{design.x, design.maxY()});
    const Point bottomRight = toPixels(Point{design.maxX(), design.y});
    const int x = snap(topLeft.x);
    const int y = snap(topLeft.y);
    return {x, y, snap(bottomRight.x) - x, snap(bottomRight.y) - y};
}

Point SdlRenderer::toDesign(Point share) const
{
    return Point{share.x * _width - _origin.x, _origin.y - share.y * _height} / _scale;
}

TexturePtr SdlRenderer::createTexture(const Image& image)
{
    auto texture = std::make_shared<SdlTexture>(_renderer, image, _software);
    if (!texture->isValid())
        return nullptr;
    if (_software)
        _textures.push_back(texture);
    return texture;
}

void SdlRenderer::beginFrame()
{
    fitTarget();
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
    setClip({0, 0, _designSize.width, _designSize.height});
}

void SdlRenderer::draw(const Texture& texture, const PixelRect& part, const Transform& place, Paint paint)
{
    const Rect box = place.bounds();
    const double limit = (_software ? MAX_SOFTWARE_SIDE : MAX_SIDE) / _scale;
    if (!(box.width <= limit && box.height <= limit))
        return;

    const auto& picture = static_cast<const SdlTexture&>(texture);
    const bool upright = place.xAxis.y == 0 && place.yAxis.x == 0;
    const bool swapped = place.xAxis.x == 0 && place.yAxis.y == 0;
    if (upright || (swapped && _software)) {
        const SDL_Rect target = toSdl(toPixels(box));
        if (SDL_RectEmpty(&target))
            return;

        const Orientation orientation = upright ? Orientation{false, place.xAxis.x < 0, place.yAxis.y < 0}
                                                : Orientation{true, place.yAxis.x > 0, place.xAxis.y > 0};
        if (orientation.index() == 0) {
            const SDL_Rect source = toSdl(part);
            SDL_RenderCopy(_renderer.get(), picture.prepare(paint), &source, &target);
        } else if (_software) {
            SDL_Rect source;
            SDL_Texture* const copy = picture.prepare(paint, orientation, part, source, _frame);
            SDL_RenderCopy(_renderer.get(), copy, &source, &target);
        } else {
            const SDL_Rect source = toSdl(part);
            const int flip =
                (orientation.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (orientation.mirrorY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyEx(_renderer.get(), picture.prepare(paint), &source, &target, 0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }

    // SDL turns a rectangle about its top-left corner here. A shear cannot be told to it, and is left out.
    const bool mirrored = place.determinant() < 0;
    const Point corner = toPixels(mirrored ? place.origin : place.origin + place.yAxis);
    const double length = getPointDistance({}, place.xAxis);
    SDL_FRect target{static_cast<float>(corner.x), static_cast<float>(corner.y), static_cast<float>(length * _scale),
                     static_cast<float>(std::abs(place.determinant()) / length * _scale)};
    if (swapped) {
        const PixelRect covered = toPixels(box);
        target = {static_cast<float>(snap(corner.x)), static_cast<float>(snap(corner.y)),
                  static_cast<float>(covered.height), static_cast<float>(covered.width)};
    }
    if (_software && (target.w < 1 || target.h < 1))
        return;

    const SDL_Rect source = toSdl(part);
    const SDL_FPoint pivot{0, 0};
    SDL_RenderCopyExF(_renderer.get(), picture.prepare(paint, true), &source, &target,
                      -getRadian({}, place.xAxis) * 180 / std::numbers::pi, &pivot,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlRenderer::fill(const Rect& area, Paint paint)
{
    const SDL_Rect target = toSdl(toPixels(area));
    if (SDL_RectEmpty(&target))
        return;
    SDL_SetRenderDrawBlendMode(_renderer.get(), paint.opacity < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer.get(), paint.tint.r, paint.tint.g, paint.tint.b, paint.opacity);
    SDL_RenderFillRect(_renderer.get(), &target);
}

void SdlRenderer::setClip(const Rect& area)
{
    SDL_Rect clip = toSdl(toPixels(area));
    // SDL may take an empty clip for none.
    if (SDL_RectEmpty(&clip))
        clip = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(_renderer.get(), &clip);
}

void SdlRenderer::endFrame()
{
    SDL_RenderFlush(_renderer.get());
    if (++_frame % PART_SWEEP_FRAMES != 0)
        return;
    std::erase_if(_textures, [](const std::weak_ptr<const SdlTexture>& texture) { return texture.expired(); });
    if (_frame > PART_FRAMES_KEPT) {
        for (const auto& texture : _textures) {
            if (const auto held = texture.lock())
                held->forgetPartsBefore(_frame - PART_FRAMES_KEPT);
        }
    }
}

void SdlRenderer::present()
{
    SDL_RenderPresent(_renderer.get());
}

Image SdlRenderer::readPixels()
{
    Image image{_width, _height, std::vector<std::uint32_t>(static_cast<std::size_t>(_width * _height)), true};
    const SDL_Rect all{0, 0, _width, _height};
    SDL_RenderReadPixels(_renderer.get(), &all, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), _width * PIXEL_BYTES);
    for (std::uint32_t& pixel : image.pixels)
        pixel |= OPAQUE;
    return image;
}

} // namespace nuvo
