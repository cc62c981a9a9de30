// The skill table.
#pragma once

#include "data/templates/TemplateList.h"

namespace nuvo {

enum class SkillTargetType { enemy = 0, self, team, selfDestruct, forward };

struct SkillTemplateInfo {
    static SkillTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return templateId; }

    bool isAttack() const { return targetType == SkillTargetType::enemy; }
    bool isToSelf() const { return targetType == SkillTargetType::self || isForeword(); }
    bool isForeword() const { return targetType == SkillTargetType::forward; }
    /// In milliseconds. A level without an entry takes the first.
    int getCoolDownTime(int level) const;
    int getMaxHitDelay() const { return std::max(hitEffectDelay, shakeDelay); }
    int getMaxBehitDelay() const
    {
        return std::max({behitEffectDelay, behitActionDelay, bloodDelay, shakeDelay, hitBackDelay});
    }

    int templateId = 0;
    std::string name;
    /// The cast range in pixels.
    int distance = 0;
    std::vector<int> coolDownTimes;
    /// A plain attack.
    bool isDefault = false;
    bool isCopySkill = false;
    bool isAFKUse = false;
    int sound = 0;
    int attackEffect = 0;
    int behitEffect = 0;
    SkillTargetType targetType = SkillTargetType::enemy;
    bool isShake = false;
    // In ticks after the combat event.
    int hitEffectDelay = 0;
    int behitEffectDelay = 0;
    int behitActionDelay = 0;
    int bloodDelay = 0;
    int shakeDelay = 0;
    int hitBackDelay = 0;
    bool playAction = false;
};

class SkillTemplateList : public TemplateList<SkillTemplateInfo> {
public:
    static constexpr int DATISKILL1 = 3901;
    static constexpr int DATISKILL2 = 3902;
    static constexpr int HAMMER_SKILL = 3940;

    const SkillTemplateInfo* getSkillTemplate(int id) const { return getTemplate(id); }

    /// The guild-war skills that work while the hero cannot attack.
    static bool isCanUseInSelfCantAttack(int id) { return id >= 3961 && id <= 3963; }
    /// The special skills of event dungeons, which have a request of their own.
    static bool isCopySkill(int id);
};

} // namespace nuvo
