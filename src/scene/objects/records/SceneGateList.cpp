/*
 * Fills the list of portals from the gate table once the data of the current map is ready, and
 * announces each one as it is filed. A flag keeps a second announcement of the same map from
 * filling it again, until a real change of map resets it.
 */
#include "scene/objects/records/SceneGateList.h"

#include "scene/actions/map/SceneMapList.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

SceneGateInfo::SceneGateInfo(const GateTemplateInfo& row)
    : SceneObjInfo(row.templateId)
    , _template(row)
{
    setScenePos(row.pos);
}

SceneGateList::SceneGateList(SceneMapList& maps)
{
    maps.addEventListener<&SceneGateList::mapDataComplete>(GlobalEventType::sceneInfo_mapData, this);
}

void SceneGateList::removeGate(ObjectId id)
{
    if (const auto gate = take(id))
        dispatchEvent(GlobalEventType::sceneInfo_removeGate, *gate);
}

void SceneGateList::clear()
{
    // The flag stays set along with the gates, so they are not built a second time.
    if (isSameMapAgain())
        return;
    _dataComplete = false;
    SceneObjList::clear();
}

SceneGateInfo* SceneGateList::getNearlyGate(Point point) const
{
    constexpr double REACH = 150;
    return nearest(point, REACH, [](const SceneGateInfo&) { return true; });
}

void SceneGateList::mapDataComplete(int mapPath)
{
    // The path is compared first, so data that arrives for another map does not use up the flag.
    if (mapPath != globalData.currentMapPath || std::exchange(_dataComplete, true))
        return;
    for (const GateTemplateInfo* row : tables().gateTemplateList.getGateByScene(globalData.currentMapId))
        addGate(*row);
}

void SceneGateList::addGate(const GateTemplateInfo& row)
{
    removeGate(row.templateId); // Of two rows with one id the later counts.
    dispatchEvent(GlobalEventType::sceneInfo_addGate, file(makeOwned<SceneGateInfo>(row)));
}

} // namespace nuvo
