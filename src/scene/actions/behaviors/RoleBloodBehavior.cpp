/*
 * Turns the damage list of one hit into number views on the effect layer, one per interval. The
 * queue disposes of itself, so whoever starts it has nothing to release.
 */
#include "scene/actions/behaviors/RoleBloodBehavior.h"

#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/BaseSceneObj.h"
#include "ui/ContainerManager.h"

namespace nuvo {

void RoleBloodBehavior::start(BaseSceneObj& role, std::span<const HpChange> changes, BlowKind kind)
{
    // They take three seconds to show. A reply has room for the numbers of an hour.
    constexpr std::size_t MAX_NUMBERS = 30;

    changes = changes.first(std::min(changes.size(), MAX_NUMBERS));
    // Copies the changes, because the caller's event may be overwritten by the next hit while
    // numbers are still waiting.
    ticks().adopt(makeOwned<RoleBloodBehavior>(role, std::vector(changes.begin(), changes.end()), kind));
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

    // The count starts at 1, so three numbers appear on ticks 1, 7 and 13, and tick 19 ends the
    // queue.
    if (--_tickCount > 0)
        return;
    Node& layer = globalManager.containerManager->effectContainer;
    // A full layer drops the remaining numbers instead of delaying them.
    if (_shown == _changes.size() || !EffectCreator::hasRoom(layer)) {
        dispose();
        return;
    }

    const HpChange& change = _changes[_shown++];
    SceneBloodView& number = layer.addChild(makeOwned<SceneBloodView>(change.dHp, change.result, _kind));
    number.move((_role ? _role->getScenePos() : _hitPosition) + ABOVE_FEET);
    number.play();
    _tickCount = TICKS_PER_NUMBER;
}

} // namespace nuvo
