/*
 * Turns PNG and JPEG bytes into packed ARGB pixels, and writes such pixels back as a PNG. Reading
 * goes from the resource's bytes through a check of the header to SDL_image, whose surface is then
 * copied into an `Image`. A failure on the way comes out as an empty optional, which `readImage`
 * turns into a log line. The decoders' start is the one shared state; `holdImageDecoding` and
 * `decodeImage` both pass through it.
 */
#include "engine/Image.h"

#include "base/BigEndian.h"
#include "base/Log.h"
#include "engine/Surface.h"
#include "native/ResourceFiles.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace nuvo {

namespace {

using FileBytes = std::span<const std::uint8_t>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int PIXEL_BYTES = 4;

bool isSaneSide(std::int64_t side)
{
    return side > 0 && side <= MAX_IMAGE_SIDE;
}

/// 0 beyond the end.
std::int64_t bigEndianAt(FileBytes bytes, std::size_t offset, std::size_t width)
{
    // Zero is no valid side and no marker, so a file that is cut short fails the checks below
    // without a test of its own.
    return offset + width <= bytes.size() ? static_cast<std::int64_t>(readBigEndian(bytes.subspan(offset, width))) : 0;
}

// The decoders reserve whatever a header asks for, so the size is looked at first.

bool isSanePng(FileBytes bytes)
{
    constexpr std::int64_t SIGNATURE = 0x89504E47;
    constexpr std::int64_t HEADER_CHUNK = 0x49484452;
    // Eight bytes of signature come first, then the first chunk's length at 8, its type at 12, the
    // width at 16 and the height at 20.
    return bigEndianAt(bytes, 0, 4) == SIGNATURE && bigEndianAt(bytes, 12, 4) == HEADER_CHUNK
           && isSaneSide(bigEndianAt(bytes, 16, 4)) && isSaneSide(bigEndianAt(bytes, 20, 4));
}

// The size stands in a frame header that other segments may precede, so this walks from segment to
// segment until it meets one.
bool isSaneJpeg(FileBytes bytes)
{
    constexpr std::int64_t START_OF_IMAGE = 0xFFD8;
    constexpr std::array FRAME_MARKERS{0xFFC0, 0xFFC1, 0xFFC2, 0xFFC9, 0xFFCA};
    if (bigEndianAt(bytes, 0, 2) != START_OF_IMAGE)
        return false;

    for (std::size_t at = 2; bigEndianAt(bytes, at, 1) == 0xFF;) {
        const std::int64_t marker = bigEndianAt(bytes, at, 2);
        if (std::ranges::count(FRAME_MARKERS, marker) > 0)
            return isSaneSide(bigEndianAt(bytes, at + 5, 2)) && isSaneSide(bigEndianAt(bytes, at + 7, 2));

        const bool padding = marker == 0xFFFF;
        const bool hasLength = marker >= 0xFFC0 && (marker < 0xFFD0 || marker > 0xFFDA);
        if (!hasLength)
            return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20. A fill byte moves on by one.
        at += padding ? 1 : 2 + static_cast<std::size_t>(bigEndianAt(bytes, at + 2, 2));
    }
    return false;
}

/// Once, before two threads can set the decoders up at the same time.
void startDecoders()
{
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace

// Owns the surface from here on and frees it also when it is refused. Null, as a failed load
// gives, yields none.
std::optional<Image> takeSurface(SDL_Surface* surface)
{
    SurfacePtr held(surface, SDL_FreeSurface);
    if (!held || !isSaneSide(held->w) || !isSaneSide(held->h))
        return std::nullopt;
    if (held->format->format != SDL_PIXELFORMAT_ARGB8888)
        held.reset(SDL_ConvertSurfaceFormat(held.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!held)
        return std::nullopt;

    // The product fits an int, being at most 4096 * 4096 = 16777216.
    Image image{held->w, held->h, std::vector<std::uint32_t>(static_cast<std::size_t>(held->w * held->h))};
    // SDL may pad its rows, so `pitch` can exceed the width times four. Copying row by row drops
    // the padding.
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + y * image.width, static_cast<const char*>(held->pixels) + y * held->pitch,
                    static_cast<std::size_t>(image.width) * PIXEL_BYTES);
    }
    image.opaque = std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    return image;
}

std::shared_ptr<void> holdImageDecoding()
{
    startDecoders();
    return {SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888), SDL_FreeFormat};
}

std::optional<Image> decodeImage(FileBytes bytes)
{
    startDecoders();
    if (bytes.size() > SDL_MAX_SINT32 || !(isSanePng(bytes) || isSaneJpeg(bytes)))
        return std::nullopt;
    // SDL_TRUE has the stream closed also when loading fails. The stream borrows `bytes` and is
    // gone when the call returns.
    return takeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> readImage(const ResourceFiles& files, const std::string& path)
{
    const auto bytes = files.read(path);
    auto image = bytes ? decodeImage(*bytes) : std::nullopt;
    if (!image)
        logLine("The image ", path, bytes ? " is corrupt or too large" : " is missing");
    return image;
}

bool savePng(const Image& image, const std::string& file)
{
    // The surface borrows the pixels and does not free them.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()),
                                                                image.width, image.height, 8 * PIXEL_BYTES,
                                                                image.width * PIXEL_BYTES, SDL_PIXELFORMAT_ARGB8888),
                             SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace nuvo
