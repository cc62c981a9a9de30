/*
 * Builds the NPCs of the current map from the table when its data is ready, then releases them to
 * their views through a queue. Task events on the bus keep their marks up to date: a submitted
 * task refreshes them all, the other two events touch a single NPC.
 */
#include "scene/objects/records/SceneNpcList.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneInfo.h"

namespace nuvo {

SceneNpcList::SceneNpcList(SceneInfo& sceneInfo)
    : _sceneInfo(sceneInfo)
{
    using namespace GlobalEventType;
    sceneInfo.sceneMapList.addEventListener<&SceneNpcList::mapDataComplete>(sceneInfo_mapData, this);
    bus().addEventListener<&SceneNpcList::fleshNpcState>(playerInfo_taskSubmit, this);
    bus().addEventListener<&SceneNpcList::setNpcToSubmitState>(playerInfo_canSubmit, this);
    bus().addEventListener<&SceneNpcList::updateANpcState>(playerInfo_taskAccept, this);
    ticks().addTick<&SceneNpcList::update>(this);
}

void SceneNpcList::removeNpc(ObjectId id)
{
    if (const auto npc = take(id)) {
        // The record is out of the list but still owned here, so the queue, the selection and the
        // listeners can let go of it.
        _waitList.remove(*npc);
        _sceneInfo.deselect(*npc);
        dispatchEvent(GlobalEventType::sceneInfo_removeNpc, *npc);
    }
}

void SceneNpcList::clear()
{
    // On the same map the records, the queue and the flag all stay, so NPCs still waiting are
    // released later as usual.
    if (isSameMapAgain())
        return;
    _dataComplete = false;
    _waitList.clear();
    SceneObjList::clear();
}

SceneNpcInfo* SceneNpcList::getNearlyNpc(Point point) const
{
    constexpr double SEARCH_DISTANCE = 10'000'000;
    return nearest(point, SEARCH_DISTANCE, [](const SceneNpcInfo&) { return true; });
}

void SceneNpcList::mapDataComplete(int mapPath)
{
    // Only data of the current map sets the flag, and only its first arrival fills the list.
    if (mapPath != globalData.currentMapPath || std::exchange(_dataComplete, true))
        return;
    for (const NpcTemplateInfo* row : tables().npcTemplateList.getNpcByScene(globalData.currentMapId))
        addNpc(*row);
    // Runs once all are filed and covers those still queued, so their marks are right before their
    // views are made.
    fleshNpcState();
}

void SceneNpcList::addNpc(const NpcTemplateInfo& row)
{
    removeNpc(row.templateId); // Of two rows with one id the later counts.
    _waitList.push(file(makeOwned<SceneNpcInfo>(row)));
}

void SceneNpcList::update()
{
    // The queue's pace is counted even without a hero, but nothing is released until there is one.
    if (!_waitList.step() || !_sceneInfo.getSelfPlayer())
        return;
    if (SceneNpcInfo* const npc = _waitList.takeFirst())
        dispatchEvent(GlobalEventType::sceneInfo_addNpc, *npc);
}

void SceneNpcList::fleshNpcState()
{
    for (const auto& [id, npc] : records())
        npc->fleshState();
}

void SceneNpcList::setNpcToSubmitState(int npcId)
{
    // The task's NPC may stand on another map, in which case there is nothing to mark.
    if (SceneNpcInfo* const npc = find(npcId))
        npc->setToSubmitState();
}

void SceneNpcList::updateANpcState(int npcId)
{
    if (SceneNpcInfo* const npc = find(npcId))
        npc->fleshState();
}

} // namespace nuvo
