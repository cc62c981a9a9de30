// The buffs on something that fights, and the states, the effect and the scale that they add up to.
#pragma once

#include "data/records/Record.h"
#include "data/templates/BuffTemplateList.h"

namespace nuvo {

class RoleBuffInfo final : public Record {
public:
    /// Replaces the buffs, by their template ids, and runs `updateBuffState`.
    void setBuffs(std::vector<int> templateIds);
    /// Announces `playerInfo_updateBuff`.
    void updateBuffState();

    bool getCanMove() const { return !has(BuffState::cantMove); }
    bool getCanDoAttack() const { return !has(BuffState::cantAttack); }
    bool getCanUseItem() const { return !has(BuffState::cantUseItem); }
    bool getCanUseSkill() const { return !has(BuffState::cantUseSkill); }
    bool getIshide() const { return has(BuffState::hidden); }
    bool getIsFear() const { return has(BuffState::fear); }
    bool getIsWudi() const { return has(BuffState::invincible); }
    bool getIsAlpha() const { return has(BuffState::semiTransparent); }

    /// An effect id, or 0.
    int effect = 0;
    double scale = 1;

private:
    bool has(BuffState state) const { return (_states & bitOf(state)) != 0; }

    std::vector<int> _buffs;
    unsigned _states = 0;
};

} // namespace nuvo
