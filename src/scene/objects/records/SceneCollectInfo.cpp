/*
 * Sets up the look of a collectable and decides whether a player may gather it. `canCollect` runs
 * its checks in a fixed order and stops at the first that fails, so a player who fails several
 * hears of one reason at most.
 */
#include "scene/objects/records/SceneCollectInfo.h"

#include "base/Text.h"
#include "data/types/ColorType.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/ScenePlayerInfo.h"

namespace nuvo {

SceneCollectInfo::SceneCollectInfo(ObjectId id, const CollectTemplateInfo& row)
    : SceneObjInfo(id)
    , _template(row)
{
    characterInfo.setBodyPicture(row.picPath);
    characterInfo.setDefaultAnima(AnimaInfoList::collectStand);
}

Color SceneCollectInfo::getNameColor() const
{
    return ColorType::COLORGREEN;
}

bool SceneCollectInfo::canCollect(const ScenePlayerInfo& player, bool showTip) const
{
    constexpr int DRAGON_SOUL_STONE = 1923;

    const CopyInfo& copy = *globalData.copyInfo;
    if (copy.copyShiLianInfo.yaBiaoState == CopyShiLianInfo::ESCORTING)
        return refuse("scene.collectTips8", showTip);
    // Both bounds are included: for levels 10 to 20, a player of 10 or 20 passes.
    if (player.getLevel() < _template.minLevel || player.getLevel() > _template.maxLevel) {
        if (showTip)
            quickTip().showKey("scene.collectTips3", concat(_template.minLevel));
        return false;
    }
    if (clientFlag)
        return refuse("scene.collectTips2", showTip);
    // These two conditions concern one template in one kind of copy; other collectables have
    // passed by now.
    if (CopyTemplateList::isBangZhan(copy.currentCopyId) && _template.templateId == DRAGON_SOUL_STONE) {
        if (copy.copyBZInfo.selfMonsterId == 0)
            return refuse("scene.collectTips4", showTip);
        if (copy.copyBZInfo.stoneClubId == player.figureInfo.uniteId)
            return refuse("scene.collectTips5", showTip);
    }
    return true;
}

void SceneCollectInfo::onDispose()
{
    characterInfo.dispose();
    SceneObjInfo::onDispose();
}

} // namespace nuvo
