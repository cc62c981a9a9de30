/*
 * Turns a wish to walk into one path that is sent and handed to the hero's record. The walkTo
 * methods look up a goal and pair it with a completion action. doWalk then chooses between a walk
 * on this map, done by getAStarPath and follow, and walkToOtherMap, which stores the whole route
 * but starts only its first step. The tap state is set before doWalk, so swallowsTap judges a tap
 * by the latest wish. The completion actions built here bind weakly, so they do nothing once their
 * object has gone.
 */
#include "scene/actions/rules/WalkTester.h"

#include "data/records/EscortBeautyInfo.h"
#include "data/records/GoodsInfoList.h"
#include "scene/actions/map/AStar.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

/// Nearer than this, two points are the same place.
constexpr double SAME_PLACE = 2;
// Measured in a straight line to the end of the path, not along it.
constexpr double MOUNTING_DISTANCE = 600;

// How far short of its goal a walk stops.
constexpr double NPC_DISTANCE = 100;
constexpr double COLLECT_DISTANCE = 60;
constexpr double ROUTE_DISTANCE = 10;

/// The one entry of a route that is a map jump.
constexpr int MAP_JUMP = 0;

} // namespace

// No way found becomes an empty path, which follow ignores, so the hero then keeps what it was
// doing.
Path WalkTester::getAStarPath(Point start, Point end, double stopDistance) const
{
    Path path = globalManager.astar->findPath(start, end, stopDistance).value_or(Path{});
    cutPathEnd(path, stopDistance);
    return path;
}

// With a last leg from (0, 0) to (300, 0) and a distance of 100, the end moves to (200, 0). Were
// the leg only 80 long, its end would be dropped and the walk would finish at (0, 0), 80 short of
// the goal. A path of one point is left alone, so it never becomes empty here.
void WalkTester::cutPathEnd(Path& path, double distance) const
{
    if (distance <= 0 || path.size() < 2)
        return;

    const Point before = path[path.size() - 2];
    if (getPointDistance(before, path.back()) <= distance) {
        path.pop_back();
        return;
    }
    const Point pulled = path.back() - polar(getRadian(before, path.back()), distance);
    // If the pulled point is blocked, the path keeps its full length rather than ending on ground
    // the hero cannot stand on.
    if (const SceneMapInfo* map = _module.sceneInfo->getCurrentMap(); map && map->isCanWalk(pulled))
        path.back() = pulled;
}

bool WalkTester::canWalk() const
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    return hero && hero->isCanMove();
}

// Stricter than walking: the escort must also be finished.
bool WalkTester::canFly() const
{
    return canWalk() && globalData.escortBeautyInfo->isFinish;
}

void WalkTester::doWalk(int mapId, Point target, double stopDistance, Action complete, bool force)
{
    SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero || hero->stateInfo.isJumping || (!force && !hero->isCanMove()))
        return;
    // A new walk ends gathering at once, even if no path is found afterwards. This is why
    // walkToCollect sets the id only on arrival.
    hero->setCollectId(NO_COLLECT);

    const Point position = hero->getPosition();
    if (mapId != globalData.currentMapId)
        walkToOtherMap(mapId, target, stopDistance, std::move(complete));
    else if (getPointDistance(position, target) < SAME_PLACE)
        hero->setPath({position}, std::move(complete));
    else
        follow(getAStarPath(position, target, stopDistance), std::move(complete));
}

void WalkTester::walkToPoint(int mapId, Point point, Action complete, bool guided)
{
    _module.attackTester->stopAFK();
    setDoubleClickCancel(guided);
    doWalk(mapId, point, 0, std::move(complete));
}

void WalkTester::walkToNpc(int npcId, bool guided)
{
    const NpcTemplateInfo* const npc = tables().npcTemplateList.getNpc(npcId);
    if (!npc)
        return;
    _module.attackTester->stopAFK();
    setDoubleClickCancel(guided);
    doWalk(npc->mapId, {static_cast<double>(npc->sceneX), static_cast<double>(npc->sceneY)}, NPC_DISTANCE,
           openNpcPanel(npcId));
}

void WalkTester::walkToGate(int gateId, bool guided)
{
    if (const GateTemplateInfo* gate = tables().gateTemplateList.getGate(gateId))
        walkToPoint(gate->mapId, gate->pos, enterGate(gateId), guided);
}

void WalkTester::walkToCollect(SceneCollectInfo& collect)
{
    SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero || !collect.canCollect(*hero, /*showTip=*/true))
        return;
    _module.attackTester->stopAFK();
    setDoubleClickCancel(false);
    // The object may vanish during the walk, so it is held weakly and looked at again on arrival.
    // Setting the id earlier would be useless, because doWalk clears it.
    doWalk(globalData.currentMapId, collect.getPosition(), COLLECT_DISTANCE,
           bindWeak(hero, [target = Weak(collect)](SelfScenePlayerInfo& gatherer) {
               if (target)
                   gatherer.setCollectId(target->getObjId());
           }));
}

// Works in two steps, because only the collectables of the present scene can be searched: first to
// the point from the table, perhaps on another map, then to the nearest one around the hero.
void WalkTester::walkToCollectTemplate(int templateId, bool guided)
{
    const CollectTemplateInfo* const row = tables().collectTemplateList.getCollect(templateId);
    if (!row)
        return;
    setDoubleClickCancel(guided);
    doWalk(row->mapId, row->randomPoint, 0, bindWeak(this, &WalkTester::walkToNearestCollect, templateId));
}

