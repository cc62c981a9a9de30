/*
 * Counts ticks from a hit and takes each step when the count equals that step's delay in the skill
 * template. The template pointer doubles as the sign that a reaction runs. A new hit first flushes
 * the old reaction through the same steps, then starts the count over. Jumps are handed to the
 * jump tester and numbers to a queue of their own, so this class keeps no track of either.
 */
#include "scene/actions/behaviors/RoleBehitBehavior.h"

#include "data/records/GameSetting.h"
#include "scene/actions/behaviors/RoleBloodBehavior.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneAttackableRole.h"

namespace nuvo {

namespace {

/// The two skills of the quiz event tell in a tip whom they hit, or who hit with them.
void showQuizTip(int skillId, const char* firstKey, const char* secondKey, const std::string& name)
{
    if (skillId == SkillTemplateList::DATISKILL1)
        quickTip().showKey(firstKey, name);
    else if (skillId == SkillTemplateList::DATISKILL2)
        quickTip().showKey(secondKey, name);
}

} // namespace

RoleBehitBehavior::RoleBehitBehavior(SceneAttackableRole& role, SceneModule& sceneModule)
    : _role(role)
    , _module(sceneModule)
{
}

// With a longest delay of 5, a reaction cut short at count 3 is flushed whole, one at 5 takes only
// what is due at 5, and one at 6 has nothing left.
void RoleBehitBehavior::init(const BehaviorInfo& info)
{
    // A reaction with only its last step left takes just that.
    if (_skillTemplate && _role.getParent() && _tickCount <= getMaxCount())
        takeSteps(_tickCount < getMaxCount());
    // The flush above still reads the old event and template, so both are replaced only after it.
    clear();

    _behaviorInfo = info;
    _skillTemplate = _role.getParent() ? tables().skillTemplateList.getSkillTemplate(info.skillTemplateId) : nullptr;
    if (_skillTemplate)
        ticks().addTick<&RoleBehitBehavior::tick>(this);
}

void RoleBehitBehavior::tick()
{
    // The view may leave the scene between two ticks; the rest of the reaction is then dropped.
    if (!_role.getParent() || _tickCount > getMaxCount()) {
        clear();
        return;
    }
    takeSteps(false);
    ++_tickCount;
}

void RoleBehitBehavior::takeSteps(bool all)
{
    const SkillTemplateInfo& skill = *_skillTemplate;
    const auto isDue = [&](int delay) { return all || _tickCount == delay; };

    if (isDue(skill.behitActionDelay))
        react();
    if (isDue(skill.behitEffectDelay) && _role.getFigureVisible())
        showEffect();
    if (isDue(skill.bloodDelay) && _role.getFigureVisible())
        showNumbers();
    // By the record's present id: it may have become a corpse since the hit arrived.
    if (isDue(skill.hitBackDelay) && _behaviorInfo.hitBack != JumpType::none)
        _module.jumpTester->otherDoJump(_role.getObjId(), _behaviorInfo.behitType, _behaviorInfo.hitBackPos,
                                        _behaviorInfo.hitBack);
    if (isDue(skill.shakeDelay) && skill.isShake && globalData.gameSetting->shakeToggle && _behaviorInfo.behitIsSelf())
        _module.shakeBehavior.init();
}

void RoleBehitBehavior::react()
{
    const SceneAttackableInfo& target = _role.getRoleInfo();
    if (target.stateInfo.getIsDead() || target.getCurrentHp() <= 0) {
        // Of the dead, only a monster struck by the own side is thrown; the others show no
        // reaction at all.
        if (target.getObjType() == SceneObjType::monster && _behaviorInfo.attackIsSelf())
            flyOff();
        return;
    }

    if (_skillTemplate->isAttack())
        _role.doShake();
    if (_behaviorInfo.behitIsSelf())
        sufferHit();
    if (_behaviorInfo.attackIsSelf())
        showQuizTip(_behaviorInfo.skillTemplateId, "scene.attackTips3", "scene.attackTips4", _behaviorInfo.behitName);
}

void RoleBehitBehavior::flyOff()
{
    constexpr double DISTANCE = 200;

    // The throw covers 200 from where the view stands, along the angle taken between attacker and
    // target. Without the attacker's record there is no angle, so nothing is thrown.
    const auto* attacker = _module.sceneInfo->getAttackableRoleInfo(_behaviorInfo.attackType, _behaviorInfo.attackId);
    if (!attacker)
        return;
    const Point position = _role.getScenePos();
    const Point landing = position + polar(getRadian(attacker->getPosition(), position), DISTANCE);
    _module.jumpTester->otherDoJump(_role.getObjId(), SceneObjType::monster, landing, JumpType::knockBack);
}

void RoleBehitBehavior::sufferHit()
{
    SceneInfo& scene = *_module.sceneInfo;
    // A selection already made is kept, and then the quiz tip stays away too. An attacker who is
    // gone or cannot be selected still brings the tip.
    if (!scene.getCurrentSelectObjInfo()) {
        auto* const attacker = scene.getAttackableRoleInfo(_behaviorInfo.attackType, _behaviorInfo.attackId);
        if (attacker && attacker->canBeSelect())
            scene.setCurrentSelectObjInfo(attacker);
        showQuizTip(_behaviorInfo.skillTemplateId, "scene.attackTips1", "scene.attackTips2", _behaviorInfo.attackName);
    }

    SelfScenePlayerInfo* const hero = scene.getSelfPlayer();
    // Compares records, so a hit on the hero's pet or partner does not end his gathering. The
    // attacker must be a player, and the current copy must allow it.
    if (hero == &_role.getRoleInfo() && _behaviorInfo.attackType == SceneObjType::player
        && CopyTemplateList::isCanStopColl(currentCopyId()))
        hero->setCollectId(NO_COLLECT);
}

void RoleBehitBehavior::showEffect() const
{
    if (globalData.gameSetting->effectToggle && _behaviorInfo.attackType == SceneObjType::player
        && _module.isPlayerDrawn(_behaviorInfo.attackId))
        globalManager.effectCreator->setEffect(_skillTemplate->behitEffect, _role.getBehitPos(), _role.getBehitPos());
}

void RoleBehitBehavior::showNumbers() const
{
    // Numbers show only if the own side is involved. Where both parties are own, the attacker's
    // kind decides the look.
    if (_behaviorInfo.attackIsSelf())
        RoleBloodBehavior::start(_role, _behaviorInfo.hpChanges, getBlowKind(_behaviorInfo.attackType));
    else if (_behaviorInfo.behitIsSelf())
        RoleBloodBehavior::start(_role, _behaviorInfo.hpChanges, BlowKind::suffered);
}

void RoleBehitBehavior::clear()
{
    ticks().removeTick<&RoleBehitBehavior::tick>(this);
    _skillTemplate = nullptr;
    _tickCount = 0;
}

int RoleBehitBehavior::getMaxCount() const
{
    // The floor of 1 makes a reaction that is replaced before its first tick count as unfinished,
    // so it is flushed whole.
    return std::max(1, _skillTemplate->getMaxBehitDelay());
}

} // namespace nuvo
