/*
 * Brings the map and the hero together and then keeps the view up to date. Map data and hero info
 * may arrive in either order; each raises its own flag, and the tick and the taps wait for both.
 * The tick resumes a waiting journey, draws the camera's move and, now and then, drops what is far
 * from the hero. A touch becomes either a swipe for the mount or a tap, which picks an object or
 * sets a walk. Clearing lowers both flags, so the next entry starts from the beginning.
 */
#include "scene/core/MapController.h"

#include "core/SoundManager.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneGate.h"
#include "scene/objects/views/SceneNpc.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

// A small move of the hero within this zone need not move the camera, which is why jumpToHero sets
// the focus twice.
constexpr Size DEAD_ZONE{100, 80};
/// The camera looks at the hero's chest rather than its feet.
constexpr Point FOCUS_OFFSET{0, -70};
/// What the map's data and the hero each add to the loading veil's bar.
constexpr double STEP_PERCENT = 5;
// The surroundings are checked on each fifth tick that runs with both flags up.
constexpr int TICKS_PER_PRUNING = 5;
// A touch that rises or falls by exactly 100 still counts as a tap.
constexpr double SWIPE_LENGTH = 100;

ContainerManager& layers()
{
    return *globalManager.containerManager;
}

/// The tile list ticks after the object layer, so it has to join the tick list before that is made.
LibMapList& started(LibMapList& mapList)
{
    mapList.init();
    return mapList;
}

} // namespace

MapController::MapController(SceneModule& sceneModule)
    : _module(sceneModule)
    , _mapEnter(sceneModule)
    , _mapList(layers().mapContainer, bindWeak(this, &MapController::mapLoadComplete))
    , _viewport({}, {}, DEAD_ZONE, {globalData.GAME_WIDTH, globalData.GAME_HEIGHT})
    , _viewController(started(_mapList), _viewport)
    , _soController(layers().sceneObjContainer)
{
    SceneInfo& scene = *sceneModule.sceneInfo;
    // These two events are the halves of an entry: one brings the map's data, the other the hero.
    scene.sceneMapList.addEventListener<&MapController::mapDataComplete>(GlobalEventType::sceneInfo_mapData, this);
    scene.scenePlayerList.addEventListener<&MapController::setSelfComplete>(GlobalEventType::sceneInfo_selfInfo, this);
    ticks().addTick<&MapController::tick>(this);
    layers().mapContainer.setTouchListener(bindWeak(this, &MapController::touchHandler));
}

void MapController::resetScene()
{
    // The clearing has to come before the load: done afterwards, it could lower the flag that the
    // new map's data has just raised.
    clear(false);
    _module.sceneInfo->sceneMapList.loadData(globalData.currentMapId);
}

void MapController::setFocus()
{
    // Without a hero nothing happens, so this may be called before the hero's info is there.
    if (const SelfScenePlayerInfo* hero = _module.sceneInfo->getSelfPlayer()) {
        _viewport.setFocusPoint(hero->getPosition() + FOCUS_OFFSET);
        _renderDue = true;
    }
}

void MapController::clear(bool force)
{
    _mapList.clear(force);
    _mapEnter.reset();
    // With both flags down, the tick and the taps do nothing until the data of the next map and
    // the hero have come.
    _mapReady = _selfReady = false;
}

void MapController::onDispose()
{
    _mapList.dispose();
    _soController.dispose();
}

void MapController::mapDataComplete(int mapPath)
{
    // The path is compared first, so data for another map does not raise the flag. A second
    // message for the current map finds the flag up and stops here.
    if (mapPath != globalData.currentMapPath || std::exchange(_mapReady, true))
        return;

    const SceneMapList& maps = _module.sceneInfo->sceneMapList;
    layers().addSourceProgress(STEP_PERCENT);
    // The bounds and the tiles are set up before the camera jumps, so that the jump works with the
    // size of the new map.
    _viewport.setMaxRect({0, 0, static_cast<double>(maps.getMapWidth()), static_cast<double>(maps.getMapHeight())});
    _mapList.loadAllMaps();
    // Does nothing when the hero is not there yet; setSelfComplete then makes the jump.
    jumpToHero();
    _module.message->sendRoundInfo();
    globalManager.soundManager->updateAndPlayCurrentMusic();
}

