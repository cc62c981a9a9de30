/*
 * Checks what the hero goes on doing by itself: fighting, auto-fight, claiming drops, gathering
 * and running in fear. A test puts objects into the scene, sets one behaviour going by a tap, a
 * call or a buff, lets frames pass and compares the requests that have left with the expected
 * ones. sent() takes the requests of one code out of the record, so a second call sees what came
 * after the first. Many expectations hang on exact frame counts and positions, so a change of
 * speed, range or timing shows here.
 */
#include "data/records/GoodsInfoList.h"
#include "scene/combat/CombatFixture.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

struct OwnBehaviorsTest : CombatFixture {
    static bool isBarShown() { return globalManager.containerManager->isProgressBarShown(); }
    // The chanter is object 5, not the hero. A time above 0 shows the bar and 0 takes it away.
    void chant(int time) { reply(23006, Wire().i8(3).number(5).i32(8).i32(THUNDER).i8(1).i32(time)); }

    // Ends with the tap, and the caller runs the frames in which the gathering goes on. The tap
    // lands 20 above the object's position, like the other taps on objects here.
    void gather(int id)
    {
        addCollect(id, HERB, {540, 500});
        frames(2);
        tapAt({540, 480});
    }

    // The end of a gathering goes out under the same code as its start, with zeros in place of the
    // object and its row.
    const Wire stopped = Wire().i32(0).i32(0);
};

TEST_F(OwnBehaviorsTest, ATapOnAMonsterFightsItUntilItIsDead)
{
    enterWorld(FIELD);
    showMonster({.id = 5, .at = {780, 500}});
    tapAt({780, 480});
    // Fifty frames cover the approach and the first cast, and two rounds of 62 bring one more
    // each, which makes three.
    frames(50 + 2 * 62);
    EXPECT_EQ(sent(20031).size(), 3u);

    attack(PLAYER, HERO, STRIKE, {{.id = 5, .hps = {0}, .state = wire::DEAD}});
    // A live monster close by must not draw the hero into a new fight, because the tap was for
    // monster 5. The 120 frames leave room for another cast.
    showMonster({.id = 6, .at = {720, 500}});
    frames(120);
    EXPECT_THAT(sent(20031), IsEmpty());
    EXPECT_FALSE(hero().stateInfo.doingAttack());
}

TEST_F(OwnBehaviorsTest, ARefusedTargetEndsTheAttackWithOneTip)
{
    enterWorld(FIELD);
    addUser({.id = 8, .at = {600, 500}});
    frames(20);
    tapAt({600, 480});
    tapAt({600, 480});
    frames(30);
    // The user was tapped twice, yet the refusal is told once.
    EXPECT_THAT(tips(), ElementsAre("scene.attackTips12"));
    EXPECT_FALSE(hero().stateInfo.doingAttack());
}

TEST_F(OwnBehaviorsTest, TheSkillBarsChoiceFindsATargetAndIsCastOnce)
{
    heroSkills = {STRIKE, THUNDER};
    enterWorld(FIELD);
    addMonster({.id = 5, .row = WOLF});
    scene().controllerList->selectSkill(skill(THUNDER));
    frames(50);
    // The chosen skill leads a single time, and the next cast at the same target falls back to
    // STRIKE.
    EXPECT_THAT(sent(20031), ElementsAre(attackRequest(5, WOLF_KIND, THUNDER, {560, 500}),
                                         attackRequest(5, WOLF_KIND, STRIKE, {560, 500})));
}

TEST_F(OwnBehaviorsTest, AutoFightPassesOverASafeMonsterAndTakesTurnsWithItsSkills)
{
    // The area starts at (520, 400) and is 40 wide and 200 high, so it spans x 520 to 560. The
    // monster at 540 is inside, the one at 400 outside.
    addMap({.id = FIELD, .safeAreas = "1,520,400,40,200"});
    package.skill({.id = 9, .coolDownTimes = "300"});
    heroSkills = {THUNDER, 9};
    enterWorld(FIELD);
    addMonster({.id = 5, .row = WOLF, .at = {540, 500}});
    addMonster({.id = 6, .row = WOLF, .at = {400, 500}});
    rules().startAFK();
    frames(100);

    const auto cast = [](int skillId) { return attackRequest(6, WOLF_KIND, skillId, {400, 500}); };
    // The second THUNDER shows that the turn comes round again after skill 9.
    EXPECT_THAT(sent(20031), ElementsAre(cast(THUNDER), cast(9), cast(THUNDER)));
    EXPECT_THAT(tips(), IsEmpty());
}

