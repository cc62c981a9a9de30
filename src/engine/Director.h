// Holds the running scene, draws it and hands it the player's input.
#pragma once

#include "engine/Node.h"

#include <list>

namespace nuvo {

class Renderer;

inline constexpr double DESIGN_HEIGHT = 640;

class Director {
public:
    Director(Renderer& renderer, Size winSize);

    /// In design pixels. It never changes.
    Size getWinSize() const { return _winSize; }

    /// Disposes the scene before.
    template <class T>
    T& runScene(Owned<T> scene)
    {
        T& running = *scene;
        _scene = std::move(scene);
        return running;
    }
    void endScene() { _scene.reset(); }
    Node* getRunningScene() const { return _scene.get(); }

    void drawScene();

    /// There is one touch at a time. The node that takes its beginning hears the rest.
    void handleTouch(Touch touch);

    /// Every listener hears every key, until its owner's end.
    void addKeyListener(Object& owner, std::function<void(const KeyEvent&)> listener);
    void handleKey(const KeyEvent& event);

private:
    struct KeyListener {
        Weak<Object> owner;
        std::function<void(const KeyEvent&)> callback;
    };

    Renderer& _renderer;
    Size _winSize;
    Owned<Node> _scene;
    Weak<Node> _touched;
    std::list<KeyListener> _keyListeners;
};

} // namespace nuvo
