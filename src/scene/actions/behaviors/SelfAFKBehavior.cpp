/*
 * Drives the hero's fighting from a tick that is added and removed as his attack state changes.
 * Each pass claims a drop, waits while a walk is getting somewhere, and otherwise attacks or looks
 * for a target. The two walk flags tie this together: a walk sets one, and its callback, the end
 * of the attack state or the check for a stuck hero clears it.
 */
#include "scene/actions/behaviors/SelfAFKBehavior.h"

#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

SelfAFKBehavior::SelfAFKBehavior(SelfScenePlayerInfo& hero, SceneModule& sceneModule)
    : _hero(hero)
    , _module(sceneModule)
{
    hero.stateInfo.addEventListener<&SelfAFKBehavior::clientStateUpdateHandler>(GlobalEventType::playerInfo_clientState,
                                                                                this);
}

void SelfAFKBehavior::clientStateUpdateHandler()
{
    if (_hero.stateInfo.doingAttack()) {
        ticks().addTick<&SelfAFKBehavior::tick>(this);
    } else {
        _findingTarget = _walkToDrop = false;
        ticks().removeTick<&SelfAFKBehavior::tick>(this);
    }
}

void SelfAFKBehavior::tick()
{
    constexpr int PASSES_PER_RELEASE = 120;

    _oddTick = !_oddTick;
    if (_oddTick)
        return;

    claimDrop();
    // A pass takes two ticks, so the release comes every 240 ticks.
    _clearAttackWalkingCount = (_clearAttackWalkingCount + 1) % PASSES_PER_RELEASE;
    if (_clearAttackWalkingCount == 0)
        _module.attackTester->clearAttackWalking();
    if (isOnItsWay())
        return;

    _standFrame = 0;
    if (_hero.getCollectId() <= 0 && _hero.stateInfo.doingAttack())
        fight();
}

void SelfAFKBehavior::claimDrop()
{
    if (SceneDropInfo* const drop = _module.sceneInfo->sceneDropList.getNearlyCanPickItem(_hero.getPosition())) {
        _walkToDrop = true;
        // The flag is set before the call, so a callback that came at once would not be
        // overwritten. The callback is bound weakly, as the walk may outlast this object.
        _module.walkTester->walkToDrop(*drop, bindWeak(this, [](SelfAFKBehavior& self) { self._walkToDrop = false; }));
    }
}

bool SelfAFKBehavior::isOnItsWay()
{
    constexpr int PASSES_UNTIL_STUCK = 30;

    if (!_findingTarget && !_walkToDrop)
        return false;
    const Point position = _hero.getPosition();
    // Stores the new position while comparing it with the last one. Any movement resets the count;
    // 30 passes on one spot, or 60 ticks, give the walk up and let the hero fight.
    _standFrame = std::exchange(_lastPos, position) == position ? _standFrame + 1 : 0;
    if (_standFrame < PASSES_UNTIL_STUCK)
        return true;
    _findingTarget = _walkToDrop = false;
    return false;
}

void SelfAFKBehavior::fight()
{
    SceneInfo& scene = *_module.sceneInfo;
    AttackTester& rules = *_module.attackTester;
    const bool isAfk = _hero.stateInfo.getAfk();

    SceneObjInfo* target = scene.getCurrentSelectObjInfo();
    // An attack by hand on a target that is not allowed ends with a tip. Auto-fight drops such a
    // target silently and seeks another in the same pass.
    if (target && !rules.targetCanBeAttack(*target, /*showTip=*/!isAfk)) {
        if (!isAfk) {
            rules.stopAFK();
            return;
        }
        scene.setCurrentSelectObjInfo(nullptr);
        target = nullptr;
    }

    SkillItemInfo* const chosen = scene.getCurrentSkill();
    // The skill chosen by the player goes first, and one cast on oneself needs no target. If it
    // cannot be used now, the choice falls to the code below.
    if (chosen && chosen->getCanUse() && (target || chosen->skillTemplate.isToSelf())) {
        rules.doAttack(*chosen);
        return;
    }

    if (!target && isAfk) {
        target = findTarget();
        if (target)
            scene.setCurrentSelectObjInfo(target);
        else
            followRoute();
    }
    if (SkillItemInfo* const skill = target ? getASkillWithoutSelect() : nullptr)
        rules.doAttack(*skill);
}

SceneObjInfo* SelfAFKBehavior::findTarget() const
{
    constexpr double LEASH = 500;

    const SceneInfo& scene = *_module.sceneInfo;
    SceneObjInfo* candidate = nullptr;
    // Where the copy allows it, players are preferred to monsters.
    if (CopyTemplateList::isAfkToPlayer(currentCopyId()))
        candidate = scene.scenePlayerList.getAFKPlayerNearPoint(_hero.getPosition());
    if (!candidate)
        candidate = scene.sceneMonsterList.getAFKMonsterNearPoint(_hero.getPosition());

    const auto routePoint = scene.afkInfo.getCurrentPathPoint();
    // The distance is measured from the route point, not from the hero. A candidate 600 away from
    // it is refused, and the hero follows his route instead.
    if (candidate && routePoint && getPointDistance(*routePoint, candidate->getPosition()) > LEASH)
        return nullptr;
    return candidate;
}

void SelfAFKBehavior::followRoute()
{
    constexpr double ARRIVED_WITHIN = 3;

    const auto next = _module.sceneInfo->afkInfo.getNextPathPoint();
    if (!next || getPointDistance(*next, _hero.getPosition()) < ARRIVED_WITHIN)
        return;
    _findingTarget = true;
    _module.walkTester->walkToNextPointAFK(bindWeak(this, [](SelfAFKBehavior& self) { self._findingTarget = false; }));
}

SkillItemInfo* SelfAFKBehavior::getASkillWithoutSelect() const
{
    const SkillItemList& skills = *globalData.skillList;
    // Such a copy has its own choice of skill; neither the auto-fight skill nor the plain one is
    // considered.
    if (!CopyTemplateList::canUseCommonOrDefaultSkill(currentCopyId()))
        return skills.getSkillCanUseInSpecilCopy();
    if (SkillItemInfo* const next = _hero.stateInfo.getAfk() ? skills.getAFKSkill() : nullptr)
        return next;
    SkillItemInfo* const plain = skills.getDefaultSkill();
    return plain && plain->getCanUse() ? plain : nullptr;
}

} // namespace nuvo
