/*
 * Judges whether an attack is allowed and carries a cast from the request to the server message.
 * `doAttack` checks the hero, the skill and the target, then either calls `release` at once or
 * starts a walk that ends in `arrive`, which releases the cast, drops it or tries again. While
 * that walk lasts, `_attackWalking` holds back other casts. Companions share the checks and the
 * sending but have no walk. In both cases cooldowns start and the blow is played without waiting
 * for the server.
 */
#include "scene/actions/rules/AttackTester.h"

#include "core/SoundManager.h"
#include "data/records/SystemDateInfo.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/CompanionTraits.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/SceneCompanion.h"
#include "scene/objects/views/SceneSkillView.h"
#include "scene/objects/views/SelfScenePlayer.h"

namespace nuvo {

namespace {

/// A skill reaches this much beyond its distance.
constexpr double RANGE_SLACK = 40;
/// The camp of monsters that nobody may attack.
constexpr int UNTOUCHABLE_CAMP = 100;

// A map without a template counts as having no safe area.
bool isInSafeArea(Point point)
{
    const MapTemplateInfo* const map = tables().mapTemplateList.getTemplate(globalData.currentMapId);
    return map && map->isInSafeArea(point);
}

double getApproachDistance(const SkillTemplateInfo& skill)
{
    // The walk ends somewhat inside the skill's reach: a distance of 300 gives 275 - 8 = 267.
    // Short skills use the floor of 75, so a distance of 60 gives 67, still within the 60 + 40
    // that `isInRange` accepts.
    return std::max(skill.distance - 25.0, 75.0) - 8;
}

/// Starts the skill's own cooldown and, unless it is a plain attack, the common one of all `skills`.
void startCooldowns(SkillItemInfo& cast, const auto& skills)
{
    if (!cast.skillTemplate.isToSelf())
        cast.isInCommon = false;
    cast.setLastUseTime(globalData.systemDateInfo->getSystemTime());
    // A plain attack has its own cooldown by now and leaves the other skills alone.
    if (cast.skillTemplate.isDefault)
        return;

    for (const auto& skill : skills) {
        // The cast skill is recognised by its address, so `cast` has to be the list's own item and
        // not a copy. `isInCooling` is asked before `setCommonCD`, so the answer describes the
        // state before the common cooldown; a skill that is already cooling keeps its mark.
        if (&*skill != &cast && !skill->skillTemplate.isToSelf() && !skill->isInCooling())
            skill->isInCommon = true;
        if (!skill->skillTemplate.isDefault)
            skill->setCommonCD(commonCD);
    }
}

/// A target that has died may still be there for a while, as a corpse; no attack is ever aimed at it.
bool hasFallen(const SceneObjInfo& target)
{
    // Monsters have a corpse state of their own besides the general death flag, and either one is
    // enough. An object that is neither kind never counts as fallen.
    if (const auto* monster = dynamic_cast<const SceneMonsterInfo*>(&target); monster && monster->isCorpse())
        return true;
    const auto* role = dynamic_cast<const SceneAttackableInfo*>(&target);
    return role && role->stateInfo.getIsDead();
}

void playOwnAttack(SceneAttackableRole& view, const SkillItemInfo& skill, Point aim)
{
    // The attacker's id is the player's even when a companion strikes; `attackType` tells the two
    // apart.
    view.doBehavior({
        .type = BehaviorType::attack,
        .attackId = globalData.selfPlayerInfo->userId,
        .attackType = view.getObjInfo().getObjType(),
        .skillTemplateId = skill.templateId,
        .skillLevel = skill.level,
        .skillPoint = aim,
    });
}

} // namespace

bool AttackTester::selfCanDoAttack() const
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    return hero && !isInSafeArea(hero->getPosition()) && hero->isCanDoAttack();
}

