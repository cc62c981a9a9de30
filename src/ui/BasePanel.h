// Pop-up panels, and the host that shows them.
#pragma once

#include "engine/Node.h"

namespace nuvo {

/// A panel built from a layout, in the middle of the screen. Taps on it go no further, and the layout's button
/// "btnClose", if it has one, hides it.
class BasePanel : public Node {
public:
    explicit BasePanel(const std::string& layout);

    /// Runs when the panel has come onto the screen: the place to add listeners.
    virtual void show() {}
    /// Closes the panel, which ends it.
    virtual void hide() { dispose(); }

protected:
    /// The layout's tree.
    Node& widget;
};

/// Shows one pop-up at a time. A tap beside it, or the escape key, closes it.
class UIClickContainer : public Node {
public:
    explicit UIClickContainer(Node& layer);

    /// Closes the pop-up before.
    template <class T>
    T& open(Owned<T> panel)
    {
        T& opened = *panel;
        host(std::move(panel));
        return opened;
    }
    void close();
    /// Null when none is open.
    BasePanel* getPanel() const { return _panel.get(); }

private:
    void host(Owned<BasePanel> panel);
    void keyHandler(const KeyEvent& event);

    Weak<BasePanel> _panel;
};

} // namespace nuvo
