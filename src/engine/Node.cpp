/*
 * Keeps the tree of nodes, places them in the world and walks them for drawing and touches.
 * Removing a child only leaves a null gap in its parent's list, and a change of order only marks
 * that list untidy; tidyChildren later compacts, sorts and renumbers it in one go. What needs the
 * order, such as visit and findTouched, tidies first. Transforms are worked out anew on each walk
 * and not stored.
 */
#include "engine/Node.h"

#include "engine/Canvas.h"

#include <numbers>
#include <tuple>

namespace nuvo {

Node::~Node()
{
    unlink();
    removeAllChildren();
}

void Node::onDispose()
{
    // The parent's hold is let go last, which leaves this node to `freeDisposed`.
    const Owned<Node> hold = unlink();
    removeAllChildren();
    Object::onDispose();
}

void Node::attach(Node& child, int z)
{
    if (child._parent == this)
        child.setLocalZOrder(z);
    else
        insert(child, nullptr, z);
}

void Node::insert(Node& child, Owned<Node> owner, int z)
{
    // A node that its old parent owned keeps an owner when it moves: that hold goes to the new
    // parent, though attach passes none.
    if (Owned<Node> hold = child.unlink())
        owner = std::move(hold);
    if (isDisposed() || child.isDisposed())
        return;

    // A parent that is never drawn is never tidied otherwise.
    if (_gaps > _children.size() / 2)
        tidyChildren();
    // Arrival numbers only grow, so a child appended with at least the last one's z is in order
    // already.
    if (!_children.empty() && z < _children.back().z)
        _untidy = true;

    child._parent = this;
    child._indexInParent = _children.size();
    child._z = z;
    _children.push_back({&child, std::move(owner), z, _arrivals++});
}

Owned<Node> Node::unlink()
{
    Node* const parent = std::exchange(_parent, nullptr);
    if (!parent)
        return nullptr;

    Child& slot = parent->_children[_indexInParent];
    // The slot stays as a gap, so the siblings' stored indices remain right.
    slot.node = nullptr;
    ++parent->_gaps;
    return std::move(slot.owner);
}

void Node::removeFromParent()
{
    unlink();
}

void Node::removeAllChildren()
{
    // The end of one child may add or remove others, so nothing is held across it.
    while (!_children.empty()) {
        // Each child takes two passes: the first turns its slot into a gap, the next pops that
        // gap.
        if (Node* last = _children.back().node) {
            last->unlink();
        } else {
            _children.pop_back();
            --_gaps;
        }
    }
}

void Node::setLocalZOrder(int z)
{
    if (std::exchange(_z, z) == z || !_parent)
        return;
    // Sorting and drawing read the slot's copy of z, so both must change together.
    _parent->_children[_indexInParent].z = z;
    _parent->_untidy = true;
}

void Node::tidyChildren() const
{
    if (!_untidy && _gaps == 0)
        return;

    if (std::exchange(_gaps, 0) > 0)
        std::erase_if(_children, [](const Child& child) { return !child.node; });
    if (std::exchange(_untidy, false)) {
        // Arrival breaks ties, as std::sort is not stable. Slots of (z, arrival) (0, 0), (0, 1),
        // (-1, 2) end up as (-1, 2), (0, 0), (0, 1).
        std::sort(_children.begin(), _children.end(),
                  [](const Child& a, const Child& b) { return std::tie(a.z, a.arrival) < std::tie(b.z, b.arrival); });
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i].node->_indexInParent = i;
}

std::vector<Node*> Node::getChildren() const
{
    tidyChildren();
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const Child& child : _children)
        children.push_back(child.node);
    return children;
}

std::size_t Node::countNodes() const
{
    std::size_t count = 1;
    for (const Child& child : _children)
        count += child.node ? child.node->countNodes() : 0;
    return count;
}

Node* Node::findByName(std::string_view name) const
{
    tidyChildren();
    for (const Child& child : _children) {
        if (child.node->_name == name)
            return child.node;
    }
    // Depth first from here: a match deep under the first child wins over a direct child of the
    // second.
    for (const Child& child : _children) {
        if (Node* found = child.node->findByName(name))
            return found;
    }
    return nullptr;
}

void Node::setRotation(double degrees)
{
    _rotation = degrees;
    // Negative because angles grow counterclockwise while y points up: 90 degrees gives (0, -1).
    _heading = polar(-degrees * std::numbers::pi / 180, 1);
    // Quarter turns are exact, so that they stay on whole pixels.
    if (std::fmod(degrees, 90) == 0)
        _heading = {std::round(_heading.x), std::round(_heading.y)};
}

void Node::setOpacity(double opacity)
{
    _opacity = static_cast<std::uint8_t>(std::clamp(truncateToInt(opacity), 0, 255));
}

Transform Node::within(const Transform& parent) const
{
    Transform own{parent.apply(_position), parent.turn(_heading) * _scale.x,
                  parent.turn({-_heading.y, _heading.x}) * _scale.y};
    // Moves the origin so that the anchor point lands on the position. With size 100 by 50, a
    // centred anchor, scale 2 and position (300, 200) in an unturned root, it goes to (200, 150).
    own.origin = own.apply({-_anchor.x * _size.width, -_anchor.y * _size.height});
    return own;
}

Transform Node::toWorld() const
{
    return within(_parent ? _parent->toWorld() : Transform{});
}

bool Node::covers(const Transform& toWorld, Point location) const
{
    const auto local = toWorld.unapply(location);
    return local && Rect{0, 0, _size.width, _size.height}.contains(*local);
}

void Node::visit(Canvas& canvas, const Pen& parent)
{
    if (!_visible || _opacity == 0)
        return;

    const bool plain = _opacity == 255 && _color == Color{};
    const Pen pen{within(parent.toWorld), plain ? parent.paint : parent.paint * Paint{_color, _opacity}};
    if (_children.empty()) {
        draw(canvas, pen);
        return;
    }

    Rect outerClip;
    if (_clipping) {
        const Transform window = pen.toWorld.onto({0, 0, _size.width, _size.height});
        if (!canvas.shows(window))
            return;
        outerClip = canvas.clipTo(window.bounds());
    }

    tidyChildren();
    auto child = _children.begin();
    for (; child != _children.end() && child->z < 0; ++child)
        child->node->visit(canvas, pen);
    draw(canvas, pen);
    for (; child != _children.end(); ++child)
        child->node->visit(canvas, pen);

    if (_clipping)
        canvas.setClip(outerClip);
}

Node* Node::findTouched(const Transform& parent, Point location)
{
    const Transform toWorld = within(parent);
    if (!_visible || (_clipping && !covers(toWorld, location)))
        return nullptr;

    const bool willing =
        _touchArea == TouchArea::everywhere || (_touchArea == TouchArea::bounds && covers(toWorld, location));
    tidyChildren();
    // Goes from front to back. Children below z 0 are behind this node, so a willing node takes
    // the touch before them; an unwilling one still asks them.
    for (auto child = _children.rbegin(); child != _children.rend() && !(willing && child->z < 0); ++child) {
        if (Node* touched = child->node->findTouched(toWorld, location))
            return touched;
    }
    return willing ? this : nullptr;
}

void Node::onTouch(const Touch& touch)
{
    // A copy, because the listener may replace itself.
    if (const TouchListener listener = _touchListener)
        listener(touch);
}

} // namespace nuvo
