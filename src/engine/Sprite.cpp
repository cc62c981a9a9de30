/*
 * Draws pictures on nodes: whole, mirrored, nine-sliced or cut off at a share of their width, and
 * plain rectangles. The node's size and the picture's may differ; drawFrame brings the two
 * together, either by stretching slices or by lining up anchor points. ImageView finds frames by
 * name, and LoadingBar passes its percentage on as the share.
 */
#include "engine/Sprite.h"

#include "base/Log.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"

#include <array>

namespace nuvo {

namespace {

/// The edges of the three slices along one axis, in the picture and on the node.
struct Slices {
    std::array<double, 4> from;
    std::array<double, 4> to;
};

// Caps keep their length unless they do not fit. A picture of 30 with its middle from 10 to 20
// gives node edges 0, 10, 90, 100 at length 100; at length 10 the caps are halved and the middle
// vanishes: 0, 5, 5, 10.
Slices slice(double pictureLength, double middleStart, double middleLength, double length)
{
    // The middle keeps at least one pixel, or there would be nothing to stretch.
    const double start = std::clamp(middleStart, 0.0, std::max(0.0, pictureLength - 1));
    const double end = std::min(start + std::max(middleLength, 1.0), pictureLength);
    const double caps = start + pictureLength - end;
    const double squeeze = caps > length ? length / caps : 1;
    return {{0, start, end, pictureLength}, {0, start * squeeze, length - (pictureLength - end) * squeeze, length}};
}

void drawSliced(Canvas& canvas, const Pen& pen, const SpriteFrame& frame, const Rect& insets, Size size)
{
    if (size.width <= 0 || size.height <= 0)
        return;

    const Slices columns = slice(frame.size.width, insets.x, insets.width, size.width);
    // Insets count from the top but rows from the bottom: in a picture 40 high, insets from 5 to
    // 25 start the middle row at 15.
    const Slices rows = slice(frame.size.height, frame.size.height - insets.maxY(), insets.height, size.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [row, column](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            canvas.draw(pen, frame, cell(columns.from, rows.from), cell(columns.to, rows.to));
        }
    }
}

} // namespace

Sprite::Sprite(const FrameHandle& frame)
{
    setAnchorPoint(Anchor::centre);
    setSpriteFrame(frame);
}

void Sprite::onDispose()
{
    // Lets go of this node's hold on the frame now, and not only when the node is freed.
    _frame.reset();
    Node::onDispose();
}

void Sprite::setSpriteFrame(const FrameHandle& frame)
{
    _frame = frame;
    // A nine-sliced node takes the frame's size only while it has none of its own.
    if (_frame && (!_capInsets || getSize() == Size{}))
        setSize(_frame->size);
}

void Sprite::draw(Canvas& canvas, const Pen& pen)
{
    if (_frame)
        drawFrame(canvas, pen, *_frame);
}

void Sprite::drawFrame(Canvas& canvas, const Pen& pen, const SpriteFrame& frame, double share) const
{
    const Size size = getSize();
    Pen own = pen;
    if (_flippedX) {
        // Local x now runs leftward from the right edge: 10 on a node 100 wide lands at 90.
        own.toWorld.origin = pen.toWorld.apply({size.width, 0});
        own.toWorld.xAxis = pen.toWorld.xAxis * -1;
    }
    if (_capInsets) {
        drawSliced(canvas, own, frame, *_capInsets, {size.width * share, size.height});
        return;
    }

    // The anchor point holds also when the node was given another size than the picture has.
    const Point anchor = getAnchorPoint();
    own.toWorld.origin =
        own.toWorld.apply({(size.width - frame.size.width) * anchor.x, (size.height - frame.size.height) * anchor.y});
    if (share < 1) {
        // Source and target are the same part, so the picture is cut and not squeezed.
        const Rect part{0, 0, std::round(frame.size.width * share), frame.size.height};
        canvas.draw(own, frame, part, part);
    } else {
        canvas.draw(own, frame);
    }
}

ImageView::ImageView(Engine& engine)
    : _engine(engine)
{
}

void ImageView::loadTexture(const std::string& name, TextureKind kind)
{
    setSpriteFrame(findFrame(name, kind));
}

FrameHandle ImageView::findFrame(const std::string& name, TextureKind kind) const
{
    if (name.empty())
        return nullptr;
    if (kind == TextureKind::file)
        return wholeFrame(_engine.textures.load(name));

    FrameHandle frame = _engine.spriteFrames.find(name);
    if (!frame)
        logLine("The frame ", name, " is in no loaded sheet");
    return frame;
}

void LoadingBar::setPercent(double percent)
{
    // Written so that NaN gives 0 too.
    _percent = percent > 0 ? std::min(percent, 100.0) : 0;
}

void LoadingBar::draw(Canvas& canvas, const Pen& pen)
{
    if (getSpriteFrame())
        drawFrame(canvas, pen, *getSpriteFrame(), _percent / 100);
}

void ColorLayer::draw(Canvas& canvas, const Pen& pen)
{
    canvas.fill(pen, {0, 0, getSize().width, getSize().height});
}

} // namespace nuvo
