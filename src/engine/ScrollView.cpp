/*
 * Turns drags into moves of an inner container, which is a member and so is attached rather than
 * owned by the tree.
 */
#include "engine/ScrollView.h"

namespace nuvo {

ScrollView::ScrollView(Size size)
{
    setSize(size);
    setClipping(true);
    setTouchEnabled(true);
    attach(_inner);
}

void ScrollView::onDispose()
{
    _inner.dispose();
    Node::onDispose();
}

void ScrollView::onTouch(const Touch& touch)
{
    const Point local = convertToNodeSpace(touch.location);
    if (touch.phase == TouchPhase::moved) {
        const Point wanted = _inner.getPosition() + local - _lastTouch;
        // With a view 300 wide and content 500 wide, x stays from -200 to 0; smaller content stays
        // at 0.
        _inner.setPosition(std::clamp(wanted.x, std::min(0.0, getSize().width - _inner.getSize().width), 0.0),
                           std::clamp(wanted.y, std::min(0.0, getSize().height - _inner.getSize().height), 0.0));
    }
    _lastTouch = local;
    Node::onTouch(touch);
}

} // namespace nuvo
