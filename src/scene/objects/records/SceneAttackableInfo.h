// The record of something that fights: hit points, camp, state and buffs.
#pragma once

#include "data/records/RoleBuffInfo.h"
#include "data/records/RoleStateInfo.h"
#include "scene/objects/records/SceneWalkableInfo.h"

namespace nuvo {

class SceneAttackableInfo : public SceneWalkableInfo {
public:
    using SceneWalkableInfo::SceneWalkableInfo;

    double getTotalHp() const { return *_totalHp; }
    /// Lowers the current hit points to the new total, but never raises them.
    void setTotalHp(double value);
    double getCurrentHp() const { return *_currentHp; }
    /// Held between 0 and the total.
    virtual void setCurrentHp(double value);

    bool isCanMove() const { return buffInfo.getCanMove() && stateInfo.getCanMove(); }
    bool isCanDoAttack() const { return buffInfo.getCanDoAttack() && stateInfo.getCanDoAttack(); }
    virtual bool isCanBeAttack() const { return stateInfo.getCanBeAttack() && !buffInfo.getIsWudi(); }
    bool isCanUseSkill() const { return buffInfo.getCanUseSkill() && stateInfo.getCanUseSkill(); }
    bool isCanUseItem() const { return buffInfo.getCanUseItem(); }
    bool isAlpha() const { return buffInfo.getIsAlpha(); }

    void setServerState(std::uint32_t value) { stateInfo.setServerState(value); }

    RoleStateInfo stateInfo;
    RoleBuffInfo buffInfo;
    /// The camp.
    int warState = 0;

protected:
    void onDispose() override;
    /// For hit points that live in another record, which outlasts this one.
    void keepHpIn(double& total, double& current);

private:
    double _ownTotalHp = 0;
    double _ownCurrentHp = 0;
    double* _totalHp = &_ownTotalHp;
    double* _currentHp = &_ownCurrentHp;
};

} // namespace nuvo
