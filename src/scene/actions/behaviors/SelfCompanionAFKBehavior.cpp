/*
 * Makes a companion attack whatever the hero has selected. Changes of the hero's state or of the
 * target switch the tick on or off, and each tick tries one skill. The traits decide whose skills
 * are used.
 */
#include "scene/actions/behaviors/SelfCompanionAFKBehavior.h"

#include "scene/core/SceneModule.h"
#include "scene/objects/records/CompanionTraits.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

SelfCompanionAFKBehavior::SelfCompanionAFKBehavior(const CompanionTraits& traits, SceneModule& sceneModule,
                                                   RoleStateInfo& heroState)
    : _traits(traits)
    , _module(sceneModule)
    , _heroState(heroState)
{
    heroState.addEventListener<&SelfCompanionAFKBehavior::check>(GlobalEventType::playerInfo_serverState, this);
    sceneModule.sceneInfo->addEventListener<&SelfCompanionAFKBehavior::check>(GlobalEventType::scene_targetChange,
                                                                              this);
    // The listeners report only later changes, so a fight already under way needs this first
    // check.
    if (traits.checksAtCreation)
        check();
}

void SelfCompanionAFKBehavior::check()
{
    const SceneObjInfo* const target = _module.sceneInfo->getCurrentSelectObjInfo();
    // The hero's state is tested before use, as it may be gone when the target changes.
    if (_heroState && _heroState->getIsFight() && target && _module.attackTester->targetCanBeAttack(*target))
        ticks().addTick<&SelfCompanionAFKBehavior::tick>(this);
    else
        ticks().removeTick<&SelfCompanionAFKBehavior::tick>(this);
}

void SelfCompanionAFKBehavior::tick()
{
    // The traits hold a pointer to member, which picks this companion's list out of the global
    // data.
    const CompanionSkillList& skills = *(globalData.*_traits.skills);
    SkillItemInfo* skill = skills.getAFKSkill();
    if (!skill)
        skill = skills.getDefaultSkill();
    if (skill && skill->getCanAFKUse())
        _module.attackTester->companionDoAttack(_traits, *skill);
}

} // namespace nuvo
