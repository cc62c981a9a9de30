// Short ways to the few things of the globals that nearly every part of the scene asks for.
#pragma once

#include "core/GlobalManager.h"
#include "core/TickManager.h"
#include "data/records/CopyInfo.h"
#include "data/records/GlobalData.h"
#include "data/records/SelfPlayerInfo.h"
#include "data/templates/AllTemplates.h"
#include "ui/TipsManager.h"

namespace nuvo {

inline const AllTemplates& tables()
{
    return *globalData.allTemplates;
}

inline TickManager& ticks()
{
    return *globalManager.tickManager;
}

inline GameDispatcher& bus()
{
    return *globalManager.gameDispatcher;
}

inline QuickTip& quickTip()
{
    return globalManager.tipsManager->quickTip;
}

inline int currentCopyId()
{
    return globalData.copyInfo->currentCopyId;
}

/// The id of the own hero, which the own pet and partner carry too.
inline bool isOwnId(ObjectId id)
{
    return id == globalData.selfPlayerInfo->userId;
}

/// Whether the map entered is the map left.
inline bool isSameMapAgain()
{
    return globalData.preMapId == globalData.currentMapId;
}

/// The answer of a rule that says no, with the reason as a tip if that is wanted.
inline bool refuse(const char* textKey, bool showTip = true)
{
    if (showTip)
        quickTip().showKey(textKey);
    return false;
}

} // namespace nuvo
