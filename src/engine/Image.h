// Decoded pictures. Nothing here touches the renderer, so any thread may use it.
#pragma once

#include "base/Bytes.h"

#include <memory>
#include <optional>

namespace nuvo {

class ResourceFiles;

/// The longest side of a picture, in pixels.
inline constexpr int MAX_IMAGE_SIDE = 4096;

struct Image {
    int width = 0;
    int height = 0;
    /// 0xAARRGGBB with straight alpha, row by row from the top.
    std::vector<std::uint32_t> pixels;
    /// No pixel lets anything through, so the picture needs no blending.
    bool opaque = false;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Sets up decoding and keeps the pixel format of decoded pictures alive while it is held. Taken on the game's thread
/// before any worker decodes: the library then shares one format that no thread writes, where the first thread to
/// need it would otherwise make it, unseen by the others.
std::shared_ptr<void> holdImageDecoding();

/// Decodes a PNG or a JPEG. None for anything else, for a corrupt file and for a picture that is too large.
std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes);

/// Reads and decodes a resource. None, with a log line, when it is missing or cannot be decoded.
std::optional<Image> readImage(const ResourceFiles& files, const std::string& path);

/// Answers whether the file was written.
bool savePng(const Image& image, const std::string& file);

} // namespace nuvo
