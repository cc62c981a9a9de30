// The view of something that fights: its blood bar, its death, its buffs, and the behaviours that play its blows.
#pragma once

#include "scene/actions/behaviors/AttackBehaviorList.h"
#include "scene/objects/records/SceneAttackableInfo.h"
#include "scene/objects/views/SceneBloodLabel.h"
#include "scene/objects/views/SceneWalkableRole.h"

namespace nuvo {

class SceneAttackableRole : public SceneWalkableRole {
public:
    SceneAttackableRole(SceneAttackableInfo& info, SceneModule& sceneModule);

    void init() override;

    SceneAttackableInfo& getRoleInfo() const { return _roleInfo; }
    /// Where hit effects and missiles aim.
    virtual Point getBehitPos() const { return getScenePos(); }
    /// Null before the first fight; without a parent outside one.
    const SceneBloodLabel* getBloodLabel() const { return _bloodLabel.get(); }

    void doBehavior(const BehaviorInfo& behaviorInfo) { _attackBehaviorList.doBehavior(behaviorInfo); }
    void doJump(Point target, JumpType type) { _attackBehaviorList.doJump(target, type); }
    /// Ends a jump under way at its end point.
    void stopJump() { _attackBehaviorList.stopJump(); }
    virtual void doShake() { _attackBehaviorList.doRoleShake(); }

    virtual void playAttack() = 0;
    /// Lifts the figure by so much more.
    void setCharacterYOffset(double yoffset);

protected:
    void onDispose() override;
    void initEvent() override;
    bool isTranslucent() const override;

    virtual void updateBuffStateHandler();
    virtual void scaleValueUpdate() {}
    virtual void updateVisible() {}
    virtual void playDead() { cancelAnima(); }
    virtual void inFightState();
    virtual void outFightState();
    virtual bool showBloodLabel() const { return true; }

    /// Moves the figure's resting place. A jump under way keeps its lift.
    void placeCharacter(Point position);
    /// After a change of the name height.
    void placeBloodLabel();

    /// The scale that the buffs give.
    double _scaleValue = 1;

private:
    void serverStataUpdateHandler();

    SceneAttackableInfo& _roleInfo;
    AttackBehaviorList _attackBehaviorList;
    Owned<SceneBloodLabel> _bloodLabel;
    Owned<SceneEffect> _effect;
    int _effectId = 0;
    double _lift = 0;
};

} // namespace nuvo
