/*
 * Drives the own hero from its view. Event handlers mostly note what happened or pass it on to the
 * scene's controllers and testers, while one tick counter paces the recurring work: waiting
 * effects on each tick, joystick steps and pick-ups every 7, portals and target choice every 15.
 * Moves also refocus the camera and copy the hero's position into the global player record. The
 * current target is held by the scene, not here, so other code may change it between ticks.
 */
#include "scene/objects/views/SelfScenePlayer.h"

#include "core/SoundManager.h"
#include "scene/actions/map/AStar.h"
#include "scene/core/MapController.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

namespace {

constexpr int TICKS_PER_STEERING = 7;
constexpr int TICKS_PER_LOOK_AROUND = 15;

bool isJoystickHeld()
{
    return globalData.touchWalkValue != TOUCH_WALK_RELEASED;
}

} // namespace

// The base and _hero refer to the same record; _hero keeps its own type, which has the client
// state.
SelfScenePlayer::SelfScenePlayer(SelfScenePlayerInfo& info, SceneModule& sceneModule)
    : ScenePlayer(info, sceneModule)
    , _hero(info)
{
}

void SelfScenePlayer::init()
{
    ScenePlayer::init();
    _selfBehaviorList = makeOwned<SelfPlayerBehaviorList>(_hero, _module);
    globalData.selfPlayerInfo->scenePos = getScenePos();
    ticks().addTick<&SelfScenePlayer::tick>(this);
    // The client state has started anew with this record.
    clientStateUpdateHandler();
}

void SelfScenePlayer::cancelAnima(bool force)
{
    // Even a forced cancel is dropped while the joystick is held. The base ends each walk with
    // cancelAnima(true), and without this check the figure would stop between two joystick steps.
    if (!isJoystickHeld())
        ScenePlayer::cancelAnima(force);
}

void SelfScenePlayer::onDispose()
{
    _selfBehaviorList.reset();
    // The fly behaviour was started on the base's _spriteEffect, so it ends before the base is
    // torn down.
    _spriteFlyBehavior.dispose();
    ScenePlayer::onDispose();
}

void SelfScenePlayer::initEvent()
{
    using namespace GlobalEventType;
    ScenePlayer::initEvent();
    _hero.stateInfo.addEventListener<&SelfScenePlayer::clientStateUpdateHandler>(playerInfo_clientState, this);
    globalData.selfPlayerInfo->addEventListener<&SelfScenePlayer::levelUpdateHandler>(playerInfo_level, this);
    bus().addEventListener<&SelfScenePlayer::taskSubmitHandler>(playerInfo_taskSubmit, this);
    bus().addEventListener<&SelfScenePlayer::taskAcceptHandler>(playerInfo_taskAccept, this);
    bus().addEventListener<&SelfScenePlayer::controllPadResetHandler>(scene_controllPadReset, this);
}

void SelfScenePlayer::moveHandler()
{
    // The base goes first, so that the camera and the global record follow the new position.
    ScenePlayer::moveHandler();
    _module.controllerList->mapController->setFocus();
    globalData.selfPlayerInfo->scenePos = getScenePos();
}

void SelfScenePlayer::walkCompleteHandler()
{
    ScenePlayer::walkCompleteHandler();
    selectAtarget();
}

void SelfScenePlayer::styleUpdateHandler()
{
    ScenePlayer::styleUpdateHandler();
    // A transformed hero may not stay mounted, so a change of look into a transformation also asks
    // to dismount.
    if (_hero.isTransformed())
        _module.sceneInfo->scenePlayerList.doRider(false);
}

void SelfScenePlayer::spriteChanged()
{
    // Called after each replacement of the spirit. The behaviour has to be pointed at the new
    // effect, or stopped when there is none.
    if (_spriteEffect)
        _spriteFlyBehavior.init(*_spriteEffect);
    else
        _spriteFlyBehavior.stop();
}

void SelfScenePlayer::updateBuffStateHandler()
{
    ScenePlayer::updateBuffStateHandler();
    if (_hero.buffInfo.getIsFear())
        _selfBehaviorList->startFare();
    else
        _selfBehaviorList->stopFare();
}

void SelfScenePlayer::playDead()
{
    ScenePlayer::playDead();
    // Death ends what the hero was doing by itself: the automatic fight and the walk are stopped
    // once the revive panel has been asked for.
    _module.controllerList->sceneController->showRelivePanel();
    _module.attackTester->stopAFK();
    _module.clearPathTester->stopMoving();
}

void SelfScenePlayer::inFightState()
{
    ScenePlayer::inFightState();
    _lastFightState = true;
}

void SelfScenePlayer::outFightState()
{
    ScenePlayer::outFightState();
    // The flag is set by inFightState and spent here, so the rider event goes out once per fight,
    // and not when this is called without a fight before it.
    if (std::exchange(_lastFightState, false))
        bus().dispatchEvent(GlobalEventType::playerInfo_riderUpAndDown, true);
}

void SelfScenePlayer::clientStateUpdateHandler()
{
    _module.controllerList->sceneController->setHangUpBtnState(_hero.stateInfo.getAfk());
}

