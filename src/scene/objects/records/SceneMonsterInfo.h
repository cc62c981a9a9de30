// The record of a monster.
#pragma once

#include "data/records/CharacterInfo.h"
#include "data/templates/MonsterTemplateList.h"
#include "scene/objects/records/SceneAttackableInfo.h"

namespace nuvo {

class SceneMonsterInfo final : public SceneAttackableInfo {
public:
    SceneMonsterInfo(ObjectId id, const MonsterTemplateInfo& row);

    void setTemplate(const MonsterTemplateInfo& row);
    const MonsterTemplateInfo& getTemplate() const { return *_template; }

    /// The guild that holds the monster in the guild war.
    const std::string& getOwnerName() const { return _ownerName; }
    void setOwnerName(const std::string& owner);

    SceneObjType getObjType() const override { return SceneObjType::monster; }
    std::string getName() const override { return _template->name; }
    Color getNameColor() const override;
    int getLevel() const override { return _template->level; }
    int getTitleId() const override { return _template->titleId; }
    bool canBeSelect() const override { return _template->canBeSelect; }
    /// Never a corpse, whatever its state says.
    bool isCanBeAttack() const override
    {
        return !isCorpse() && SceneAttackableInfo::isCanBeAttack() && _template->canBeAttack;
    }
    /// Without hit points it lies there until its list removes it, under its id negated.
    bool isCorpse() const { return getCurrentHp() <= 0; }
    /// Announces `scene_monsterHpZero` whenever none are left, on which the record leaves its list as a corpse.
    void setCurrentHp(double value) override;

    /// Negates the id, so that a new monster may take it while this one still lies there.
    void becomeCorpse() { setObjId(-getObjId()); }
    void addDeadTickCount(int count) { _deadTickCount += count; }
    bool isDeadRemove() const;

    CharacterInfo characterInfo{LookKind::monster};

private:
    void onDispose() override;

    const MonsterTemplateInfo* _template = nullptr;
    std::string _ownerName;
    std::int64_t _deadTickCount = 0;
};

} // namespace nuvo
