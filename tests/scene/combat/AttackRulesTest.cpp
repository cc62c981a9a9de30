/*
 * Checks whom the hero may attack and what a cast then does. The first tests set the records'
 * mode, guild, camp and copy by hand and ask the rules for a verdict. The others select a monster
 * or name a point, call `doAttack`, and compare its result, the hero's walk and the requests sent,
 * byte for byte. The last one follows the pet and the partner as they join in. Requests pile up
 * until asked for, so a check for none covers all casts since the last look.
 */
#include "scene/combat/CombatFixture.h"
#include "scene/objects/views/SceneCompanion.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AttackRulesTest : CombatFixture {
    /// Whether the hero may attack it, as "yes", "no", or the tip that says why not.
    std::string verdict(const SceneObjInfo& target)
    {
        // Tips of an earlier verdict must have gone, or `back` could return one of them.
        client->runUntil([] { return tips().empty(); });
        if (rules().targetCanBeAttack(target, /*showTip=*/true))
            return "yes";
        return tips().empty() ? "no" : tips().back();
    }

    // Shows a wolf and selects it, since `doAttack` without a point goes for the current
    // selection.
    void target(int id, Point at) { info().setCurrentSelectObjInfo(&showMonster({.id = id, .at = at}).getObjInfo()); }
};

TEST_F(AttackRulesTest, WhichPlayersMayBeAttacked)
{
    using enum PKmodeType;
    struct Side {
        PKmodeType mode = FREE;
        int guild = 0;
        int camp = 0;
    };
    // What decides depends on the copy. Outside one (-1), a shared guild 5 protects in CLUB mode
    // but not in TEAM mode, and guild 0 on both sides does not count as shared. In 18001 a shared
    // camp refuses although the guilds differ, while 20001 allows the same pair.
    const struct {
        int copyId;
        Side own;
        Side other;
        const char* expected;
    } cases[] = {
        {-1, {}, {}, "yes"},
        {-1, {PEACE}, {}, "scene.attackTips12"},
        {-1, {}, {PEACE}, "scene.attackTips12"},
        {-1, {TEAM, 5}, {REDNAME, 5}, "yes"},
        {-1, {CLUB, 5}, {FREE, 5}, "scene.attackTips9"},
        {-1, {CLUB, 5}, {FREE, 6}, "yes"},
        {-1, {CLUB}, {}, "yes"},
        {30701, {}, {}, "scene.attackTips9"},
        {91031, {PEACE, 5}, {PEACE, 6}, "yes"},
        {20001, {FREE, 5, 1}, {FREE, 6, 1}, "yes"},
        {18001, {FREE, 5, 1}, {FREE, 6, 1}, "scene.attackTips10"},
        {91042, {PEACE, 5, 1}, {PEACE, 5, 2}, "yes"},
        {51101, {FREE, 0, 1}, {FREE, 0, 2}, "yes"},
        {30501, {}, {}, "scene.attackTips11"},
        {10001, {PEACE}, {PEACE}, "yes"},
    };

    // The area takes in (1000, 500) but not (800, 500), which the checks after the table rely on.
    addMap({.id = FIELD, .safeAreas = "1,900,400,200,200"});
    enterWorld(FIELD);
    addUser({.id = 8});
    ScenePlayerInfo& other = *info().scenePlayerList.getPlayer(8);
    // Edits the records in place, so one map visit serves the whole table.
    const auto take = [](ScenePlayerInfo& player, Side side) {
        player.figureInfo.pvpMode = side.mode;
        player.figureInfo.uniteId = side.guild;
        player.warState = side.camp;
    };
    for (const auto& each : cases) {
        globalData.copyInfo->currentCopyId = each.copyId;
        take(hero(), each.own);
        take(other, each.other);
        // The pointer difference is the row's index, counted from 0.
        EXPECT_EQ(verdict(other), each.expected) << "case " << &each - cases;
    }

    // The table's last row ended with "yes" and still holds, so the refusals from here on come
    // from the place and from the death alone.
    other.setScenePos({1000, 500});
    EXPECT_EQ(verdict(other), "scene.attackTips16");
    other.setScenePos({800, 500});
    other.setServerState(wire::DEAD);
    EXPECT_EQ(verdict(other), "no");

    // `enterMap` also reports copy -1 by default, so the table's last copy does not carry over.
    enterMap(TOWN, {.figure = {.pkMode = 1}});
    addUser({.id = 8, .figure = {.pkMode = 1}});
    EXPECT_EQ(verdict(*info().scenePlayerList.getPlayer(8)), "no");
}

