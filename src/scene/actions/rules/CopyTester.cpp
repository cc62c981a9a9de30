/*
 * Checks on the client whether the hero may enter a dungeon, then stops him and asks the server.
 * The tests in `canEnter` run in a fixed order and end at the first refusal, so the player sees
 * one tip at a time.
 */
#include "scene/actions/rules/CopyTester.h"

#include "data/records/EscortBeautyInfo.h"
#include "data/records/LeagueInfo.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

namespace {

bool canEnter(int copyId)
{
    const CopyInfo& state = *globalData.copyInfo;
    if (!globalData.escortBeautyInfo->isFinish)
        return refuse("MatterPanel.text12");
    if (state.isInCopy() || !MapTemplateList::canToCopy(globalData.currentMapId))
        return refuse("scene.copyTips1");

    const CopyTemplateInfo* const copy = tables().copyTemplateList.getCopy(copyId);
    if (!copy)
        return false;
    if (CopyTemplateList::isCheckCount(copyId) && state.getCopyLeftCount(copyId) <= 0)
        return refuse("scene.copyTips2");
    // Both limits are inclusive: with levels 30 to 40, a hero of 30 or of 40 may enter.
    if (globalData.selfPlayerInfo->level < copy->minLevel)
        return refuse("scene.copyTips3");
    if (globalData.selfPlayerInfo->level > copy->maxLevel)
        return refuse("scene.copyTips4");
    // Guild level 0 gets a tip of its own, but still passes where the dungeon asks for level 0.
    if (const int guildLevel = globalData.leagueInfo->level; guildLevel < copy->leagueLevel)
        return refuse(guildLevel == 0 ? "scene.copyTips5" : "scene.copyTips6");
    return true;
}

} // namespace

void CopyTester::enterCopy(int copyId, int stageIndex)
{
    if (!canEnter(copyId))
        return;
    // The hero stops only after every check has passed; a refused entry leaves him walking.
    _module.clearPathTester->stopMoving();
    _module.message->sendEnterCopy(copyId, stageIndex);
}

void CopyTester::exitCopy()
{
    _module.message->sendQuitCopy();
}

} // namespace nuvo
