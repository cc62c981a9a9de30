/*
 * Hands one view's combat events to the behaviours that play them; each keeps its own state, so a
 * shake can run during a jump or an attack.
 */
#include "scene/actions/behaviors/AttackBehaviorList.h"

#include "scene/objects/views/SceneAttackableRole.h"

namespace nuvo {

AttackBehaviorList::AttackBehaviorList(SceneAttackableRole& role, SceneModule& sceneModule)
    : _role(role)
    , _attack(role, sceneModule)
    , _behit(role, sceneModule)
    , _jump(role)
    , _roleShake(role)
{
}

void AttackBehaviorList::doBehavior(const BehaviorInfo& info)
{
    if (info.type == BehaviorType::attack)
        _attack.init(info);
    else if (info.type == BehaviorType::behit)
        _behit.init(info);
}

void AttackBehaviorList::doJump(Point target, JumpType type)
{
    // Drops the walk first, since the jump sets the position itself on every tick.
    _role.getRoleInfo().clearPath();
    _jump.init(target, type);
}

void AttackBehaviorList::onDispose()
{
    _attack.dispose();
    _behit.dispose();
    _jump.dispose();
    _roleShake.dispose();
}

} // namespace nuvo