TEST_F(AttackRulesTest, WhichMonstersMayBeAttacked)
{
    package.monster({.id = 31, .operateType = 10});
    enterWorld(FIELD, {.camp = 1});
    addMonster({.id = 4, .row = 31});
    EXPECT_EQ(verdict(*info().sceneMonsterList.getMonster(4)), "scene.attackTips14");

    // The reference is to the record the rules read, so setting `warState` is enough for each
    // case. The hero's camp is 1: a wolf of camp 1 may be attacked outside a copy, but is refused
    // in 30301.
    SceneAttackableInfo& wolf = showMonster({.id = 5}).getRoleInfo();
    globalData.copyInfo->copyBZInfo.selfMonsterId = WOLF;
    for (const auto& [copyId, camp, expected] : {
             std::tuple{-1, 1, "yes"},
             {-1, 100, "yes"},
             {30301, 1, "scene.attackTips10"},
             {51101, 100, "scene.attackTips14"},
             {91044, 2, "yes"},
             {30701, 2, "scene.attackTips15"},
         }) {
        globalData.copyInfo->currentCopyId = copyId;
        wolf.warState = camp;
        EXPECT_EQ(verdict(wolf), expected) << copyId << ' ' << camp;
    }
}

TEST_F(AttackRulesTest, ACastInRangeStopsDismountsAndAsks)
{
    enterWorld(FIELD, {.figure = {.look = {.riding = true}}});
    // The hero stands at (500, 500), so the wolf is 140 away and within reach; the next test's 160
    // is not.
    target(5, {640, 500});
    rules().doAttack(skill(STRIKE));

    // Spelled out in bytes instead of built with `attackRequest`, so that the layout that helper
    // assumes is itself checked: target 5, kind 12, skill 1, aim (640, 500).
    EXPECT_THAT(sent(20031),
                ElementsAre(Wire{{0x40, 0x14, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 2, 0x80, 0, 0, 1, 0xF4}}));
    EXPECT_THAT(sent(12011), ElementsAre(Wire().point({500, 500}).i16(10000)));
    EXPECT_THAT(sent(26008), ElementsAre(Wire().i8(0)));
    frames();
    // It faces the hit point, which is above the monster's feet.
    EXPECT_EQ(hero().getDir(), DirectType::rightTop);
    EXPECT_EQ(viewOf(PLAYER, HERO)->character->getCurrentAnima(), &AnimaInfoList::attack1);
}

TEST_F(AttackRulesTest, ACastOutOfRangeWalksFirstAndFollowsItsTarget)
{
    enterWorld(FIELD);
    target(5, {660, 500});
    EXPECT_EQ(rules().doAttack(skill(STRIKE)), AttackRefusal::none);
    // The walk ends 67 short of the target, at x = 593.
    EXPECT_EQ(hero().pathTarget, (Point{660 - 67, 500}));
    EXPECT_EQ(rules().doAttack(skill(STRIKE)), AttackRefusal::stillWalking);

    // The wolf moves on during the walk. The hero must end at 820 - 67 = 753, and the one request
    // must name the new place, not the one at the time of the call.
    info().getCurrentSelectObjInfo()->setScenePos({820, 500});
    ASSERT_TRUE(client->runUntil([] { return !hero().isWalking; }));
    EXPECT_EQ(hero().getPosition(), (Point{820 - 67, 500}));
    EXPECT_THAT(sent(20031), ElementsAre(attackRequest(5, WOLF_KIND, STRIKE, {820, 500})));
}

TEST_F(AttackRulesTest, ACastGivesUpWhenItCannotGetNearerOrItsTargetHasGone)
{
    package.skill({.id = 9, .distance = 20});
    heroSkills.push_back(9);
    enterWorld(FIELD);
    // The wolf is 65 away: beyond the skill's 20, yet nearer than the 67 at which the walk in the
    // test above ends.
    target(5, {565, 500});
    rules().doAttack(skill(9));
    EXPECT_FALSE(hero().isWalking);

    target(6, {780, 500});
    rules().doAttack(skill(STRIKE));
    // Takes the wolf away while the hero is still on its way.
    reply(12030, Wire().i32(6));
    ASSERT_TRUE(client->runUntil([] { return !hero().isWalking; }));
    EXPECT_THAT(sent(20031), IsEmpty());
    // A cast that was given up must not have started the cooldown.
    EXPECT_TRUE(skill(STRIKE).getCanUse());
}

