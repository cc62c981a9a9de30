/*
 * Finds the opponent in the ranking, lets the base class play the fight, and opens the result
 * panel afterwards.
 */
#include "scene/actions/shows/ArenaFightBehavior.h"

#include "core/PathManager.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

ArenaFightBehavior::ArenaFightBehavior(SceneModule& sceneModule)
    : BaseFightBehavior(sceneModule, globalManager.pathManager->getUISource("outPic/arena_fightBg.png"))
{
}

void ArenaFightBehavior::init(const ArenaFightResult& result)
{
    // Kept before startFight, which may call showResult at once.
    _fightResult = result;
    const auto& ranking = globalData.arena1Info->rankData;
    const auto enemy = std::ranges::find(ranking, result.rank, &ArenaRankInfo::rank);
    // A rank that is not in the list gives a null enemy, so the result comes without a movie.
    startFight(*globalData.selfPlayerInfo, enemy != ranking.end() ? enemy->playerInfo.get() : nullptr,
               result.sign == ArenaSign::won);
}

void ArenaFightBehavior::showResult()
{
    // Ends the movie first, so the panel opens over the restored world.
    stop();
    _module.controllerList->sceneController->showArenaResultPanel(_fightResult);
}

} // namespace nuvo
