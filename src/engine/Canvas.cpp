/*
 * Maps areas from a node's space to the screen and passes on to the renderer what touches the
 * clip. Sprite frames take a further step, which finds their pixels in a texture where they may be
 * stored trimmed and turned. The clip is in screen space; `clipTo` narrows it, and its caller
 * hands the answer back to `setClip` to undo that.
 */
#include "engine/Canvas.h"

#include "engine/SpriteFrameCache.h"

namespace nuvo {

namespace {

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 give x = 20 and a width of 0.
Rect intersection(const Rect& a, const Rect& b)
{
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::max(0.0, std::min(a.maxX(), b.maxX()) - x), std::max(0.0, std::min(a.maxY(), b.maxY()) - y)};
}

Rect trimmedArea(const SpriteFrame& frame)
{
    return {frame.corner.x, frame.corner.y, static_cast<double>(frame.rect.width),
            static_cast<double>(frame.rect.height)};
}

} // namespace

Canvas::Canvas(Renderer& renderer, Size size)
    : _renderer(renderer)
    , _clip{0, 0, size.width, size.height}
{
}

void Canvas::draw(const Pen& pen, const Texture& texture, const PixelRect& part, const Rect& area)
{
    const Transform place = pen.toWorld.onto(area);
    if (shows(place))
        _renderer.draw(texture, part, place, pen.paint);
}

void Canvas::draw(const Pen& pen, const SpriteFrame& frame)
{
    drawStored(pen, frame, {0, 0, frame.rect.width, frame.rect.height}, trimmedArea(frame));
}

void Canvas::draw(const Pen& pen, const SpriteFrame& frame, const Rect& part, const Rect& area)
{
    const Rect trimmed = trimmedArea(frame);
    const Rect kept = intersection(part, trimmed);
    // `part` is measured upwards from the bottom, pixel rows downwards from the top. A trimmed
    // picture that reaches up to 60 and a kept part that reaches up to 40 start at row 20.
    const PixelRect pixels{floorToInt(kept.x - trimmed.x), floorToInt(trimmed.maxY() - kept.maxY()),
                           floorToInt(kept.width), floorToInt(kept.height)};
    if (pixels.width <= 0 || pixels.height <= 0)
        return;

    // The area shrinks along with the part, at the same scale: 100 units stretched over 200, with
    // the first 10 trimmed away, begin 20 further in. The return above also keeps an empty part
    // from dividing by zero.
    const double scaleX = area.width / part.width;
    const double scaleY = area.height / part.height;
    drawStored(pen, frame, pixels,
               {area.x + (kept.x - part.x) * scaleX, area.y + (kept.y - part.y) * scaleY, kept.width * scaleX,
                kept.height * scaleY});
}

/// `part` is measured from the top-left corner of the trimmed picture as it is shown.
void Canvas::drawStored(const Pen& pen, const SpriteFrame& frame, const PixelRect& part, const Rect& area)
{
    const Transform place = pen.toWorld.onto(area);
    if (!shows(place))
        return;

    const PixelRect& whole = frame.rect;
    if (frame.rotated) {
        // The picture is stored turned clockwise, so its top is on the right. With a frame 20 high
        // at the texture's corner, the part {5, 2, 10, 4} lies at x = 20 - 2 - 4 = 14, y = 5, and
        // is 4 wide and 10 high.
        const PixelRect stored{whole.x + whole.height - part.y - part.height, whole.y + part.x, part.height,
                               part.width};
        // Turns it back: the stored picture's x axis runs up the area and its y axis runs left,
        // from the bottom-right corner.
        _renderer.draw(*frame.texture, stored, {place.origin + place.xAxis, place.yAxis, place.xAxis * -1}, pen.paint);
    } else {
        _renderer.draw(*frame.texture, {whole.x + part.x, whole.y + part.y, part.width, part.height}, place, pen.paint);
    }
}

void Canvas::fill(const Pen& pen, const Rect& area)
{
    const Transform place = pen.toWorld.onto(area);
    if (shows(place))
        _renderer.fill(intersection(place.bounds(), _clip), pen.paint);
}

Rect Canvas::clipTo(const Rect& screenArea)
{
    const Rect before = _clip;
    // Cutting with the clip before means that nested clips can only shrink.
    setClip(intersection(before, screenArea));
    return before;
}

void Canvas::setClip(const Rect& screenArea)
{
    _clip = screenArea;
    _renderer.setClip(_clip);
}

} // namespace nuvo
