/*
 * Collects named frames, lays them out on shelves and writes one picture together with a property
 * list that tells where each frame lies. Frames are only stored when added; the layout happens in
 * write, since it depends on the sizes of all of them. arrange sorts the frames and fills in their
 * places, so it has to run before the stamping and listing.
 */
#include "sandbox/art/Sheet.h"

#include "base/Text.h"

namespace nuvo::sandbox {

namespace {

/// Each frame's edge is repeated around it, so that smoothing never reads a neighbour.
constexpr double BLEED = 1;

Size sizeOf(const Canvas& picture)
{
    return {static_cast<double>(picture.width()), static_cast<double>(picture.height())};
}

std::string pairText(double first, double second)
{
    return concat('{', first, ',', second, '}');
}

} // namespace

void Sheet::add(std::string name, Canvas picture)
{
    // Measured before the picture is moved from.
    const Size size = sizeOf(picture);
    _frames.push_back({std::move(name), std::move(picture), size});
}

void Sheet::addTrimmed(std::string name, const Canvas& picture)
{
    const Size size = sizeOf(picture);
    const Rect part = picture.paintedBounds();
    // How far the middle of the kept part lies from the middle of the whole frame, with y upward.
    // In a frame of 100 by 80, a part at (10, 20) of 40 by 30 gives (-20, 5).
    const Point offset = {part.x + (part.width - size.width) / 2, (size.height - part.height) / 2 - part.y};
    _frames.push_back({std::move(name), picture.cropped(part), size, offset});
}

Size Sheet::arrange()
{
    // With the tallest first, a shelf is never higher than its first frame. Frames of equal height
    // stay in the order in which they were added.
    std::ranges::stable_sort(_frames, std::greater(), [](const Frame& frame) { return frame.picture.height(); });
    double area = 0;
    for (const Frame& frame : _frames)
        area += (frame.picture.width() + 2 * BLEED) * (frame.picture.height() + 2 * BLEED);
    const double shelfWidth = std::sqrt(area) * 1.2;

    Size size;
    Point next;
    for (Frame& frame : _frames) {
        const double width = frame.picture.width() + 2 * BLEED;
        // A new shelf starts below everything placed so far. A frame wider than a shelf still gets
        // its place, and the sheet widens to hold it.
        if (next.x + width > shelfWidth)
            next = {0, size.height};
        frame.place = next + Point{BLEED, BLEED};
        next.x += width;
        size = {std::max(size.width, next.x), std::max(size.height, next.y + frame.picture.height() + 2 * BLEED)};
    }
    return size;
}

void Sheet::write(Output& out, std::string_view path)
{
    const Size size = arrange();
    Canvas sheet(static_cast<int>(size.width), static_cast<int>(size.height));
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const auto& [name, picture, sourceSize, offset, place] : _frames) {
        sheet.stamp(picture, place, BLEED);
        list += concat("<key>", name, "</key><dict><key>frame</key><string>{", pairText(place.x, place.y), ',',
                       pairText(picture.width(), picture.height()), "}</string><key>offset</key><string>",
                       pairText(offset.x, offset.y), "</string><key>rotated</key><false/><key>sourceSize</key><string>",
                       pairText(sourceSize.width, sourceSize.height), "</string></dict>\n");
    }
    out.write(concat(path, ".png"), sheet.toPng());
    out.write(concat(path, ".plist"), list + "</dict></dict></plist>\n");
}

} // namespace nuvo::sandbox