bool AttackTester::targetCanBeAttack(const SceneObjInfo& target, bool showTip) const
{
    if (!_module.sceneInfo->getCurrentMap())
        return false;
    // This looks at the target's place only. The hero's own place is checked by `selfCanDoAttack`,
    // so a caller needs both answers.
    if (isInSafeArea(target.getPosition()))
        return refuse("scene.attackTips16", showTip);

    // The casts are unchecked and rely on `getObjType` matching the object's real class.
    switch (target.getObjType()) {
    case SceneObjType::player: return playerCanBeAttack(static_cast<const ScenePlayerInfo&>(target), showTip);
    case SceneObjType::monster: return monsterCanBeAttack(static_cast<const SceneMonsterInfo&>(target), showTip);
    default: return false;
    }
}

bool AttackTester::playerCanBeAttack(const ScenePlayerInfo& player, bool showTip) const
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero)
        return false;
    // The hero passes before the guild and camp tests, which would find him on his own side.
    if (&player == hero)
        return true;
    const int mapId = globalData.currentMapId;
    if (!player.isCanBeAttack() || !MapTemplateList::canAttack(mapId) || !MapTemplateList::canPK(mapId))
        return false;

    const int copyId = currentCopyId();
    const FigurePlayerInfo& own = hero->figureInfo;
    const bool sameGuild = own.uniteId == player.figureInfo.uniteId;
    // The dungeon's rules are asked in order and the first that applies decides. Here the guild
    // alone counts, and neither the camp nor the PK mode is looked at.
    if (!CopyTemplateList::canAttackLeague(copyId))
        return !sameGuild || refuse("scene.attackTips9", showTip);
    if (CopyTemplateList::isWarState(copyId))
        return hero->warState != player.warState || refuse("scene.attackTips10", showTip);
    if (CopyTemplateList::isYiChui(copyId) || CopyTemplateList::isDefenes(copyId))
        return refuse("scene.attackTips11", showTip);
    // The PK modes below matter only outside dungeons.
    if (copyId > 0)
        return true;

    // Peace on either side is enough to forbid the attack.
    if (own.pvpMode == PKmodeType::PEACE || player.figureInfo.pvpMode == PKmodeType::PEACE)
        return refuse("scene.attackTips12", showTip);
    // Without `> 0`, two players who both have the number 0 would count as members of one guild.
    if (own.pvpMode == PKmodeType::CLUB && own.uniteId > 0 && sameGuild)
        return refuse("scene.attackTips9", showTip);
    return true;
}

bool AttackTester::monsterCanBeAttack(const SceneMonsterInfo& monster, bool showTip) const
{
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero)
        return false;
    if (!monster.isCanBeAttack())
        return refuse("scene.attackTips14", showTip);

    const int copyId = currentCopyId();
    // In these dungeons the camp decides: a monster of the hero's camp is refused first, then one
    // of camp 100, each with its own tip. Any other camp may be attacked.
    if (CopyTemplateList::isYuanGu(copyId) || CopyTemplateList::isDefenes(copyId) || CopyTemplateList::isKFCZ(copyId)) {
        if (monster.warState == hero->warState)
            return refuse("scene.attackTips10", showTip);
        return monster.warState != UNTOUCHABLE_CAMP || refuse("scene.attackTips14", showTip);
    }
    if (CopyTemplateList::isBangZhan(copyId)
        && monster.getTemplate().monsterId == globalData.copyInfo->copyBZInfo.selfMonsterId)
        return refuse("scene.attackTips15", showTip);
    return true;
}

