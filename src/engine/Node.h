// The tree of things on the screen. y points upward, and a child is placed from its parent's bottom-left corner.
#pragma once

#include "base/Color.h"
#include "base/Object.h"
#include "engine/Input.h"
#include "engine/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace nuvo {

class Canvas;
struct Pen;

/// Anchor points, as shares of a node's size.
namespace Anchor {
inline constexpr Point centre{0.5, 0.5};
inline constexpr Point topLeft{0, 1};
inline constexpr Point topCentre{0.5, 1};
inline constexpr Point topRight{1, 1};
inline constexpr Point centreLeft{0, 0.5};
inline constexpr Point centreRight{1, 0.5};
inline constexpr Point bottomLeft{0, 0};
inline constexpr Point bottomRight{1, 0};
inline constexpr Point bottomCentre{0.5, 0};
} // namespace Anchor

enum class TouchArea { none, bounds, everywhere };

/// A plain node draws nothing, has no size and is anchored at its bottom-left corner. Disposing a node takes it off its
/// parent, disposes the children that it owns and detaches the others. The tree may be changed from any callback.
class Node : public Object {
public:
    using TouchListener = std::function<void(const Touch&)>;

    Node() = default;
    ~Node() override;

    /// Shows and owns a child. Below z order 0 it is behind this node; equal orders keep the order of adding.
    template <class T>
    T& addChild(Owned<T> child, int z = 0)
    {
        T& added = *child;
        insert(added, std::move(child), z);
        return added;
    }
    /// Shows a node that somebody else owns, taking it from where it was. A node that is here already only takes `z`.
    void attach(Node& child, int z = 0);
    /// Detaches an attached node. A node that its parent owns has nowhere to go, and is disposed.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return _parent; }
    /// A snapshot, from back to front.
    std::vector<Node*> getChildren() const;
    std::size_t getChildrenCount() const { return _children.size() - _gaps; }
    /// This node and all below it.
    std::size_t countNodes() const;

    /// The first node of that name below this one, direct children first. Null when there is none or it is no `T`.
    template <class T = Node>
    T* findChild(std::string_view name) const
    {
        return dynamic_cast<T*>(findByName(name));
    }
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    int getLocalZOrder() const { return _z; }
    /// Takes constant time: siblings are sorted once, when they are next needed in order.
    void setLocalZOrder(int z);

    Point getPosition() const { return _position; }
    void setPosition(Point position) { _position = position; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void setPositionX(double x) { _position.x = x; }
    void setPositionY(double y) { _position.y = y; }

    /// The point of the node that stands at its position, and that it is scaled and turned about.
    Point getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Point anchor) { _anchor = anchor; }

    /// Before scaling.
    Size getSize() const { return _size; }
    void setSize(Size size) { _size = size; }

    /// A negative scale mirrors.
    double getScaleX() const { return _scale.x; }
    double getScaleY() const { return _scale.y; }
    void setScale(double scale) { _scale = {scale, scale}; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }

    /// Clockwise, in degrees.
    double getRotation() const { return _rotation; }
    void setRotation(double degrees);

    /// 0 to 255; other values are clamped. Opacity and colour multiply those of everything below the node.
    int getOpacity() const { return _opacity; }
    void setOpacity(double opacity);
    Color getColor() const { return _color; }
    void setColor(Color color) { _color = color; }

    /// An invisible node and its children are not drawn and take no touches.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    Point convertToWorldSpace(Point local) const { return toWorld().apply(local); }
    Point convertToNodeSpace(Point world) const { return toWorld().unapply(world).value_or(Point{}); }

    /// The topmost node whose area holds a touch takes it, with or without a listener, and nothing behind hears of it.
    void setTouchArea(TouchArea area) { _touchArea = area; }
    void setTouchEnabled(bool enabled) { _touchArea = enabled ? TouchArea::bounds : TouchArea::none; }
    bool isTouchEnabled() const { return _touchArea != TouchArea::none; }
    /// Hears every phase of the touches that the node takes. Setting it does not enable touches.
    void setTouchListener(TouchListener listener) { _touchListener = std::move(listener); }

protected:
    void onDispose() override;

    /// Draws the node's own picture between (0, 0) and its size. It must not change the tree.
    virtual void draw(Canvas&, const Pen&) {}
    /// Calls the listener.
    virtual void onTouch(const Touch& touch);

    /// Whether children are cut off at this node's bounds, for the eye and for touches.
    void setClipping(bool clipping) { _clipping = clipping; }

private:
    friend class Director;

    struct Child {
        /// Null for the gap that a removed child leaves until the next tidying.
        Node* node;
        Owned<Node> owner;
        int z;
        std::uint64_t arrival;
    };

    void insert(Node& child, Owned<Node> owner, int z);
    /// Takes this node off its parent, and answers the parent's hold on it.
    Owned<Node> unlink();
    void tidyChildren() const;
    Node* findByName(std::string_view name) const;

    Transform within(const Transform& parent) const;
    Transform toWorld() const;
    bool covers(const Transform& toWorld, Point location) const;
    void visit(Canvas& canvas, const Pen& parent);
    Node* findTouched(const Transform& parent, Point location);

    Point _position;
    Point _anchor;
    Size _size;
    Point _scale{1, 1};
    /// Where the rotation takes (1, 0).
    Point _heading{1, 0};
    Color _color;
    std::uint8_t _opacity = 255;
    bool _visible = true;
    bool _clipping = false;
    mutable bool _untidy = false;
    TouchArea _touchArea = TouchArea::none;
    int _z = 0;
    mutable std::vector<Child> _children;

    mutable std::size_t _gaps = 0;
    std::uint64_t _arrivals = 0;
    Node* _parent = nullptr;
    std::size_t _indexInParent = 0;
    double _rotation = 0;
    std::string _name;
    TouchListener _touchListener;
};

} // namespace nuvo
