/*
 * Keeps the learned skills, their cooldowns and the order in which auto-fight tries them.
 * `_skills` owns the objects, while the rotation and the default skill are plain pointers into it,
 * so `setSkills` rebuilds all three together. Cooldowns are not counted down: the time left is
 * worked out from the last use and the server clock whenever it is asked for.
 */
#include "data/records/SkillItemList.h"

#include "data/records/CopyInfo.h"
#include "data/records/GlobalData.h"
#include "data/records/SystemDateInfo.h"
#include "data/templates/AllTemplates.h"

namespace nuvo {

SkillItemInfo::SkillItemInfo(const SkillTemplateInfo& row, int skillLevel)
    : skillTemplate(row)
    , templateId(row.templateId)
    , level(skillLevel)
{
}

void SkillItemInfo::setCommonCD(double milliseconds)
{
    // Moves the last use so that exactly this much is left. With a cooldown of 10000, the clock at
    // 50000 and 1000 asked for, the last use becomes 41000. A skill that has longer to go is left
    // alone.
    if (getLeftTime() < milliseconds)
        _lastUseTime = globalData.systemDateInfo->getSystemTime() - getCoolDownTime() + milliseconds;
}

double SkillItemInfo::getLeftTime() const
{
    // A skill that was never used is ready at once.
    if (!_lastUseTime)
        return 0;
    return std::max(0.0, getCoolDownTime() - (globalData.systemDateInfo->getSystemTime() - *_lastUseTime));
}

void BaseSkillList::setSkills(const std::vector<LearnedSkill>& learned)
{
    // The old skills live here until the end of the call; those not taken over go with it.
    std::vector<Owned<SkillItemInfo>> before = std::exchange(_skills, {});
    _rotation.clear();
    _defaultSkill = nullptr;

    for (const auto& [templateId, level] : learned) {
        const SkillTemplateInfo* row = globalData.allTemplates->skillTemplateList.getSkillTemplate(templateId);
        if (!row || getSkill(templateId))
            continue;

        // Matched by the address of its row. Entries already moved out are null, hence the test.
        const auto kept =
            std::ranges::find_if(before, [row](const auto& skill) { return skill && &skill->skillTemplate == row; });
        SkillItemInfo& skill =
            *_skills.emplace_back(kept != before.end() ? std::move(*kept) : makeOwned<SkillItemInfo>(*row, level));
        // A skill that was kept still has its old level.
        skill.level = level;
        if (takesTurns(*row))
            _rotation.push_back(&skill);
        if (row->isDefault && !_defaultSkill)
            _defaultSkill = &skill;
    }
}

SkillItemInfo* BaseSkillList::getSkill(int templateId) const
{
    const auto found = std::ranges::find(_skills, templateId, &SkillItemInfo::templateId);
    return found != _skills.end() ? found->get() : nullptr;
}

SkillItemInfo* BaseSkillList::getAFKSkill() const
{
    const auto found = std::ranges::find_if(_rotation, &SkillItemInfo::getCanAFKUse);
    return found != _rotation.end() ? *found : nullptr;
}

void BaseSkillList::setAFKSkillToBack(const SkillItemInfo& skill)
{
    // The others keep their order: A, B, C becomes B, C, A when A goes to the back. A skill
    // outside the rotation changes nothing.
    if (const auto found = std::ranges::find(_rotation, &skill); found != _rotation.end())
        std::rotate(found, found + 1, _rotation.end());
}

void BaseSkillList::onDispose()
{
    clear();
    Record::onDispose();
}

SkillItemInfo* SkillItemList::getSkillCanUseInSpecilCopy() const
{
    if (!CopyTemplateList::isYiChui(globalData.copyInfo->currentCopyId))
        return nullptr;
    SkillItemInfo* skill = getSkill(SkillTemplateList::HAMMER_SKILL);
    return skill && skill->getCanUse() ? skill : nullptr;
}

} // namespace nuvo
