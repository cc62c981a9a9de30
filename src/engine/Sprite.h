// Nodes that show a picture. All but `ColorLayer` are anchored at their centre.
#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"

namespace nuvo {

class Engine;

/// Shows a frame at the frame's own size, whatever size the node is given afterwards.
class Sprite : public Node {
public:
    explicit Sprite(const FrameHandle& frame = nullptr);

    const FrameHandle& getSpriteFrame() const { return _frame; }
    /// The node takes the frame's untrimmed size, unless it is nine-sliced. Null shows nothing.
    void setSpriteFrame(const FrameHandle& frame);
    /// Shows all of a texture.
    void setTexture(TexturePtr texture) { setSpriteFrame(wholeFrame(std::move(texture))); }

    /// Mirrors the picture within the node's bounds, and leaves the children as they are.
    void setFlippedX(bool flipped) { _flippedX = flipped; }

    /// Makes it a nine-slice image, which fills the size that it is given. `insets` is the part of the picture that
    /// stretches, from its top-left corner.
    void setCapInsets(const Rect& insets) { _capInsets = insets; }

protected:
    void onDispose() override;
    void draw(Canvas& canvas, const Pen& pen) override;
    /// Draws a frame in the way of this node's own, up to a share of its width.
    void drawFrame(Canvas& canvas, const Pen& pen, const SpriteFrame& frame, double share = 1) const;

private:
    FrameHandle _frame;
    bool _flippedX = false;
    std::optional<Rect> _capInsets;
};

enum class TextureKind { file = 0, frame = 1 };

/// A sprite that finds its picture by name.
class ImageView : public Sprite {
public:
    explicit ImageView(Engine& engine);

    /// A file that is not in the texture cache is read now. What cannot be found is logged and shows nothing.
    void loadTexture(const std::string& name, TextureKind kind = TextureKind::file);

protected:
    FrameHandle findFrame(const std::string& name, TextureKind kind) const;

    Engine& _engine;
};

/// Shows its picture from the left edge up to a share of its width.
class LoadingBar : public ImageView {
public:
    using ImageView::ImageView;

    double getPercent() const { return _percent; }
    /// Clamped to 0 to 100.
    void setPercent(double percent);

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    double _percent = 0;
};

/// An upright rectangle of the node's size and colour.
class ColorLayer : public Node {
protected:
    void draw(Canvas& canvas, const Pen& pen) override;
};

} // namespace nuvo