TEST_F(OwnBehaviorsTest, AutoFightGivesUpAWalkToAMonsterThatDiesAndGoesOnAtOnce)
{
    enterWorld(FIELD);
    addMonster({.id = 5, .row = WOLF, .at = {700, 500}});
    addMonster({.id = 6, .row = WOLF, .at = {260, 500}});
    rules().startAFK();
    frames(2);
    // The walk ends 67 short of the monster on the side the hero comes from: at 633 for the one at
    // 700, at 327 for the one at 260.
    ASSERT_EQ(hero().pathTarget, (Point{700 - 67, 500}));

    // The deadly blow is the partner's, so the target is lost while the hero is still walking
    // towards it.
    attack(SceneObjType::partner, HERO, BITE, {{.id = 5, .hps = {0}}});
    frames(2);
    EXPECT_EQ(hero().pathTarget, (Point{260 + 67, 500}));
    frames(120);
    const auto casts = sent(20031);
    // Each also accepts an empty list, so the next check means something only together with this
    // one.
    EXPECT_THAT(casts, Not(IsEmpty()));
    EXPECT_THAT(casts, Each(attackRequest(6, WOLF_KIND, STRIKE, {260, 500})));
}

TEST_F(OwnBehaviorsTest, OnABattlefieldAutoFightTakesAPlayerOutsideTheSafeAreaBeforeAnyMonster)
{
    addMap({.id = FIELD, .safeAreas = "1,520,400,40,200"});
    enterWorld(FIELD, {.camp = 1}, CopyTemplateList::YUANGU);
    addMonster({.id = 5, .row = WOLF, .at = {490, 500}});
    addUser({.id = 8, .at = {540, 500}, .camp = 2});
    addUser({.id = 9, .at = {400, 500}, .camp = 2});
    rules().startAFK();
    frames(2);
    // Monster 5 at x 490 is nearest, and user 8 stands inside the safe area, so the first cast
    // goes past both to user 9.
    EXPECT_THAT(sent(20031), ElementsAre(attackRequest(9, 1, STRIKE, {400, 500})));

    // One who has fled there is given up within the same pass.
    info().scenePlayerList.getPlayer(9)->setScenePos({540, 450});
    frames(2);
    // Both opponents are now inside the area, user 9 at (540, 450), which leaves the monster.
    EXPECT_EQ(info().getCurrentSelectObjInfo(), info().sceneMonsterList.getMonster(5));
    EXPECT_THAT(tips(), IsEmpty());
}

TEST_F(OwnBehaviorsTest, InTheHammerDungeonAutoFightCastsOnlyTheHammer)
{
    constexpr int HAMMER = SkillTemplateList::HAMMER_SKILL;
    package.skill({.id = HAMMER});
    heroSkills = {STRIKE, THUNDER, HAMMER};
    enterWorld(FIELD, {}, CopyTemplateList::YICHUI);
    addMonster({.id = 5, .row = WOLF});
    rules().startAFK();
    frames(50);
    // The hammer goes out under a code of its own, so the usual attack code has to stay silent
    // although two other skills are known.
    EXPECT_THAT(sent(13205), ElementsAre(attackRequest(5, WOLF_KIND, HAMMER, {560, 500})));
    EXPECT_THAT(sent(20031), IsEmpty());
}

TEST_F(OwnBehaviorsTest, AutoFightKeepsToTheRoute)
{
    addMap({.id = 4001, .afkPath = "500,500|500,700"});
    enterWorld(4001, {}, 10001);
    addMonster({.id = 5, .row = WOLF, .at = {1001, 500}});
    rules().startAFK();
    frames(2);
    // The monster at x 1001 is passed over for the route, and the walk stops 10 short of the route
    // point at y 700. One pixel nearer, at 1000, the monster is taken below.
    EXPECT_EQ(hero().pathTarget, (Point{500, 690}));

    // Stuck, it looks around again after thirty passes.
    hero().speed = 0;
    info().sceneMonsterList.getMonster(5)->setScenePos({1000, 500});
    // A pass comes every second frame, so thirty passes fill these 60 frames, and the next two
    // frames find the monster.
    frames(60);
    EXPECT_EQ(info().getCurrentSelectObjInfo(), nullptr);
    frames(2);
    EXPECT_EQ(info().getCurrentSelectObjInfo(), info().sceneMonsterList.getMonster(5));

    hero().speed = 5;
    reply(12030, Wire().i32(5));
    frames(200);
    EXPECT_EQ(info().afkInfo.getCurrentPathPoint(), (Point{500, 700}));
    // Drops the walk requests made on the way to the last point, so that the check below sees
    // whether the hero keeps asking once it is there.
    forgetRequests();
    frames(200);
    EXPECT_THAT(sent(12010), IsEmpty());
}

