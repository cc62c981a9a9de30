#include "scene/actions/behaviors/RoleBloodBehavior.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/BaseSceneObj.h"
#include "ui/ContainerManager.h"

namespace nuvo {

void RoleBloodBehavior::start(BaseSceneObj& role, std::vector<HpChange> changes, BlowKind kind)
{
    ticks().adopt(makeOwned<RoleBloodBehavior>(role, std::move(changes), kind));
}

RoleBloodBehavior::RoleBloodBehavior(BaseSceneObj& role, std::vector<HpChange> changes, BlowKind kind)
    : _role(role)
    , _hitPosition(role.getScenePos())
    , _changes(std::move(changes))
    , _kind(kind)
{
    ticks().addTick<&RoleBloodBehavior::tick>(this);
}

void RoleBloodBehavior::tick()
{
    constexpr int TICKS_PER_NUMBER = 6;
    constexpr Point ABOVE_FEET{0, -80};

    if (--_tickCount > 0)
        return;
    if (_shown == _changes.size()) {
        dispose();
        return;
    }

    const HpChange& change = _changes[_shown++];
    Node& layer = globalManager.containerManager->effectContainer;
    SceneBloodView& number = layer.addChild(makeOwned<SceneBloodView>(change.dHp, change.result, _kind));
    number.move((_role ? _role->getScenePos() : _hitPosition) + ABOVE_FEET);
    number.play();
    _tickCount = TICKS_PER_NUMBER;
}

} // namespace nuvo
