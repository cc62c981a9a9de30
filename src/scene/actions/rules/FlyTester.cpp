/*
 * Brings the hero to a place by flight or by a jump to another map. The `flyTo` methods look up a
 * row in the tables and hand its place to `doFly`, which walks if the place is near. What should
 * happen on arrival is kept in `flyCallback`, since a flight or jump is only requested here.
 */
#include "scene/actions/rules/FlyTester.h"

#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

void FlyTester::doFly(int mapId, Point target, Action arrived)
{
    constexpr double WALKING_DISTANCE = 600;

    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero)
        return;

    // On the same map a target 599 away is walked to and one 600 away is flown to. The walk needs
    // no permission to fly, so it also works inside dungeons.
    if (mapId == globalData.currentMapId && getPointDistance(hero->getPosition(), target) < WALKING_DISTANCE) {
        // A callback left from an earlier flight must not run after this walk.
        globalData.selfPlayerInfo->flyCallback = nullptr;
        _module.walkTester->doWalk(mapId, target, 0, std::move(arrived));
    } else if (canFly(mapId, target, /*showTip=*/true)) {
        // The callback is replaced only once the flight is allowed, so a refused one leaves the
        // earlier callback in place.
        globalData.selfPlayerInfo->flyCallback = std::move(arrived);
        _module.attackTester->stopAFK();
        _module.clearPathTester->stopMoving();
        _module.message->sendFly(mapId, target);
    }
}

bool FlyTester::canFly(int mapId, Point target, bool showTip) const
{
    if (!_module.sceneInfo->getSelfPlayer())
        return false;
    // The target cell can be tested only if that map's file has been loaded; otherwise the request
    // goes out without this test.
    const SceneMapInfo* const map = _module.sceneInfo->sceneMapList.getMap(mapId);
    if (globalData.copyInfo->isInCopy() || !MapTemplateList::canFly(globalData.currentMapId)
        || (map && !map->isCanWalk(target)))
        return refuse("scene.flyTips1", showTip);
    return true;
}

void FlyTester::flyToNpc(int npcId)
{
    if (const NpcTemplateInfo* npc = tables().npcTemplateList.getNpc(npcId))
        doFly(npc->mapId, npc->rndPoints, _module.walkTester->openNpcPanel(npcId));
}

void FlyTester::flyToGate(int gateId)
{
    if (const GateTemplateInfo* gate = tables().gateTemplateList.getGate(gateId))
        doFly(gate->mapId, gate->pos);
}

void FlyTester::flyToMonster(int templateId)
{
    if (const MonsterTemplateInfo* row = tables().monsterTemplateList.getMonster(templateId))
        doFly(row->sceneId, row->rndPoints, _module.walkTester->startAutoFight());
}

void FlyTester::flyToCollect(int templateId)
{
    // The weak binding lets the action outlive the walk tester without calling into a dead object.
    if (const CollectTemplateInfo* row = tables().collectTemplateList.getCollect(templateId))
        doFly(row->mapId, row->randomPoint,
              bindWeak(_module.walkTester.get(), &WalkTester::walkToNearestCollect, templateId));
}

void FlyTester::doJumpMap(int mapId, MapJump jump)
{
    // A jump to the current map does nothing unless forced, and `jump.check` decides whether the
    // dungeon and map rules are asked at all.
    if (!_module.sceneInfo->getSelfPlayer() || (mapId == globalData.currentMapId && !jump.force)
        || (jump.check && !canJumpMap()))
        return;

    // An empty `arrived` also clears what an earlier flight left behind.
    globalData.selfPlayerInfo->flyCallback = std::move(jump.arrived);
    _module.attackTester->stopAFK();
    if (jump.stop)
        _module.clearPathTester->stopMoving();
    _module.message->sendJumpMap(mapId);
}

bool FlyTester::canJumpMap() const
{
    if (!_module.sceneInfo->getSelfPlayer())
        return false;
    if (globalData.copyInfo->isInCopy())
        return refuse("scene.flyTips2");
    return MapTemplateList::canFly(globalData.currentMapId) || refuse("scene.flyTips3");
}

} // namespace nuvo
