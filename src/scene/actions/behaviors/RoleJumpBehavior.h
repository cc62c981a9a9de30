// Carries a character in a straight line to a point over a fixed number of ticks: a leap, a dash, a knock-back.
#pragma once

#include "base/Object.h"
#include "scene/actions/behaviors/BehaviorInfo.h"

namespace nuvo {

class SceneAttackableRole;

class RoleJumpBehavior final : public Object {
public:
    explicit RoleJumpBehavior(SceneAttackableRole& role)
        : _role(role)
    {
    }

    void init(Point target, JumpType type);
    /// Ends a jump under way on its end point, and on the ground.
    void doComplete();

private:
    void onDispose() override { stop(); }
    void tick();
    void stop();

    SceneAttackableRole& _role;
    JumpType _jumpType = JumpType::none;
    Point _target;
    Point _position;
    Point _step;
    int _currentFrame = 0;
    double _totalYOffset = 0;
};

} // namespace nuvo