void WalkTester::walkToNearestCollect(int templateId)
{
    const SceneInfo& scene = *_module.sceneInfo;
    const SelfScenePlayerInfo* const hero = scene.getSelfPlayer();
    if (auto* nearest =
            hero ? scene.sceneCollectList.getNearlyCollectByTemplateId(templateId, hero->getPosition()) : nullptr)
        walkToCollect(*nearest);
}

// The index moves on only upon arrival, after the given action has run. A walk that is interrupted
// therefore leaves the same point as the next one.
void WalkTester::walkToNextPointAFK(Action complete)
{
    const auto next = _module.sceneInfo->afkInfo.getNextPathPoint();
    if (!next)
        return;
    setDoubleClickCancel(false);
    doWalk(globalData.currentMapId, *next, ROUTE_DISTANCE,
           bindWeak(_module.sceneInfo.get(), [complete = std::move(complete)](SceneInfo& scene) {
               complete();
               scene.afkInfo.setIndexAdd();
           }));
}

void WalkTester::walkToMonsterTemplate(int templateId, bool guided)
{
    if (const MonsterTemplateInfo* row = tables().monsterTemplateList.getMonster(templateId))
        walkToPoint(row->sceneId, row->rndPoints, startAutoFight(), guided);
}

void WalkTester::walkToDrop(SceneDropInfo& drop, Action complete)
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero || !_module.pickupTester->canPickup(drop, /*showTip=*/true))
        return;

    // Shared by both branches below. The drop may be gone when the hero arrives, and then the
    // given action does not run either. If doDrop declines for lack of room, the action still
    // runs.
    const Action claim = bindWeak(this, [target = Weak(drop), complete = std::move(complete)](WalkTester& self) {
        if (!target)
            return;
        self.doDrop(*target);
        if (complete)
            complete();
    });
    if (getPointDistance(hero->getPosition(), drop.getPosition()) <= pickupRadius) {
        claim();
    } else {
        setDoubleClickCancel(false);
        doWalk(globalData.currentMapId, drop.getPosition(), pickupRadius, claim);
    }
}

void WalkTester::doDrop(SceneDropInfo& drop)
{
    // Asked again although canPickup has asked, since the bag may have filled up during the walk.
    if (!globalData.goodsInfoList->getHasPos(drop.getTemplate().bagType, 1))
        return;
    // Makes canPickup refuse this drop from now on, so a second claim is not sent while the first
    // is pending.
    drop.localPickEnable = false;
    _module.message->sendGetDrop(drop.getObjId());
}

// During a guided walk the first tap raises the count from 0 to 1 and is swallowed; the second
// finds 1 and passes through. Taps pass at once when the hero stands still or the walk is not
// guided.
bool WalkTester::swallowsTap()
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero || !hero->isWalking || !_doubleClickCancel || _clickCount > 0)
        return false;
    ++_clickCount;
    return true;
}

Action WalkTester::openNpcPanel(int npcId)
{
    return bindWeak(globalManager.containerManager, &ContainerManager::showNpcPanel, npcId);
}

Action WalkTester::startAutoFight()
{
    return bindWeak(_module.attackTester.get(), &AttackTester::startAFK);
}

// The count starts anew with each wish, so every guided walk gets its own warning tap.
void WalkTester::setDoubleClickCancel(bool value)
{
    _doubleClickCancel = value;
    _clickCount = 0;
}

// Expects that doWalk has checked the hero. A teleport is preferred where both the hero and the
// map allow it; otherwise the way leads through gates.
void WalkTester::walkToOtherMap(int mapId, Point target, double stopDistance, Action complete)
{
    // The route is kept in the player's own record, which outlasts the map. Each map entry takes it a step further.
    SelfPlayerInfo& player = *globalData.selfPlayerInfo;
    if (canFly() && MapTemplateList::canFly(mapId)) {
        // The route is stored before the jump is asked for, so that it is there when the map is
        // entered. The jump leaves its stop option off, as a stop would forget this route.
        player.setScenePath({MAP_JUMP}, target, std::move(complete), stopDistance);
        _module.flyTester->doJumpMap(mapId, {.check = true});
        return;
    }

    const GateTemplateList& gates = tables().gateTemplateList;
    const auto route = gates.find(globalData.currentMapId, mapId);
    // Without a connection nothing is stored, and an earlier route stays as it was.
    if (!route || route->empty())
        return;
    player.setScenePath(*route, target, std::move(complete), stopDistance);
    const GateTemplateInfo& gate = *gates.getGate(route->front());
    // Only the walk to the first gate starts here. The final target, stop distance and completion
    // wait in the stored route.
    follow(getAStarPath(_module.sceneInfo->getSelfPlayer()->getPosition(), gate.pos), enterGate(gate.templateId));
}

// Both callers run after doWalk has found a hero, so it is not checked again.
void WalkTester::follow(Path path, Action complete)
{
    if (path.empty())
        return;

    SelfScenePlayerInfo& hero = *_module.sceneInfo->getSelfPlayer();
    const double distance = getPointDistance(hero.getPosition(), path.back());
    if (distance < SAME_PLACE) {
        // A repeated wish for the same end sends nothing and leaves the running path in place,
        // which keeps quick taps on one spot from restarting the walk.
        hero.setPath({hero.getPosition()}, std::move(complete));
    } else if (getPointDistance(hero.pathTarget, path.back()) >= SAME_PLACE) {
        if (distance > MOUNTING_DISTANCE)
            _module.sceneInfo->scenePlayerList.doRider(true);
        // Must come before setPath, which takes the path over by move and would leave nothing to
        // send.
        _module.message->sendWalk(path);
        hero.setPath(std::move(path), std::move(complete));
    }
}

Action WalkTester::enterGate(int gateId)
{
    return bindWeak(_module.controllerList->sceneController.get(), &SceneController::gotoMap, gateId);
}

} // namespace nuvo
