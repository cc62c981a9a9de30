/*
 * Files the drops on the ground, announces their coming and going, and finds the nearest one that
 * may be picked up.
 */
#include "scene/objects/records/SceneDropList.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneServices.h"

namespace nuvo {

bool SceneDropInfo::canPick() const
{
    // A reserved drop of player 7 is refused to player 8, unless its type is seenByOwnerOnly, for
    // which the owner is not compared.
    return localPickEnable
           && (stateType != DropState::reserved || type == DropType::seenByOwnerOnly || isOwnId(ownerId));
}

void SceneDropList::addDrop(Owned<SceneDropInfo> item)
{
    if (!find(item->getObjId()) && checkRoom())
        dispatchEvent(GlobalEventType::sceneInfo_addDrop, file(std::move(item)));
}

void SceneDropList::removeDrop(ObjectId id)
{
    if (SceneDropInfo* const item = find(id)) {
        // Announced while the drop is still listed, so listeners can look it up by id. Taking it
        // first would leave the reference without an owner.
        dispatchEvent(GlobalEventType::sceneInfo_removeDrop, *item);
        take(id);
    }
}

void SceneDropList::removeOutBrostItem(const BrostRange& range)
{
    for (const ObjectId id : idsOutside(range))
        removeDrop(id);
}

SceneDropInfo* SceneDropList::getNearlyCanPickItem(Point point) const
{
    constexpr double SEARCH_DISTANCE = 100'000;
    return nearest(point, SEARCH_DISTANCE, [this](const SceneDropInfo& item) { return _services.canPickup(item); });
}

} // namespace nuvo
