/*
 * Keeps the companions on the map and spaces out the announcement of those that belong to other
 * players. An update changes a listed record in place or builds a new one, which is then filed.
 * The own hero's companions are announced at once, the others wait in a queue that the tick
 * empties bit by bit, once their owners are shown. The escort car takes the same path under a
 * fixed id.
 */
#include "scene/objects/records/SceneCompanionList.h"

#include "base/Log.h"
#include "base/Random.h"
#include "data/records/EscortBeautyInfo.h"
#include "scene/objects/records/CompanionTraits.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneInfo.h"

namespace nuvo {

SceneCompanionList::SceneCompanionList(SceneInfo& sceneInfo, const CompanionTraits& companionTraits)
    : traits(companionTraits)
    , _sceneInfo(sceneInfo)
{
    ticks().addTick<&SceneCompanionList::tick>(this);
}

void SceneCompanionList::updateCompanion(ScenePlayerInfo& owner, int templateId)
{
    constexpr double SPREAD = 120;
    if (templateId > 0)
        updateOrAdd(owner.getObjId(), owner, templateId, SPREAD);
    else
        removeCompanion(owner.getObjId());
}

void SceneCompanionList::removeCompanion(ObjectId id)
{
    // The list hands over ownership here, so the record outlives the queue entry, the selection
    // and the event, and is gone only when this block ends.
    if (const auto info = take(id)) {
        _waitList.remove(*info);
        _sceneInfo.deselect(*info);
        dispatchEvent(traits.removeEvent, *info);
    }
}

void SceneCompanionList::clear()
{
    // Emptied before the list, since the queue refers to records that the list owns.
    _waitList.clear();
    SceneObjList::clear();
}

void SceneCompanionList::updateOrAdd(ObjectId id, ScenePlayerInfo& owner, int templateId, double spread)
{
    const CompanionTemplateInfo* const row = traits.table(tables()).getTemplate(templateId);
    if (!row) {
        logLine("Skipped the companion of player ", owner.getObjId(), ": its table has no row ", templateId);
        return;
    }
    // A listed companion keeps its record and its place: only the row and the one it follows
    // change, and no second add event goes out.
    if (SceneCompanionInfo* const known = find(id)) {
        known->setTemplate(*row);
        known->setFollower(owner);
        return;
    }

    auto info = makeOwned<SceneCompanionInfo>(_sceneInfo.services, traits, id, owner.getObjId(), *row);
    Random& random = *globalManager.random;
    // With a spread of 120 and an owner at (1000, 500), x falls between 880 and 1120 and y between
    // 380 and 620.
    info->setScenePos(owner.getPosition() + Point{random.between(-spread, spread), random.between(-spread, spread)});
    info->speed = owner.speed;
    info->setFollower(owner);
    addCompanion(std::move(info));
}

void SceneCompanionList::addCompanion(Owned<SceneCompanionInfo> info)
{
    // Leaving here destroys the record, as nobody else owns it yet.
    if (!traits.isShow(currentCopyId()) || !checkRoom())
        return;
    SceneCompanionInfo& added = file(std::move(info));
    // Asks for the owner, not the record's id: the escort car has an id of its own but belongs to
    // the hero, so it skips the queue too.
    if (isOwnId(added.ownerId))
        dispatchEvent(traits.addEvent, added);
    else
        _waitList.push(added);
}

void SceneCompanionList::tick()
{
    const auto ownerIsShown = [this](const SceneCompanionInfo& info) {
        const ScenePlayerInfo* const owner = _sceneInfo.scenePlayerList.getPlayer(info.ownerId);
        return owner && !owner->inWaiting;
    };
    // At most one record leaves per release, and one whose owner is missing or still waiting stays
    // queued.
    if (SceneCompanionInfo* const info = _waitList.step() ? _waitList.takeFirst(ownerIsShown) : nullptr)
        dispatchEvent(traits.addEvent, *info);
}

ScenePetList::ScenePetList(SceneInfo& sceneInfo)
    : SceneCompanionList(sceneInfo, PET_TRAITS)
{
    globalData.escortBeautyInfo->addEventListener<&ScenePetList::escortUpdateHandler>(
        GlobalEventType::update_escort_beauty, this);
}

void ScenePetList::escortUpdateHandler()
{
    // Without a hero nothing is made, and the car has to wait for a later call.
    constexpr double SPREAD = 80;
    if (globalData.escortBeautyInfo->isFinish)
        removeCompanion(ESCORT_ID);
    else if (SelfScenePlayerInfo* const hero = _sceneInfo.getSelfPlayer())
        updateOrAdd(ESCORT_ID, *hero, PetTemplateList::ESCORT_CAR, SPREAD);
}

} // namespace nuvo
