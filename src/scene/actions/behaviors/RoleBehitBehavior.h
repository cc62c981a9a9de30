// Plays a hit on the target's view: its reaction, the hit effect, the numbers, the knock-back and the screen shake.
#pragma once

#include "base/Object.h"
#include "scene/actions/behaviors/BehaviorInfo.h"

namespace nuvo {

class SceneAttackableRole;
class SceneModule;
struct SkillTemplateInfo;

class RoleBehitBehavior final : public Object {
public:
    RoleBehitBehavior(SceneAttackableRole& role, SceneModule& sceneModule);

    /// The first step comes on the next tick, when the target's new hit points have been written. A reaction that this
    /// cuts short plays all its steps now, even those that it has played before.
    void init(const BehaviorInfo& info);

private:
    void tick();
    /// Takes the steps that are due, or all of them.
    void takeSteps(bool all);
    void react();
    void flyOff();
    void sufferHit();
    void showEffect() const;
    void showNumbers() const;
    void clear();
    int getMaxCount() const;

    SceneAttackableRole& _role;
    SceneModule& _module;
    BehaviorInfo _behaviorInfo;
    /// Null while no reaction runs.
    const SkillTemplateInfo* _skillTemplate = nullptr;
    int _tickCount = 0;
};

} // namespace nuvo
