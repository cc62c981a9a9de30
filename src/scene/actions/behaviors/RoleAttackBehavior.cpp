/*
 * Steps an attack along a tick counter. The first step fixes both points, turns the attacker and
 * animates him; the effect and the shake follow when the counter equals their delay in the skill
 * template. A new attack resets the counter.
 */
#include "scene/actions/behaviors/RoleAttackBehavior.h"

#include "data/records/GameSetting.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneAttackableRole.h"

namespace nuvo {

RoleAttackBehavior::RoleAttackBehavior(SceneAttackableRole& role, SceneModule& sceneModule)
    : _role(role)
    , _module(sceneModule)
{
}

void RoleAttackBehavior::init(const BehaviorInfo& info)
{
    clear();
    _behaviorInfo = info;
    _skillTemplate = tables().skillTemplateList.getSkillTemplate(info.skillTemplateId);
    if (!_skillTemplate || !_role.getParent())
        return;

    // With a longest delay of 3 the steps run at counts 0 to 3, and the fifth tick clears.
    if (_skillTemplate->getMaxHitDelay() > 0)
        ticks().addTick<&RoleAttackBehavior::tick>(this);
    else
        tick();
}

void RoleAttackBehavior::tick()
{
    if (!_role.getParent() || _tickCount > _skillTemplate->getMaxHitDelay()) {
        clear();
        return;
    }

    const SkillTemplateInfo& skill = *_skillTemplate;
    const GameSetting& setting = *globalData.gameSetting;
    // Comes before the effect, which may be due at count 0 too and needs the points set here.
    if (_tickCount == 0)
        windUp();
    if (_tickCount == skill.hitEffectDelay && setting.effectToggle && _role.getFigureVisible() && _targetPoint)
        globalManager.effectCreator->setEffect(skill.attackEffect, _attackPoint, *_targetPoint);
    if (_tickCount == skill.shakeDelay && skill.isShake && setting.shakeToggle && _behaviorInfo.attackIsSelf())
        _module.shakeBehavior.init();
    ++_tickCount;
}

void RoleAttackBehavior::windUp()
{
    _attackPoint = _role.getScenePos();
    _targetPoint = _behaviorInfo.skillPoint;
    // If the target is not found the point stays empty, and the attack plays without a turn or an
    // effect.
    if (!_targetPoint && _behaviorInfo.behitId != BehaviorInfo::NOBODY) {
        if (const auto* target =
                _module.controllerList->getAttackableRole(_behaviorInfo.behitType, _behaviorInfo.behitId))
            _targetPoint = target->getBehitPos();
    }

    if (_targetPoint && *_targetPoint != _attackPoint)
        _role.getObjInfo().updateDir(getDir(_attackPoint, *_targetPoint));
    if (_skillTemplate->playAction)
        _role.playAttack();
    else
        _role.cancelAnima();
}

void RoleAttackBehavior::clear()
{
    ticks().removeTick<&RoleAttackBehavior::tick>(this);
    _tickCount = 0;
    _skillTemplate = nullptr;
}

} // namespace nuvo
