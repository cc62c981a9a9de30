/*
 * Holds a monster's state and reports on the bus when its guild owner changes or its hit points
 * run out. The second report is what makes its list turn it into a corpse.
 */
#include "scene/objects/records/SceneMonsterInfo.h"

#include "data/types/ColorType.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

SceneMonsterInfo::SceneMonsterInfo(ObjectId id, const MonsterTemplateInfo& row)
    : SceneAttackableInfo(id)
{
    characterInfo.setDefaultAnima(AnimaInfoList::monsterStand);
    setTemplate(row);
}

void SceneMonsterInfo::setTemplate(const MonsterTemplateInfo& row)
{
    _template = &row;
    characterInfo.setBodyPicture(row.getPicPath());
}

void SceneMonsterInfo::setOwnerName(const std::string& owner)
{
    // The exchange gives back the old name, so setting the same one again stays silent.
    if (std::exchange(_ownerName, owner) != owner)
        bus().dispatchEvent(GlobalEventType::scene_monsterOwnerChange, getObjId());
}

Color SceneMonsterInfo::getNameColor() const
{
    return _template->isBoss ? ColorType::COLORPURPLE : ColorType::COLORWHITE;
}

void SceneMonsterInfo::setCurrentHp(double value)
{
    // The base stores the value first, and the test then reads back what was really stored.
    SceneAttackableInfo::setCurrentHp(value);
    if (getCurrentHp() <= 0)
        bus().dispatchEvent(GlobalEventType::scene_monsterHpZero, getObjId());
}

bool SceneMonsterInfo::isDeadRemove() const
{
    return _deadTickCount >= monsterDeadTickCount;
}

void SceneMonsterInfo::onDispose()
{
    characterInfo.dispose();
    SceneAttackableInfo::onDispose();
}

} // namespace nuvo
