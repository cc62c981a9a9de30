// Small pictures and sheets for tests to load.
#pragma once

#include "engine/Image.h"
#include "support/TempFolder.h"

namespace nuvo {

/// The colour is 0xAARRGGBB.
Image solidImage(int width, int height, std::uint32_t color = 0xFFFFFFFF);

void writePng(const TempFolder& folder, std::string_view name, const Image& image = solidImage(8, 8));

/// One entry of a sheet's "frames", with the values as the file has them.
std::string plistFrame(std::string_view name, std::string_view frame, std::string_view sourceSize,
                       std::string_view offset = "{0,0}", bool rotated = false);
/// The description that holds the entries.
std::string plistOf(std::string_view frames);

/// Writes `name`.png and `name`.plist. Every frame is all of the picture.
void writeSheet(const TempFolder& folder, std::string_view name, const std::vector<std::string>& frameNames,
                const Image& image = solidImage(8, 8));

} // namespace nuvo