void MapController::setSelfComplete()
{
    layers().addSourceProgress(STEP_PERCENT);
    _selfReady = true;
    jumpToHero();
}

void MapController::mapLoadComplete()
{
    // The countdown may be that of a map which was left before it ran out.
    if (_mapReady)
        _mapEnter.mapInitComplete();
}

void MapController::jumpToHero()
{
    // The dead zone follows the view, so the second call is the one that arrives.
    setFocus();
    setFocus();
}

void MapController::tick()
{
    if (!_mapReady || !_selfReady)
        return;

    // Tried on every tick, because a journey may still be waiting for the hero.
    _mapEnter.continueJourney();
    // However often the focus was set since the last tick, the view is updated once.
    if (std::exchange(_renderDue, false))
        _viewController.update();
    _frameCount = (_frameCount + 1) % TICKS_PER_PRUNING;
    if (_frameCount == 0)
        updateSurroundings();
}

void MapController::updateSurroundings()
{
    SceneInfo& scene = *_module.sceneInfo;
    const SelfScenePlayerInfo* const hero = scene.getSelfPlayer();
    // In the middle of a jump the surroundings are left alone until a later check finds the hero
    // on the ground.
    if (!hero || hero->stateInfo.isJumping)
        return;

    const SceneMapInfo& map = *scene.getCurrentMap();
    const int column = BrostRange::columnOf(hero->getPosition());
    const int row = BrostRange::rowOf(hero->getPosition());
    // Keeps a block of up to three by three grid cells: column 7 keeps 6 to 8, while column 0
    // keeps only 0 and 1.
    const BrostRange near{std::max(column - 1, 0), std::min(column + 1, map.maxServerGridCountX), std::max(row - 1, 0),
                          std::min(row + 1, map.maxServerGridCountY)};
    scene.sceneMonsterList.removeOutBrostMonster(near);
    scene.sceneCollectList.removeOutBrostCollect(near);
    scene.sceneDropList.removeOutBrostItem(near);
    // Monsters, collectables and drops leave their lists above, while npcs and gates stay and only
    // have their visibility judged.
    _module.controllerList->npcController->updateVisible();
    _module.controllerList->gateController->updateGateVisibleByPos(hero->getPosition());
}

void MapController::touchHandler(const Touch& touch)
{
    // The start is kept until the touch ends; the phases in between are ignored.
    if (touch.phase == TouchPhase::began)
        _touchStart = touch.location;
    if (touch.phase != TouchPhase::ended)
        return;

    // A swipe up mounts, and one down dismounts.
    const double rise = touch.location.y - _touchStart.y;
    if (std::abs(rise) > SWIPE_LENGTH)
        _module.sceneInfo->scenePlayerList.doRider(rise > 0);
    else
        stageClick(touch.location);
}

void MapController::stageClick(Point location)
{
    if (!_mapReady || !_selfReady)
        return;

    const Point layer = layers().mapContainer.getPosition();
    // Touches count their height from the bottom and the map from the top, so y is flipped. With
    // the layer at (-500, 400), a touch at (300, 200) gives x = 800 and y = GAME_HEIGHT + 200.
    const Point point{location.x - layer.x, globalData.GAME_HEIGHT - location.y + layer.y};
    // An object under the finger goes first, even when the walk tester would swallow the tap.
    if (BaseSceneObj* const view = _soController.getSelectObj(point)) {
        view->doMouseClick();
    } else if (_module.walkTester->swallowsTap()) {
        quickTip().showKey("MapController.text1");
    } else if (_module.sceneInfo->getSelfPlayer()) {
        // The click effect is shown at the same point that the hero is sent to.
        _module.walkTester->walkToPoint(globalData.currentMapId, point);
        globalManager.effectCreator->setEffect(EffectTemplateList::clickStage, point, point, &layers().seContainer);
    }
}

} // namespace nuvo
