// The direction keys, standing in for a phone's joystick.
#pragma once

#include "engine/Input.h"

namespace nuvo {

class KeyJoystick {
public:
    /// Other keys are ignored.
    void keyHandler(const KeyEvent& event);
    /// Writes `touchWalkValue`, and announces `scene_controllPadReset` when the stick is let go. It is called every
    /// frame, so that keys which stay down steer again after a reconnect, or after a time of not being `enabled`.
    void update(bool enabled);

private:
    bool _left = false;
    bool _right = false;
    bool _up = false;
    bool _down = false;
    bool _isSteering = false;
};

} // namespace nuvo