AttackRefusal AttackTester::doAttack(SkillItemInfo& skill, std::optional<Point> targetPoint)
{
    SceneInfo& scene = *_module.sceneInfo;
    SelfScenePlayerInfo* const hero = scene.getSelfPlayer();
    if (!hero)
        return AttackRefusal::noHero;
    // A walk toward a target that has gone or died holds up no other cast, so that auto-fight goes on at once.
    _attackWalking = _attackWalking && hero->isWalking && !isAimLost(_walkingCast);
    if (_attackWalking)
        return AttackRefusal::stillWalking;

    const SkillTemplateInfo& row = skill.skillTemplate;
    // Some skills stay usable where the hero may not attack, for example in a safe area, so the
    // skill is asked before the cast is refused.
    if (!selfCanDoAttack() && !SkillTemplateList::isCanUseInSelfCantAttack(skill.templateId))
        return AttackRefusal::cannotAttack;
    // A ban on skills still leaves the plain attack.
    if (!hero->buffInfo.getCanUseSkill() && !row.isDefault)
        return AttackRefusal::skillsForbidden;

    // `heroStart` is noted before any walk, so that `arrive` can tell whether the approach moved
    // the hero.
    Cast cast{.skill = skill, .targetPoint = targetPoint, .heroStart = hero->getPosition()};
    if (!targetPoint) {
        cast.target = row.isToSelf() ? hero : scene.getCurrentSelectObjInfo();
        if (!cast.target)
            return AttackRefusal::noTarget;
        if (!row.isToSelf() && !targetCanBeAttack(*cast.target, /*showTip=*/true))
            return AttackRefusal::targetRefused;
    }

    if (isInRange(cast)) {
        const bool wasWalking = hero->isWalking;
        hero->walkStop();
        // Others would take the hero on to the old end. A cast at something else says so as it stops the hero.
        if (wasWalking && row.isToSelf())
            _module.message->sendWalkStep(hero->getPosition(), STOP_STEP_INDEX);
        release(cast);
    } else if (const SceneMapInfo* map = scene.getCurrentMap(); map && map->isCanWalk(getAim(cast))) {
        // The flag and the cast are set before the walk is started. If `doWalk` called `arrive`
        // before returning, setting the flag afterwards would leave it on with no walk to end it.
        _attackWalking = true;
        _walkingCast = cast;
        _module.walkTester->doWalk(globalData.currentMapId, getAim(cast), getApproachDistance(row),
                                   bindWeak(this, &AttackTester::arrive, cast));
    }
    // `none` means that nothing was refused, not that the skill was cast: the hero may still be
    // walking, or the aim may be out of range on a cell where nobody can stand.
    return AttackRefusal::none;
}

void AttackTester::companionDoAttack(const CompanionTraits& traits, SkillItemInfo& skill)
{
    const SceneInfo& scene = *_module.sceneInfo;
    SceneCompanion* const view = _module.controllerList->getCompanionController(traits.kind).getSelfCompanion();
    const SceneObjInfo* const target = scene.getCurrentSelectObjInfo();
    if (!view || !selfCanDoAttack() || !target || !targetCanBeAttack(*target, /*showTip=*/true))
        return;

    // It is the hero who has to be in range: companions never walk to attack.
    const Point heroPosition = scene.getSelfPlayer()->getPosition();
    // The companion gets no `RANGE_SLACK`: with a distance of 200 the hero may be 200 away, where
    // his own cast would allow 240.
    if (getPointDistance(heroPosition, target->getPosition()) > skill.skillTemplate.distance)
        return;

    playOwnAttack(*view, skill, target->getPosition());
    CompanionSkillList& skills = *(globalData.*traits.skills);
    skills.setAFKSkillToBack(skill);
    // The common cooldown covers the companion's own list and does not touch the hero's skills.
    startCooldowns(skill, skills.getAfkSkills());
    if (traits.showsSkillName && !skill.skillTemplate.isDefault && !scene.playArenaMovie)
        SceneSkillView::show(skill.templateId, heroPosition, getBlowKind(traits.kind));
    sendAttack(traits.attackRequest, target, skill, target->getPosition());
}

void AttackTester::startAFK()
{
    // On a map that forbids auto-fight the state stays as it was.
    if (MapTemplateList::canAFK(globalData.currentMapId))
        setClientState(ClientState::afk);
}

void AttackTester::stopAFK()
{
    setClientState(ClientState::common);
}

void AttackTester::startAttack()
{
    setClientState(ClientState::attack);
}

bool AttackTester::isAimLost(const Cast& cast)
{
    // A cast at a point cannot lose its aim. For the others the weak target turns null once the
    // object is gone.
    return !cast.targetPoint && (!cast.target || hasFallen(*cast.target));
}

// Without a target point this follows `cast.target`, so callers rule out a lost aim first.
Point AttackTester::getAim(const Cast& cast) const
{
    if (cast.targetPoint)
        return *cast.targetPoint;
    const SkillTemplateInfo& row = cast.skill->skillTemplate;
    // Such a skill lands ahead of the hero, whatever the target's place: a distance of 200 gives a
    // point found with 160. It depends on where the hero is now, so it can differ before and after
    // a walk.
    if (row.isForeword())
        return _module.sceneInfo->getSelfPlayer()->findPointForeword(row.distance - RANGE_SLACK);
    return cast.target->getPosition();
}

