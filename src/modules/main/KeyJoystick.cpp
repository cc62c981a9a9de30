/*
 * Remembers which direction keys are down and turns them into a walking angle on each update while
 * it is enabled. The release is announced once, on the update in which steering ends.
 */
#include "modules/main/KeyJoystick.h"

#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

void KeyJoystick::keyHandler(const KeyEvent& event)
{
    switch (event.key) {
    case Key::left: _left = event.pressed; break;
    case Key::right: _right = event.pressed; break;
    case Key::up: _up = event.pressed; break;
    case Key::down: _down = event.pressed; break;
    default: break;
    }
}

void KeyJoystick::update(bool enabled)
{
    // Opposite keys cancel out: left and right together do not steer, and with up added the hero
    // goes straight up.
    const bool wasSteering = std::exchange(_isSteering, enabled && (_left != _right || _up != _down));
    if (_isSteering) {
        // In radians, counted from the right towards up: right alone gives 0, up alone half of pi.
        globalData.touchWalkValue = std::atan2(_up - _down, _right - _left);
    } else if (wasSteering) {
        globalData.touchWalkValue = TOUCH_WALK_RELEASED;
        bus().dispatchEvent(GlobalEventType::scene_controllPadReset);
    }
}

} // namespace nuvo
