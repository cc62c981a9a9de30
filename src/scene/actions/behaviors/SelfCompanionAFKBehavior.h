// Has the own pet or partner cast its skills at the hero's target while the hero fights.
#pragma once

#include "base/Object.h"

namespace nuvo {

class RoleStateInfo;
class SceneModule;
struct CompanionTraits;

class SelfCompanionAFKBehavior final : public Object {
public:
    SelfCompanionAFKBehavior(const CompanionTraits& traits, SceneModule& sceneModule, RoleStateInfo& heroState);

private:
    /// Runs when the hero's server state or the selection changes, and only then.
    void check();
    void tick();

    const CompanionTraits& _traits;
    SceneModule& _module;
    Weak<RoleStateInfo> _heroState;
};

} // namespace nuvo
