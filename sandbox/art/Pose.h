// One moment of a figure's movement. Figures face right and are painted around the point between their feet.
#pragma once

#include "sandbox/art/Canvas.h"

namespace nuvo::sandbox {

enum class Action { stand, walk, attack, fall, sit, ride };

struct Pose {
    Action action = Action::stand;
    /// From 0 up to 1 over the action.
    double phase = 0;
    /// Seen from behind.
    bool back = false;

    bool isMounted() const { return action == Action::sit || action == Action::ride; }
    bool isMoving() const { return action == Action::walk || action == Action::ride; }
    /// Swings between -1 and 1 once over the action.
    double wave(double lag = 0) const { return std::sin((phase - lag) * TURN); }
};

using FigurePainter = std::function<void(Canvas&, const Pose&)>;

/// A shining eye, or a closed one on a figure that has fallen.
inline void eye(Canvas& c, const Pose& pose, Point centre, double size, Ink iris = 0x7A4A34)
{
    const auto place = c.at(centre, size);
    if (pose.action == Action::fall) {
        c.stroke("M-3 0 Q0 3 3 0", SOOT, 1.3);
        return;
    }
    c.fill(ellipse({}, 2.6, 3.6), SOOT, iris);
    c.stroke("M-3.2 -2.4 Q0 -4.6 3.2 -2.6", SOOT, 1.3);
    c.fill(disc({-0.6, -1.3}, 1.1), WHITE);
}

} // namespace nuvo::sandbox