TEST_F(AttackRulesTest, NoAttackNamesACorpse)
{
    partnerSkills = {BITE};
    enterWorld(FIELD);

    // Somebody kills it while the hero walks into range, and it lies where it was.
    target(28, {660, 500});
    rules().doAttack(skill(STRIKE));
    ASSERT_TRUE(hero().isWalking);
    // Player 8 was never added; the death counts without its attacker being there.
    attack(PLAYER, 8, BITE, {{.id = 28, .hps = {0}}});
    ASSERT_TRUE(client->runUntil([] { return !hero().isWalking; }));
    EXPECT_THAT(sent(20031), IsEmpty());

    // Nor when a fighting hero picks one that still lies there, which the partner would join in on.
    reply(26707, Wire().number(HERO).i32(COMPANION));
    showMonster({.id = 29, .at = {560, 500}});
    // The wolf's blow is what puts the hero into the fight, without which the partner would stay
    // out anyway.
    attack(MONSTER, 29, STRIKE, {{.id = HERO, .kind = PLAYER}});
    attack(SceneObjType::partner, HERO, BITE, {{.id = 29, .hps = {0}}});
    // A killed monster's view is found under its negated id, so -29 is the corpse of 29. The id
    // itself is free for a successor.
    info().setCurrentSelectObjInfo(&viewOf(MONSTER, -29)->getRoleInfo());
    EXPECT_EQ(rules().doAttack(skill(STRIKE)), AttackRefusal::targetRefused);
    // Five frames are enough for a willing partner to cast, as `CompanionsJoinTheHerosFight`
    // shows.
    frames(5);
    EXPECT_THAT(sent(20031), IsEmpty());
    EXPECT_THAT(sent(26703), IsEmpty());
}

TEST_F(AttackRulesTest, ASkillOnTheHeroStopsAWalkAndSaysWhere)
{
    package.skill({.id = 8, .targetType = SkillTargetType::self});
    heroSkills = {STRIKE, 8};
    enterWorld(FIELD);
    rules().doAttack(skill(8));
    EXPECT_THAT(sent(12011), IsEmpty()) << "it was standing";

    scene().walkTester->walkToPoint(FIELD, {900, 500});
    frames(10);
    // Drops what the walk itself has sent, so that the stop is the only 12011 left to find.
    forgetRequests();
    rules().doAttack(skill(8));
    EXPECT_FALSE(hero().isWalking);
    EXPECT_THAT(sent(12011), ElementsAre(Wire().point(hero().getPosition()).i16(10000)));
    EXPECT_THAT(sent(20031), ElementsAre(attackRequest(HERO, 1, 8, hero().getPosition())));
}

TEST_F(AttackRulesTest, ASkillPutsTheCommonCooldownOnAllButThePlainAttack)
{
    package.skill({.id = 9, .coolDownTimes = "5000"});
    heroSkills = {STRIKE, THUNDER, 9};
    enterWorld(FIELD);
    target(5, {560, 500});
    const Node& effects = globalManager.containerManager->effectContainer;

    rules().doAttack(skill(STRIKE));
    EXPECT_TRUE(skill(THUNDER).getCanUse());
    EXPECT_EQ(effects.getChildrenCount(), 0u);
    frames(61);

    rules().doAttack(skill(THUNDER));
    // The skill's own cooldown is 300, so the longer common one decides. Skill 9 was not cast: it
    // gets the common 600 and not its own 5000.
    EXPECT_NEAR(skill(THUNDER).getLeftTime(), 600, 0.001);
    EXPECT_NEAR(skill(9).getLeftTime(), 600, 0.001);
    EXPECT_TRUE(skill(9).isInCommon);
    EXPECT_TRUE(skill(STRIKE).getCanUse());
    EXPECT_EQ(effects.getChildrenCount(), 1u) << "the skill's name";
}

