/*
 * Checks bag room, then the local flag, then the drop's own rule; the flag's refusal shows no tip.
 */
#include "scene/actions/rules/PickupTester.h"

#include "data/records/GoodsInfoList.h"
#include "scene/objects/records/SceneDropList.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

bool PickupTester::canPickup(const SceneDropInfo& drop, bool showTip) const
{
    if (!globalData.goodsInfoList->getHasPos(drop.getTemplate().bagType, 1))
        return refuse("scene.pickTips1", showTip);
    // WalkTester::doDrop clears this when it sends a claim.
    if (!drop.localPickEnable)
        return false;
    return drop.canPick() || refuse("scene.pickTips2", showTip);
}

} // namespace nuvo
