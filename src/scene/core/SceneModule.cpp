/*
 * Owns the parts of the scene and decides when they are built, emptied and taken down. `setup`
 * builds them once and ends in `configure`, which shows the loading panel, leaves the old map and
 * then either loads the map it was given or asks the server where the hero is. `leaveMap` is
 * shared by map changes, the clearing of all data and disposal. The parts reach each other through
 * this module, so the order of making and ending them matters.
 */
#include "scene/core/SceneModule.h"

#include "core/SourceCacheManager.h"
#include "data/records/GameData.h"
#include "scene/actions/shows/ArenaFightBehavior.h"
#include "scene/actions/shows/FireworkBehavior.h"
#include "scene/actions/shows/FlowerBehavior.h"
#include "scene/core/MapController.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/ScenePlayer.h"
#include "ui/ContainerManager.h"

namespace nuvo {

SceneModule::SceneModule(HudFactory makeHud)
    : _makeHud(std::move(makeHud))
{
}

SceneModule::~SceneModule() = default;

void SceneModule::setup(const std::any& data)
{
    // The record comes first because the message handlers bind to it. The main screen comes last
    // and finds everything else in place; without a factory it stays null.
    sceneInfo = makeOwned<SceneInfo>(*this);
    controllerList = makeOwned<ControllerList>(*this);
    message = makeOwned<SceneMessageSender>(*this);
    walkTester = makeOwned<WalkTester>(*this);
    attackTester = makeOwned<AttackTester>(*this);
    copyTester = std::make_unique<CopyTester>(*this);
    clearPathTester = std::make_unique<ClearPathTester>(*this);
    pickupTester = std::make_unique<PickupTester>();
    flyTester = std::make_unique<FlyTester>(*this);
    roleVisibleTester = std::make_unique<RoleVisibleTester>(*this);
    jumpTester = std::make_unique<JumpTester>(*this);
    if (_makeHud)
        hud = _makeHud(*this);

    bus().addEventListener<&SceneModule::clearAllDataHandler>(GlobalEventType::global_clearAllData, this);
    configure(data);
}

void SceneModule::configure(const std::any& data)
{
    // The pointer form of `any_cast` gives null for empty data or another type instead of
    // throwing. Null here means a sign-in.
    const auto* const entry = std::any_cast<MapEntry>(&data);

    globalManager.containerManager->changeScene();
    SceneController::showLoadingPanel();
    // This has to come before both branches below. It sets the current map for `resetScene`, and
    // it clears `hadSendChangeMap`, without which `gotoMap` could have its request held back.
    leaveMap(entry ? entry->map : nullptr);
    globalManager.sourceCacheManager->changeScene();

    if (entry) {
        controllerList->mapController->resetScene();
    } else {
        message->sendSceneData();
        controllerList->sceneController->gotoMap(SceneController::WHERE_THE_PLAYER_IS);
    }
}

bool SceneModule::isPlayerDrawn(ObjectId id)
{
    // A player without a view counts as not drawn.
    const ScenePlayer* const view = controllerList->playerController->getPlayer(id);
    return view && view->getFigureVisible();
}

void SceneModule::onDispose()
{
    // Views and behaviours reach for the rest as they end, so they go while all of it is still there.
    leaveMap(nullptr);
    hud.reset();
    flowerBehavior.reset();
    fireworkBehavior.reset();
    arenaFightBehavior.reset();
    shakeBehavior.dispose();
    attackTester.reset();
    walkTester.reset();
    // The handlers in here hold references to `sceneInfo`, so they must end before it does.
    message.reset();
    controllerList.reset();
    sceneInfo.reset();
}

void SceneModule::clearAllDataHandler()
{
    globalManager.containerManager->changeScene();
    globalData.gameData->clearAllData();
    leaveMap(nullptr);
    // `leaveMap` does not touch the waiting claims, so they are dropped here, before they can be
    // sent.
    message->clearDropQueue();
}

void SceneModule::leaveMap(const MapTemplateInfo* next)
{
    // Going from map 5 to map 8 leaves 5 as the previous id and 8 as the current one. With no next
    // map the current id becomes 0, and the path below becomes empty in the same way.
    globalData.preMapId = std::exchange(globalData.currentMapId, next ? next->mapId : 0);
    globalData.preMapPath =
        std::exchange(globalData.currentMapPath, next ? std::optional(next->mapPath) : std::nullopt);
    globalData.hadSendChangeMap = false;
    // The clearing is forced only when no map follows.
    controllerList->clear(/*force=*/!next);
    sceneInfo->clear();
}

} // namespace nuvo
