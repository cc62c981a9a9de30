// Holds the combat behaviours of one view, and routes its combat events to them.
#pragma once

#include "scene/actions/behaviors/RoleAttackBehavior.h"
#include "scene/actions/behaviors/RoleBehitBehavior.h"
#include "scene/actions/behaviors/RoleJumpBehavior.h"
#include "scene/actions/behaviors/RoleShakeBehavior.h"

namespace nuvo {

/// The view owns the list and so outlives every behaviour in it.
class AttackBehaviorList final : public Object {
public:
    AttackBehaviorList(SceneAttackableRole& role, SceneModule& sceneModule);

    /// Only attacks and hits play anything.
    void doBehavior(const BehaviorInfo& info);
    void doJump(Point target, JumpType type);
    void stopJump() { _jump.doComplete(); }
    void doRoleShake() { _roleShake.init(); }

private:
    void onDispose() override;

    SceneAttackableRole& _role;
    RoleAttackBehavior _attack;
    RoleBehitBehavior _behit;
    RoleJumpBehavior _jump;
    RoleShakeBehavior _roleShake;
};

} // namespace nuvo