TEST_F(OwnBehaviorsTest, DropsAreClaimedOnceWhenThereIsRoom)
{
    enterWorld(FIELD);
    globalData.goodsInfoList->setFreePlaces(BagType::item, 0);
    addDrop(1, COIN, {900, 500});
    // Drop 2 belongs to user 8, so it turns up in neither claim although it lies close by.
    addDrop(2, COIN, {520, 500}, /*owner=*/8);
    frames(100);
    EXPECT_THAT(sent(20032), IsEmpty());

    globalData.goodsInfoList->setFreePlaces(BagType::item, 1);
    // The drop is barred from a second claim at once, but the request leaves sixty frames later:
    // 59 silent ones and the one that sends it.
    ASSERT_TRUE(client->runUntil([] { return !info().sceneDropList.getItem(1)->localPickEnable; }, 20));
    frames(59); // The sender has counted the claim's own tick.
    EXPECT_THAT(sent(20032), IsEmpty());
    frames();
    EXPECT_THAT(sent(20032), ElementsAre(Wire().i32(1)));

    rules().startAFK();
    addDrop(3, COIN, {900, 500});
    frames(200);
    EXPECT_THAT(sent(20032), ElementsAre(Wire().i32(3)));
    EXPECT_THAT(sent(12010), IsEmpty());
}

TEST_F(OwnBehaviorsTest, GatheringRunsItsTimeWhoeverChants)
{
    enterWorld(FIELD);
    addMonster({.id = 5, .row = WOLF, .at = {900, 700}});
    chant(500);
    EXPECT_TRUE(isBarShown());
    chant(0);
    EXPECT_FALSE(isBarShown());

    gather(1);
    EXPECT_THAT(sent(12032), ElementsAre(Wire().i32(1).i32(HERB)));
    frames(30);
    chant(5000);
    chant(0);
    // With the 30 before the chant this makes 59 frames, and the gathering ends within the next
    // two. The monster's chant neither shortened nor prolonged it.
    frames(29);
    EXPECT_TRUE(isBarShown());
    EXPECT_THAT(sent(20062), IsEmpty());
    frames(2);
    EXPECT_THAT(sent(20062), ElementsAre(Wire()));
    EXPECT_THAT(sent(12032), ElementsAre(stopped));
    EXPECT_FALSE(isBarShown());
}

TEST_F(OwnBehaviorsTest, GatheringEndsEmptyHanded)
{
    enterWorld(TOWN);
    // Death stands last because nothing in the loop revives the hero for another round.
    const std::pair<const char*, Action> interruptions[] = {
        {"walking off",
         [this] {
             tapAt({500, 540});
         }},
        {"vanishing", [this] { reply(12031, Wire().i16(1).i32(1).i8(0)); }},
        {"a player's blow", [this] { attack(PLAYER, 8, STRIKE, {{.id = HERO, .kind = PLAYER}}); }},
        {"death",
         [this] { attack(MONSTER, 5, STRIKE, {{.id = HERO, .kind = PLAYER, .hps = {0}, .state = wire::DEAD}}); }},
    };
    globalData.copyInfo->currentCopyId = CopyTemplateList::SKYDREAMLAND;
    for (const auto& [name, interrupt] : interruptions) {
        gather(1);
        interrupt();
        // Longer than the sixty frames or so that a gathering takes, so one that had survived the
        // interruption would have sent its 20062 by now.
        frames(70);
        EXPECT_THAT(sent(12032), ElementsAre(Wire().i32(1).i32(HERB), stopped)) << name;
        EXPECT_THAT(sent(20062), IsEmpty()) << name;
    }
}

TEST_F(OwnBehaviorsTest, GatheringGoesOnToTheNextOfItsKind)
{
    package.collect({.id = 61, .mapId = FIELD, .points = "500,700"});
    enterWorld(FIELD);
    addCollect(1, 61, {540, 500});
    addCollect(2, 61, {820, 500});
    scene().walkTester->walkToCollect(*info().sceneCollectList.getCollect(1));
    frames(30);
    reply(12031, Wire().i16(1).i32(1).i8(0));
    ASSERT_TRUE(client->runUntil([] { return hero().getCollectId() == 2; }));
    // The hero stops 60 short of the collectable at 820. The first one, at 540, was within that
    // distance from the start.
    EXPECT_EQ(hero().getPosition(), (Point{760, 500}));

    reply(12031, Wire().i16(1).i32(2).i8(0));
    // With none of the kind left in the scene, the hero walks to the point that the row itself
    // names.
    frames(200);
    EXPECT_EQ(hero().getPosition(), (Point{500, 700}));
}

TEST_F(OwnBehaviorsTest, FearSendsTheHeroRunningThoughItMayNotMove)
{
    enterWorld(FIELD, {.at = {1500, 1000}});
    setBuffs(PLAYER, HERO, {FEAR});
    tapAt({1600, 1000});
    // The tap is refused and the first flight has not begun yet. The count below is a lower bound
    // for all 100 frames.
    frames(19);
    EXPECT_THAT(sent(12010), IsEmpty());
    frames(81);
    EXPECT_GE(sent(12010).size(), 4u);

    setBuffs(PLAYER, HERO, {});
    frames(100);
    EXPECT_THAT(sent(12010), IsEmpty());
}

} // namespace

} // namespace nuvo