void SelfScenePlayer::tick()
{
    ++_frameCount;
    playWaitingEffects();
    // Both paces come from one counter. At tick 105 both are due, and the joystick step then comes
    // before the look for portals and targets.
    if (_frameCount % TICKS_PER_STEERING == 0) {
        walkByJoystick();
        pickUpInPassing();
    }
    if (_frameCount % TICKS_PER_LOOK_AROUND == 0) {
        enterPortal();
        // A walking hero looks for a target when its walk completes, and one on automatic fight is
        // left alone.
        if (!_hero.isWalking && !_hero.stateInfo.getAfk())
            selectAtarget();
    }
}

void SelfScenePlayer::playWaitingEffects()
{
    const auto play = [this](int effectId) {
        // The creator may give no effect for an id; then nothing is added or played.
        if (auto effect = globalManager.effectCreator->create(effectId, {}, {}, true))
            addChild(std::move(effect), ViewOrder::PLATE).play();
    };
    // The event handlers just set these flags, and the next tick spends them. Several events of
    // one kind between two ticks therefore play a single effect.
    if (std::exchange(_hasUpgrade, false)) {
        globalManager.soundManager->playSound(SoundManager::UPLEVEL);
        play(EffectTemplateList::upgrade);
    }
    if (std::exchange(_acceptTask, false))
        play(EffectTemplateList::acceptTask);
    if (std::exchange(_submitTask, false))
        play(EffectTemplateList::submitTask);
}

void SelfScenePlayer::walkByJoystick()
{
    constexpr int FIRST_RING = 1;
    constexpr int LAST_RING = 3;

    // Without a map there is no ground to look for a cell on, and a hero that can't walk must not
    // send a walk.
    if (!isJoystickHeld() || !_module.sceneInfo->getCurrentMap() || !_module.walkTester->canWalk())
        return;
    // Steering by hand takes over from the automatic fight.
    _module.attackTester->stopAFK();

    // The joystick's y points up the screen, the map's down.
    const Point wanted = getScenePos() + polar(-globalData.touchWalkValue, _hero.speed * speedOffset);
    // The wanted point may not be walkable, so the search covers rings 1 to 3 about it. With no
    // result the hero gets no new walk, and the next try comes 7 ticks later.
    const auto point = globalManager.astar->getAroundIndex2(wanted, getScenePos(), FIRST_RING, LAST_RING);
    if (!point)
        return;
    Path path{getScenePos(), *point};
    // The path is sent before it is moved into the record, since it is no longer usable here
    // afterwards. The hero sets off at once, without waiting for an answer.
    _module.message->sendWalk(path);
    _hero.setPath(std::move(path));
    // Walking off clears the record of what was being gathered.
    _hero.setCollectId(NO_COLLECT);
}

void SelfScenePlayer::pickUpInPassing()
{
    constexpr double REACH = 50;

    if (!CopyTemplateList::autoDropWhenWalk(currentCopyId()))
        return;
    SceneDropInfo* const drop = _module.sceneInfo->sceneDropList.getNearlyCanPickItem(getScenePos());
    // The nearest drop may still be far away. One at a distance of 49 is picked up, one at exactly
    // 50 is not.
    if (drop && getPointDistance(drop->getPosition(), getScenePos()) < REACH)
        _module.walkTester->doDrop(*drop);
}

void SelfScenePlayer::enterPortal()
{
    // The portals come with the map's data. Until then a hero on one would seem to be far from all.
    if (!_module.sceneInfo->getCurrentMap())
        return;

    const SceneGateInfo* const gate = _module.sceneInfo->sceneGateList.getNearlyGate(getScenePos());
    // A hero that appears on a portal has to leave it first, and until then the second flag is not
    // even tested, so the request is not used up. After that request the flag stays set, and this
    // view asks for no further map change.
    if (!gate)
        _isFarawayGate = true;
    else if (_isFarawayGate && !std::exchange(_hadSendChangeScene, true))
        _module.controllerList->sceneController->gotoMap(gate->getTemplate().templateId);
}

void SelfScenePlayer::selectAtarget()
{
    constexpr double PLAYER_DROPPING_DISTANCE = 1500;
    constexpr double DROPPING_DISTANCE = 300;

    SceneInfo& scene = *_module.sceneInfo;
    // A target is let go by distance before a new one is sought, so one call can replace it. At a
    // distance of 400 a monster is dropped, while a player is kept up to 1500.
    if (const SceneObjInfo* target = scene.getCurrentSelectObjInfo()) {
        const bool isPlayer = target->getObjType() == SceneObjType::player;
        if (getPointDistance(getScenePos(), target->getPosition())
            > (isPlayer ? PLAYER_DROPPING_DISTANCE : DROPPING_DISTANCE))
            scene.setCurrentSelectObjInfo(nullptr);
    }
    // A target still in range is kept, even if something else is nearer. A new one is chosen just
    // in copies that allow it.
    if (scene.getCurrentSelectObjInfo() || !CopyTemplateList::walkCompleteSelectPlayer(currentCopyId()))
        return;

    scene.setCurrentSelectObjInfo(scene.getNearlySelectable(getScenePos(), {.player = true, .monster = true}));
    if (_hero.stateInfo.getAttack())
        _module.attackTester->stopAFK();
}

} // namespace nuvo
