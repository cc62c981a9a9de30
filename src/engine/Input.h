// Touches and keys.
#pragma once

#include "base/Geometry.h"

namespace nuvo {

/// A touch ends with `ended` when it is lifted inside the node that took it, and with `cancelled` otherwise.
enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    /// On the screen, in design pixels, y upward.
    Point location;
};

/// The four directions stand for the arrows and for W, A, S and D.
enum class Key { left, right, up, down, space, escape, digit };

/// Holding a key does not repeat it. Every press is followed by its release, also when the window loses the focus.
struct KeyEvent {
    Key key = Key::space;
    bool pressed = true;
    /// 0 to 9, for `Key::digit`.
    int digit = 0;
};

} // namespace nuvo
