/*
 * Reads skill rows, picks the cooldown for a level and tells by id which skills belong to event
 * dungeons. A target type outside the enum fails the reader through checkCode.
 */
#include "data/templates/SkillTemplateList.h"

#include "data/templates/RowFields.h"

namespace nuvo {

SkillTemplateInfo SkillTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    return {
        .templateId = in.readInt(),
        .name = in.readString(),
        .distance = in.readInt(),
        .coolDownTimes = parseNumbers(in.readString()),
        .isDefault = in.readBoolean(),
        .isCopySkill = in.readBoolean(),
        .isAFKUse = in.readBoolean(),
        .sound = in.readInt(),
        .attackEffect = in.readInt(),
        .behitEffect = in.readInt(),
        .targetType = checkCode(in, "targetType", in.readInt(), SkillTargetType::enemy, SkillTargetType::forward),
        .isShake = in.readBoolean(),
        .hitEffectDelay = in.readByte(),
        .behitEffectDelay = in.readByte(),
        .behitActionDelay = in.readByte(),
        .bloodDelay = in.readByte(),
        .shakeDelay = in.readByte(),
        .hitBackDelay = in.readByte(),
        .playAction = in.readBoolean(),
    };
}

int SkillTemplateInfo::getCoolDownTime(int level) const
{
    if (coolDownTimes.empty())
        return 0;
    // Levels count from 1. With {5000, 4000}, level 2 gives 4000, while level 3 and level 0 both
    // fall back to 5000, the first entry and not the last.
    return level >= 1 && level <= std::ssize(coolDownTimes) ? coolDownTimes[level - 1] : coolDownTimes.front();
}

bool SkillTemplateList::isCopySkill(int id)
{
    // Keep this in ascending order, named constants included (3901, 3902, 3940), or the binary
    // search can miss ids. The list is separate from the isCopySkill flag that a row carries.
    static constexpr int COPY_SKILLS[] = {
        DATISKILL1,   DATISKILL2,                   // The quiz.
        HAMMER_SKILL, 3941,       3942,             // The hammer dungeon.
        3950,         3951,       3952, 3953, 3954, // The treasure hunt.
        3960,         3961,       3962, 3963,       // The guild war.
        3970,                                       // The cross-server city war.
    };
    return std::ranges::binary_search(COPY_SKILLS, id);
}

} // namespace nuvo
