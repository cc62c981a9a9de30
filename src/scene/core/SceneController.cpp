/*
 * Carries out what concerns the scene as a whole. A map change is checked against the gate and the
 * hero's level, then the loading panel goes up and the request leaves. Other calls are passed to
 * the main screen, which may not exist. Arena fights and flower shows arrive as events; their
 * behaviours are made when first needed, kept in the module and started again with `init`.
 */
#include "scene/core/SceneController.h"

#include "data/types/ShowKind.h"
#include "scene/actions/shows/ArenaFightBehavior.h"
#include "scene/actions/shows/FireworkBehavior.h"
#include "scene/actions/shows/FlowerBehavior.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"

namespace nuvo {

SceneController::SceneController(SceneModule& sceneModule)
    : _module(sceneModule)
{
    using namespace GlobalEventType;
    globalData.arena1Info->addEventListener<&SceneController::arenaFightHandler>(arenaInfo_fightReturn, this);
    bus().addEventListener<&SceneController::flyFlowerHandler>(scene_flyflower, this);
}

void SceneController::showLoadingPanel()
{
    constexpr double FIRST_PERCENT = 10;
    globalManager.containerManager->showSourceLoadPanel(FIRST_PERCENT);
}

void SceneController::gotoMap(int gateId)
{
    // After a sign-in there is no gate to look up, so the checks are passed over.
    if (gateId != WHERE_THE_PLAYER_IS) {
        const GateTemplateInfo* const gate = tables().gateTemplateList.getGate(gateId);
        const MapTemplateInfo* const map = gate ? tables().mapTemplateList.getMap(gate->nextMapId) : nullptr;
        if (!map)
            return;
        // Both limits are part of the range: for a map from 20 to 40, levels 20 and 40 may enter
        // and 41 gets the tip. The panel is raised only after this, so a refusal leaves the screen
        // as it was.
        if (const int level = globalData.selfPlayerInfo->level; level < map->minLevel || level > map->maxLevel) {
            quickTip().showKey("SceneController.text1");
            return;
        }
    }
    showLoadingPanel();
    _module.message->sendMapEnter(gateId);
}

void SceneController::changeTargetInfo()
{
    if (_module.hud)
        _module.hud->changeTargetInfo(_module.sceneInfo->getCurrentSelectObjInfo());
}

void SceneController::setHangUpBtnState(bool isAfk)
{
    if (_module.hud)
        _module.hud->setHangUpBtnState(isAfk);
}

void SceneController::showRelivePanel()
{
    // In the contest copy the request to show the panel is ignored.
    if (_module.hud && currentCopyId() != CopyTemplateList::CONTEST)
        _module.hud->showRelivePanel();
}

void SceneController::showArenaResultPanel(const ArenaFightResult& result)
{
    if (_module.hud)
        _module.hud->showArenaResultPanel(result);
}

void SceneController::updateArenaMovie(bool playing)
{
    // The flag must be set first, as the update takes no argument and has to find the new state in
    // the record.
    _module.sceneInfo->playArenaMovie = playing;
    _module.controllerList->updateAllVisibles();
}

void SceneController::arenaFightHandler(const ArenaFightResult& result)
{
    if (!_module.arenaFightBehavior)
        _module.arenaFightBehavior = makeOwned<ArenaFightBehavior>(_module);
    _module.arenaFightBehavior->init(result);
}

void SceneController::flyFlowerHandler(int kind)
{
    // Makes the show if needed and clears the other kind before it starts, so flowers and
    // fireworks do not run together. `Show` is deduced from the slot passed in, which lets one
    // body serve both.
    const auto start = [kind]<class Show>(Owned<Show>& show, const auto& other) {
        if (!show)
            show = makeOwned<Show>();
        if (other)
            other->clear();
        show->init(kind);
    };
    // Kinds below `SMALL_FIREWORKS` are flowers. From there on the kind must be a known one; for
    // an unknown kind nothing starts, and a running show is not cleared.
    if (kind < ShowKind::SMALL_FIREWORKS)
        start(_module.flowerBehavior, _module.fireworkBehavior);
    else if (FireworkBehavior::isKnownKind(kind))
        start(_module.fireworkBehavior, _module.flowerBehavior);
}

} // namespace nuvo
