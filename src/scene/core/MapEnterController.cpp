/*
 * Finishes the entry into a map and takes up what was planned before it: triggers, the rest of a
 * route across maps, and a callback. The journey waits behind a flag until the hero exists, and it
 * is carried on once for each finished entry.
 */
#include "scene/core/MapEnterController.h"

#include "core/TriggerManager.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

void MapEnterController::mapInitComplete()
{
    SceneInfo& scene = *_module.sceneInfo;
    scene.scenePlayerList.updateTotalShowCount();
    // The old afk path is dropped on every entry, and a new one is made only inside a copy.
    scene.afkInfo.clearAfkPath();
    if (currentCopyId() > CopyInfo::NO_COPY)
        scene.afkInfo.initAfkPath();

    _journeyWaits = true;
    continueJourney();
}

void MapEnterController::continueJourney()
{
    // The hero is tested first, so the flag stays up while there is none and a later call can
    // still succeed.
    if (!_module.sceneInfo->getSelfPlayer() || !std::exchange(_journeyWaits, false))
        return;

    // What was left for this entry is taken first: a trigger may set out for another map, and leave the same for that.
    SelfPlayerInfo& player = *globalData.selfPlayerInfo;
    const Action arrived = std::exchange(player.flyCallback, nullptr);
    std::vector<int> route = std::exchange(player.scenePath, {});
    if (const auto triggers = std::exchange(player.changeSceneTriggers, {}); !triggers.empty())
        globalManager.triggerManager->handlerList(triggers);
    // A route that the triggers have just set wins over the old one.
    if (!route.empty() && player.scenePath.empty())
        continueRoute(std::move(route));
    if (arrived)
        arrived();
}

void MapEnterController::continueRoute(std::vector<int> route)
{
    SelfPlayerInfo& player = *globalData.selfPlayerInfo;
    // Drops the leg just finished, so the route must not be empty: {3, 5, 8} becomes {5, 8}, and
    // the walk goes to gate 5.
    route.erase(route.begin());
    player.scenePath = std::move(route);
    if (!player.scenePath.empty()) {
        _module.walkTester->walkToGate(player.scenePath.front());
    } else if (player.scenePathTarget) {
        // The last map is reached, so the walk goes to the target itself. Taking the callback out
        // keeps it from serving a second walk.
        _module.walkTester->doWalk(globalData.currentMapId, *player.scenePathTarget, player.scenePathStopAtDistance,
                                   std::exchange(player.scenePathCallback, nullptr));
    }
}

} // namespace nuvo