TEST_F(AttackRulesTest, WhereACastIsAimedAndWhenItIsRefused)
{
    MapSketch ground = openGround(75, 50);
    // Cells are 40 wide, so this blocks x from 680 to 720 on the hero's row. The forward skill
    // would reach 500 + 240 = 740, but ends in the middle of the cell before, at 16 * 40 + 20 =
    // 660.
    ground[12][17] = '#';
    addMap({.id = FIELD, .safeAreas = "1,0,0,200,200"}, ground);
    package.skill({.id = 8, .targetType = SkillTargetType::self})
        .skill({.id = 9, .distance = 240, .targetType = SkillTargetType::forward})
        .skill({.id = 3961})
        .buff({.id = 71, .states = "4"});
    heroSkills = {STRIKE, 8, 9, 3961};
    enterWorld(FIELD);

    EXPECT_EQ(rules().doAttack(skill(STRIKE)), AttackRefusal::noTarget);
    rules().doAttack(skill(8));
    rules().doAttack(skill(9));
    // A cast at a bare point names target -1 and kind 0, while casts without one at the hero
    // itself or forward name the hero.
    rules().doAttack(skill(STRIKE), Point{520, 530});
    EXPECT_THAT(sent(20031), ElementsAre(attackRequest(HERO, 1, 8, {500, 500}), attackRequest(HERO, 1, 9, {660, 500}),
                                         attackRequest(-1, 0, STRIKE, {520, 530})));

    // Inside the safe area skill 8 is refused, but 3961 still goes out, under a request code of
    // its own.
    hero().setScenePos({100, 100});
    EXPECT_EQ(rules().doAttack(skill(8)), AttackRefusal::cannotAttack);
    rules().doAttack(skill(3961), Point{100, 100});
    EXPECT_THAT(sent(13205), ElementsAre(attackRequest(-1, 0, 3961, {100, 100})));

    hero().setScenePos({500, 500});
    setBuffs(PLAYER, HERO, {71});
    EXPECT_EQ(rules().doAttack(skill(8)), AttackRefusal::skillsForbidden);
    // The buff forbids skills, but the default one is let through.
    EXPECT_EQ(rules().doAttack(skill(STRIKE), Point{500, 500}), AttackRefusal::none);
}

TEST_F(AttackRulesTest, AForwardAimOfAnyLengthEndsAtTheEdgeOfTheMap)
{
    enterWorld(FIELD);
    // Step by step, the second would never get there.
    for (const double distance : {4e3, 4e15})
        EXPECT_EQ(hero().findPointForeword(distance), (Point{2980, 500}));
}

TEST_F(AttackRulesTest, CompanionsJoinTheHerosFight)
{
    petSkills = partnerSkills = {BITE};
    enterWorld(FIELD);
    target(5, {700, 500});
    attack(MONSTER, 5, STRIKE, {{.id = HERO, .kind = PLAYER}});
    reply(12021, Wire().number(HERO).i16(COMPANION));
    reply(26707, Wire().number(HERO).i32(COMPANION));

    // The partner joins at once; the pet waits for something to change.
    frames(5);
    const Wire request = attackRequest(5, WOLF_KIND, BITE, {700, 500});
    EXPECT_THAT(sent(26703), ElementsAre(request));
    EXPECT_THAT(sent(25002), IsEmpty());
    EXPECT_EQ(viewOf(SceneObjType::partner, HERO)->character->getCurrentAnima(), &AnimaInfoList::petAttack);

    // The server's answer does not play it again.
    viewOf(SceneObjType::partner, HERO)->cancelAnima(true);
    attack(SceneObjType::partner, HERO, BITE, {{.id = 5, .hps = {99}}});
    frames(3);
    EXPECT_EQ(viewOf(SceneObjType::partner, HERO)->character->getCurrentAnima(), &AnimaInfoList::petStand);

    // A new selection is the change that the pet has been waiting for.
    target(6, {710, 500});
    frames(2);
    EXPECT_THAT(sent(25002), ElementsAre(attackRequest(6, WOLF_KIND, BITE, {710, 500})));

    // One without a default skill does not cast, and neither does once the fight is over.
    globalData.petItemInfo->clear();
    frames(120);
    EXPECT_THAT(sent(25002), IsEmpty());
    // The partner has kept casting meanwhile, which shows that the pet's silence is due to its
    // missing skill.
    EXPECT_EQ(sent(26703).size(), 2u);
    hero().setServerState(wire::CALM);
    frames(120);
    EXPECT_THAT(sent(26703), IsEmpty());
}

} // namespace

} // namespace nuvo
