/*
 * Creates the scene's controllers, passes them shared commands such as clearing and judging
 * visibility, and turns global events into calls on the module's testers. The handlers hold no
 * state: they unpack the event and hand it to the walk, fly, attack or path tester. Choosing a
 * skill is the one longer piece of logic, as it may also choose a target and start the attack.
 * Controllers are made in the order of their declaration and released in the reverse order.
 */
#include "scene/core/ControllerList.h"

#include "scene/core/MapController.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneCollect.h"
#include "scene/objects/views/SceneCompanion.h"
#include "scene/objects/views/SceneDrop.h"
#include "scene/objects/views/SceneGate.h"
#include "scene/objects/views/SceneMonster.h"
#include "scene/objects/views/SceneNpc.h"
#include "scene/objects/views/SelfScenePlayer.h"
#include "ui/ContainerManager.h"

namespace nuvo {

// Pets and partners share one controller class and differ only in the list they are given. The
// controllers are built before _module is set, so they take the module from the parameter.
ControllerList::ControllerList(SceneModule& sceneModule)
    : sceneController(makeOwned<SceneController>(sceneModule))
    , mapController(makeOwned<MapController>(sceneModule))
    , playerController(makeOwned<ScenePlayerController>(sceneModule))
    , monsterController(makeOwned<SceneMonsterController>(sceneModule))
    , npcController(makeOwned<SceneNpcController>(sceneModule))
    , gateController(makeOwned<SceneGateController>(sceneModule))
    , dropController(makeOwned<SceneDropController>(sceneModule))
    , collectController(makeOwned<SceneCollectController>(sceneModule))
    , petController(makeOwned<SceneCompanionController>(sceneModule, sceneModule.sceneInfo->scenePetList))
    , partnerController(makeOwned<SceneCompanionController>(sceneModule, sceneModule.sceneInfo->scenePartnerList))
    , _module(sceneModule)
{
    using namespace GlobalEventType;
    // The event and its handler must agree on the argument: a place for points, a template target
    // for the walks to an npc, monster or collectable, a map id for jumps and a flag for hanging
    // up.
    bus().addEventListener<&ControllerList::walkToPointHandler>(trigger_walkToPoint, this);
    bus().addEventListener<&ControllerList::walkToNpcHandler>(trigger_walkToNpc, this);
    bus().addEventListener<&ControllerList::walkToMonsterHandler>(trigger_walkToMonster, this);
    bus().addEventListener<&ControllerList::walkToCollectHandler>(trigger_walkToCollect, this);
    bus().addEventListener<&ControllerList::flyToPointHandler>(trigger_flyToPoint, this);
    bus().addEventListener<&ControllerList::jumpToMapHandler>(trigger_jumpToMap, this);
    bus().addEventListener<&ControllerList::hangUpHandler>(trigger_hangUp, this);
    bus().addEventListener<&ControllerList::stopAfkHandler>(scene_stopAfk, this);
    bus().addEventListener<&ControllerList::stopMovingHandler>(trigger_stopMoving, this);
}

// The header only declares the controller classes, so the destructor is defined here, where their
// full types are known.
ControllerList::~ControllerList() = default;

void ControllerList::clear(bool force)
{
    // Only the map takes the flag; the other controllers are emptied in the same way either way.
    // The sceneController is not part of this.
    mapController->clear(force);
    playerController->clear();
    monsterController->clear();
    npcController->clear();
    gateController->clear();
    dropController->clear();
    collectController->clear();
    petController->clear();
    partnerController->clear();
}

void ControllerList::updateAllVisibles()
{
    playerController->updateVisible();
    monsterController->updateVisible();
    npcController->updateVisible();
    gateController->updateVisible();
    dropController->updateVisible();
    collectController->updateVisible();
    // The flag is inverted: the npc talk layer shows whenever no arena movie is playing.
    globalManager.containerManager->updateNpcTalkVisible(!_module.sceneInfo->playArenaMovie);
}

SceneAttackableRole* ControllerList::getAttackableRole(SceneObjType kind, ObjectId id) const
{
    // Kinds that cannot be attacked, such as drops or gates, give null, so a caller has to test
    // the result.
    switch (kind) {
    case SceneObjType::player: return playerController->getPlayer(id);
    case SceneObjType::monster: return monsterController->getMonster(id);
    case SceneObjType::pet:
    case SceneObjType::partner: return getCompanionController(kind).getView(id);
    default: return nullptr;
    }
}

SceneCompanionController& ControllerList::getCompanionController(SceneObjType kind) const
{
    // Any kind other than pet leads to the partners, so callers must have sorted out the other
    // kinds before, as getAttackableRole does.
    return kind == SceneObjType::pet ? *petController : *partnerController;
}

void ControllerList::selectSkill(SkillItemInfo& skill)
{
    SceneInfo& scene = *_module.sceneInfo;
    const SelfScenePlayerInfo* const hero = scene.getSelfPlayer();
    if (!hero)
        return;

    // The skill is stored before the target is looked at, and it stays chosen even when no target
    // is found.
    scene.setCurrentSkill(skill);
    const SceneObjInfo* const target = scene.getCurrentSelectObjInfo();
    // A skill cast on the hero needs no target. For the others, a present target that can be
    // attacked is kept, and a new one is sought only when there is none or it is unfit.
    if (!skill.skillTemplate.isToSelf() && !(target && _module.attackTester->targetCanBeAttack(*target))) {
        // The current copy decides which side is searched: players or monsters, never both. When
        // nobody suitable is near, the old selection stays as it was.
        const bool players = CopyTemplateList::skillAutoSekectPlayer(currentCopyId());
        if (SceneObjInfo* nearest =
                scene.getNearlySelectable(hero->getPosition(), {.player = players, .monster = !players}))
            scene.setCurrentSelectObjInfo(nearest);
    }
    // While the hero is in afk mode the choice is only stored, and no separate attack is started
    // on top of it.
    if (!hero->stateInfo.getAfk())
        _module.attackTester->startAttack();
}

// Releases in reverse order of creation, so the scene and map controllers outlast the controllers
// of the views.
void ControllerList::onDispose()
{
    partnerController.reset();
    petController.reset();
    collectController.reset();
    dropController.reset();
    gateController.reset();
    npcController.reset();
    monsterController.reset();
    playerController.reset();
    mapController.reset();
    sceneController.reset();
}

void ControllerList::walkToPointHandler(const TriggerPlace& place)
{
    _module.walkTester->walkToPoint(place.mapId, place.point, {}, place.doubleClickCancel);
}

void ControllerList::walkToNpcHandler(const TriggerTarget& npc)
{
    // Npcs, monsters and collectables are named by template here, not by the id of one object in
    // the scene.
    _module.walkTester->walkToNpc(npc.templateId, npc.doubleClickCancel);
}

void ControllerList::walkToMonsterHandler(const TriggerTarget& monster)
{
    _module.walkTester->walkToMonsterTemplate(monster.templateId, monster.doubleClickCancel);
}

void ControllerList::walkToCollectHandler(const TriggerTarget& collect)
{
    _module.walkTester->walkToCollectTemplate(collect.templateId, collect.doubleClickCancel);
}

void ControllerList::flyToPointHandler(const TriggerPlace& place)
{
    // Unlike a walk, a flight does not use the place's doubleClickCancel.
    _module.flyTester->doFly(place.mapId, place.point);
}

void ControllerList::jumpToMapHandler(int mapId)
{
    // The way home works in the main city too.
    _module.flyTester->doJumpMap(mapId, {.check = true, .stop = true, .force = mapId == MapTemplateList::CITY_MAPID});
}

void ControllerList::hangUpHandler(bool start)
{
    if (start)
        _module.attackTester->startAFK();
    else
        _module.attackTester->stopAFK();
}

void ControllerList::stopAfkHandler()
{
    // Has the same effect as hanging up with false, but comes from an event without an argument.
    _module.attackTester->stopAFK();
}

void ControllerList::stopMovingHandler()
{
    // Stopping goes through the path tester, while the walks above are started by the walk tester.
    _module.clearPathTester->stopMoving();
}

} // namespace nuvo