bool AttackTester::isInRange(const Cast& cast) const
{
    const SkillTemplateInfo& row = cast.skill->skillTemplate;
    const Point heroPosition = _module.sceneInfo->getSelfPlayer()->getPosition();
    return row.isToSelf() || getPointDistance(heroPosition, getAim(cast)) <= row.distance + RANGE_SLACK;
}

// The flag goes first, so that a dropped cast does not block the next one. A retry runs all checks
// of `doAttack` again and passes on only the skill and the point; without a point, it aims at
// whatever is selected by then.
void AttackTester::arrive(const Cast& cast)
{
    _attackWalking = false;
    const SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer();
    if (!hero || !cast.skill || isAimLost(cast))
        return;

    // An approach that has not moved the hero would end the same way again, without end.
    if (isInRange(cast))
        release(cast);
    else if (hero->getPosition() != cast.heroStart)
        doAttack(*cast.skill, cast.targetPoint);
}

void AttackTester::release(const Cast& cast)
{
    SceneInfo& scene = *_module.sceneInfo;
    SkillItemInfo& skill = *cast.skill;
    const SkillTemplateInfo& row = skill.skillTemplate;
    // The aim is taken once, before the hero is stopped, so the blow that is shown and the message
    // start from the same point.
    const Point aim = getAim(cast);

    startCooldowns(skill, globalData.skillList->getSkills());
    // The chosen skill is used up by this cast; a different choice stays for later.
    if (const SkillItemInfo* chosen = scene.getCurrentSkill(); chosen && chosen->templateId == skill.templateId)
        scene.clearCurrentSkill();
    if (!row.isToSelf())
        _module.clearPathTester->stopMoving();
    if (!row.isDefault && !row.isCopySkill && !scene.playArenaMovie)
        SceneSkillView::show(skill.templateId, scene.getSelfPlayer()->getPosition(), BlowKind::hero);
    scene.scenePlayerList.doRider(false);
    globalManager.soundManager->playSound(row.sound);

    if (SelfScenePlayer* const view = _module.controllerList->playerController->selfPlayer.get()) {
        const auto* monster = dynamic_cast<const SceneMonsterInfo*>(cast.target.get());
        // `hitPosY` moves only the blow on the screen. The server is sent the plain aim.
        playOwnAttack(*view, skill, aim + Point{0, monster ? monster->getTemplate().hitPosY : 0.0});
    }
    globalData.skillList->setAFKSkillToBack(skill);
    const bool isSpecial = SkillTemplateList::isCopySkill(skill.templateId);
    sendAttack(isSpecial ? MessageType::DATISKILL : MessageType::PLAYER_ATTACK, cast.target.get(), skill, aim);
}

void AttackTester::sendAttack(MessageType code, const SceneObjInfo* target, const SkillItemInfo& skill, Point aim) const
{
    const ObjectId id = target ? target->getObjId() : BehaviorInfo::NOBODY;
    const SceneObjType type = target ? target->getObjType() : SceneObjType::none;
    const bool isLiveMonster = type == SceneObjType::monster && id > 0;
    // A monster with a positive id is sent with the server's own type number, everything else with
    // the number of its `SceneObjType`. A cast at a point has no target and goes out as `NOBODY`
    // with type `none`.
    const int kind =
        isLiveMonster ? _module.sceneInfo->sceneMonsterList.getMonsterServerType(id) : static_cast<int>(type);
    _module.message->sendAttack(code, id, kind, skill.templateId, aim);
}

void AttackTester::setClientState(ClientState state)
{
    if (SelfScenePlayerInfo* const hero = _module.sceneInfo->getSelfPlayer()) {
        // A change of state gives up the waiting cast's hold, so the next `doAttack` is not turned
        // away as `stillWalking`.
        _attackWalking = false;
        hero->stateInfo.setClientState(state);
    }
}

} // namespace nuvo
