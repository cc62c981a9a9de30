// The skills of the hero, the pet and the partner: their cooldowns, and the turns they take in auto-fight.
#pragma once

#include "data/records/Record.h"
#include "data/templates/SkillTemplateList.h"

#include <optional>

namespace nuvo {

/// A learned skill. Times are milliseconds of the server clock.
class SkillItemInfo final : public Object {
public:
    SkillItemInfo(const SkillTemplateInfo& row, int skillLevel);

    void setLastUseTime(double time) { _lastUseTime = time; }
    /// Makes it cool for at least this long from now.
    void setCommonCD(double milliseconds);
    double getCoolDownTime() const { return skillTemplate.getCoolDownTime(level); }
    /// 0 when it is ready.
    double getLeftTime() const;
    bool isInCooling() const { return getLeftTime() > 0; }
    bool getCanUse() const { return !isInCooling(); }
    bool getCanAFKUse() const { return getCanUse() && skillTemplate.isAFKUse; }

    const SkillTemplateInfo& skillTemplate;
    const int templateId;
    int level;
    /// Shown as being in the common cooldown.
    bool isInCommon = false;

private:
    std::optional<double> _lastUseTime;
};

struct LearnedSkill {
    int templateId = 0;
    int level = 0;
};

/// What the three lists share. Keep a skill across frames only as a `Weak`.
class BaseSkillList : public Record {
public:
    /// Replaces the skills. One that stays keeps its cooldown; one without a row is left out.
    void setSkills(const std::vector<LearnedSkill>& learned);
    void clear() { setSkills({}); }

    const std::vector<Owned<SkillItemInfo>>& getSkills() const { return _skills; }
    SkillItemInfo* getSkill(int templateId) const;
    /// The plain attack. May be null.
    SkillItemInfo* getDefaultSkill() const { return _defaultSkill; }

    /// The auto-fight rotation.
    const std::vector<SkillItemInfo*>& getAfkSkills() const { return _rotation; }
    /// The first of the rotation that auto-fight can use now, or null.
    SkillItemInfo* getAFKSkill() const;
    void setAFKSkillToBack(const SkillItemInfo& skill);

protected:
    virtual bool takesTurns(const SkillTemplateInfo& row) const { return !row.isDefault; }
    void onDispose() override;

private:
    std::vector<Owned<SkillItemInfo>> _skills;
    std::vector<SkillItemInfo*> _rotation;
    SkillItemInfo* _defaultSkill = nullptr;
};

/// The hero's skills.
class SkillItemList final : public BaseSkillList {
public:
    /// The special skill of the current dungeon, when it is learned and ready.
    SkillItemInfo* getSkillCanUseInSpecilCopy() const;
};

/// The pet's or the partner's skills, of which only attacks take turns.
class CompanionSkillList final : public BaseSkillList {
protected:
    bool takesTurns(const SkillTemplateInfo& row) const override { return !row.isDefault && row.isAttack(); }
};

} // namespace nuvo
