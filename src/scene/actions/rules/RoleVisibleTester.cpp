/*
 * Decides from the scene's present state whether an object is drawn. Each check asks first whether
 * the arena movie plays, since that overrides the rest.
 */
#include "scene/actions/rules/RoleVisibleTester.h"

#include "data/records/GameSetting.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

namespace {

constexpr double GATE_SIGHT = 600;
constexpr double NPC_SIGHT = 500;

// Without a position there is no limit; a distance of exactly the sight still counts.
bool isInSight(const SceneObjInfo& info, std::optional<Point> from, double sight)
{
    return !from || getPointDistance(*from, info.getPosition()) <= sight;
}

} // namespace

bool RoleVisibleTester::checkPlayerShow(const ScenePlayerInfo& player) const
{
    if (!isWorldShown())
        return player.isVirsual;
    if (!_module.sceneInfo->getSelfPlayer())
        return false;
    // Settled before the hiding buff and the setting, so neither can hide the own hero.
    if (isOwnId(player.getObjId()))
        return globalData.currentMapId != MapTemplateList::NEWLY_MAPID;
    if (player.buffInfo.getIshide())
        return false;
    // A player who can be attacked is drawn even if the setting hides others, except in a
    // cross-boss copy.
    if (!CopyTemplateList::isCrossBoss(currentCopyId()) && _module.attackTester->playerCanBeAttack(player))
        return true;
    return globalData.gameSetting->showOtherPlayer;
}

bool RoleVisibleTester::checkGateShow(const SceneObjInfo& gate, std::optional<Point> from) const
{
    return isWorldShown() && isInSight(gate, from, GATE_SIGHT);
}

bool RoleVisibleTester::checkNpcShow(const SceneObjInfo& npc, std::optional<Point> from) const
{
    return isWorldShown() && isInSight(npc, from, NPC_SIGHT);
}

bool RoleVisibleTester::isWorldShown() const
{
    return !_module.sceneInfo->playArenaMovie;
}

} // namespace nuvo
