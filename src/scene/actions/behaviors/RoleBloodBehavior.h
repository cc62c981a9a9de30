// Lets the numbers of one hit float up one after another.
#pragma once

#include "scene/actions/behaviors/BehaviorInfo.h"
#include "scene/objects/views/SceneBloodView.h"

namespace nuvo {

class BaseSceneObj;

class RoleBloodBehavior final : public Object {
public:
    /// The tick list keeps the queue until it is empty, whatever becomes of the target.
    static void start(BaseSceneObj& role, std::span<const HpChange> changes, BlowKind kind);

    RoleBloodBehavior(BaseSceneObj& role, std::vector<HpChange> changes, BlowKind kind);

private:
    void tick();

    Weak<BaseSceneObj> _role;
    /// Where the target stood when it was hit.
    Point _hitPosition;
    std::vector<HpChange> _changes;
    BlowKind _kind;
    std::size_t _shown = 0;
    /// Ticks until the next number.
    int _tickCount = 1;
};

} // namespace nuvo
