// Plays an attack on the attacker's view: the turn, the animation, the skill's effect and the screen shake.
#pragma once

#include "base/Object.h"
#include "scene/actions/behaviors/BehaviorInfo.h"

namespace nuvo {

class SceneAttackableRole;
class SceneModule;
struct SkillTemplateInfo;

class RoleAttackBehavior final : public Object {
public:
    RoleAttackBehavior(SceneAttackableRole& role, SceneModule& sceneModule);

    /// Drops what is left of an attack still playing. A skill without delays is played within this call.
    void init(const BehaviorInfo& info);

private:
    void tick();
    void windUp();
    void clear();

    SceneAttackableRole& _role;
    SceneModule& _module;
    BehaviorInfo _behaviorInfo;
    const SkillTemplateInfo* _skillTemplate = nullptr;
    int _tickCount = 0;
    // As they were at the first step.
    Point _attackPoint;
    std::optional<Point> _targetPoint;
};

} // namespace nuvo
