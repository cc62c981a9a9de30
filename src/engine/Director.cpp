/*
 * Draws the running scene and routes the player's input. A touch is bound to one node when it
 * begins, and later phases go to that node until the touch ends or is cancelled. Nodes and key
 * owners are held weakly, so they may vanish between events.
 */
#include "engine/Director.h"

#include "engine/Canvas.h"

namespace nuvo {

Director::Director(Renderer& renderer, Size winSize)
    : _renderer(renderer)
    , _winSize(winSize)
{
}

void Director::drawScene()
{
    _renderer.beginFrame();
    if (_scene) {
        // A new canvas for each frame starts with the clip at the whole window.
        Canvas canvas(_renderer, _winSize);
        _scene->visit(canvas, {});
    }
    _renderer.endFrame();
}

void Director::handleTouch(Touch touch)
{
    if (touch.phase == TouchPhase::began) {
        // A node still holding the touch before must hear that it is over.
        handleTouch({TouchPhase::cancelled, touch.location});
        _touched = _scene ? _scene->findTouched({}, touch.location) : nullptr;
    }

    Node* const node = _touched.get();
    if (!node)
        return;

    if (touch.phase == TouchPhase::ended) {
        // A node that has left the screen since the touch began is not tapped.
        const Node* top = node;
        // Stops at the first hidden node or at the root, so a hidden branch or a detached one does
        // not reach the scene.
        while (top->_visible && top->_parent)
            top = top->_parent;
        const bool inside = node->_touchArea == TouchArea::everywhere || node->covers(node->toWorld(), touch.location);
        if (!inside || top != _scene.get())
            touch.phase = TouchPhase::cancelled;
    }
    // Let go before the call, since the node's handler may replace the scene or cause another
    // touch.
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled)
        _touched = nullptr;
    node->onTouch(touch);
}

void Director::addKeyListener(Object& owner, std::function<void(const KeyEvent&)> listener)
{
    _keyListeners.push_back({owner, std::move(listener)});
}

void Director::handleKey(const KeyEvent& event)
{
    _keyListeners.remove_if([](const KeyListener& listener) { return !listener.owner; });

    auto listener = _keyListeners.begin();
    // The count is taken beforehand, so listeners added by a callback wait for the next key. A
    // list keeps its iterators valid as it grows.
    for (std::size_t left = _keyListeners.size(); left > 0; --left, ++listener) {
        if (listener->owner)
            listener->callback(event);
    }
}

} // namespace nuvo
