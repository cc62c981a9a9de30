/*
 * Solid images and hand-assembled plist text let a test write a sheet whose description matches
 * its picture, with `writeSheet` joining the entries of `plistFrame` inside the frame of
 * `plistOf`.
 */
#include "support/Pictures.h"

#include "base/Text.h"

namespace nuvo {

Image solidImage(int width, int height, std::uint32_t color)
{
    // The last value tells whether the colour is opaque, from its top byte: 0xFFFFFFFF gives 0xFF
    // and true, 0x80FFFFFF gives 0x80 and false.
    return {width, height, std::vector(static_cast<std::size_t>(width * height), color), color >> 24 == 0xFF};
}

void writePng(const TempFolder& folder, std::string_view name, const Image& image)
{
    savePng(image, folder.file(name));
}

std::string plistFrame(std::string_view name, std::string_view frame, std::string_view sourceSize,
                       std::string_view offset, bool rotated)
{
    // The texts go in unescaped, so they must not hold characters that XML reserves, such as '<'
    // or '&'.
    return concat("<key>", name, "</key><dict><key>frame</key><string>", frame, "</string><key>offset</key><string>",
                  offset, "</string><key>rotated</key>", rotated ? "<true/>" : "<false/>",
                  "<key>sourceSize</key><string>", sourceSize, "</string></dict>\n");
}

std::string plistOf(std::string_view frames)
{
    return concat("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n",
                  frames, "</dict></dict></plist>\n");
}

void writeSheet(const TempFolder& folder, std::string_view name, const std::vector<std::string>& frameNames,
                const Image& image)
{
    // For a picture of 8 by 8 this is "{8,8}", and each frame becomes "{{0,0},{8,8}}".
    const std::string size = concat('{', image.width, ',', image.height, '}');
    std::string frames;
    for (const std::string& frameName : frameNames)
        frames += plistFrame(frameName, concat("{{0,0},", size, '}'), size);
    writePng(folder, concat(name, ".png"), image);
    folder.write(concat(name, ".plist"), plistOf(frames));
}

} // namespace nuvo
