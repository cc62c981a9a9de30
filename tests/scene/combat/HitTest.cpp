/*
 * Feeds the client attack, jump and hp replies and checks what they change, at once and tick by
 * tick. Hp and state are set as the reply is read; animation, effects, numbers, knockback and
 * shake follow in later frames, after the delays in the skill's row. Most tests therefore count
 * frames exactly, and an extra `frames` call shifts what comes after it. Effects of the test rows
 * last long enough to be counted after the blow that made them.
 */
#include "data/records/GameSetting.h"
#include "scene/combat/CombatFixture.h"
#include "scene/objects/figures/SceneEffect.h"
#include "scene/objects/views/SelfScenePlayer.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct HitsTest : CombatFixture {
    // How far the screen shake has moved the world: the map layer's height against the
    // `seContainer`, which follows the camera but does not shake. It also checks that the map,
    // object and effect layers move as one. 0 means at rest.
    static double shakeOffset()
    {
        const ContainerManager& layers = *globalManager.containerManager;
        EXPECT_EQ(layers.sceneObjContainer.getPosition(), layers.mapContainer.getPosition());
        EXPECT_EQ(layers.effectContainer.getPosition(), layers.mapContainer.getPosition());
        EXPECT_EQ(layers.seContainer.getPosition().x, layers.mapContainer.getPosition().x);
        return layers.mapContainer.getPosition().y - layers.seContainer.getPosition().y;
    }

    // Sends the jump alone, without an attack. `jumpKind` sets how long it takes.
    void jump(SceneObjType kind, int id, int jumpKind, Point end)
    {
        reply(12510, Wire().number(id).kind(kind).i8(jumpKind).point(end));
    }
};

TEST_F(HitsTest, TheAttackReplyIsReadAsTheServerWritesIt)
{
    enterWorld(FIELD);
    const SceneAttackableRole& wolf = showMonster({.id = 5, .at = {600, 400}});
    reply(23001, {{
                     3,    0x40, 0x14, 0,    0,    0, 0, 0,    0,    // Monster 5
                     0,    0,    0,    1,    1,                      // casts skill 1 at level 1
                     0,    0,    1,    0xF4, 0,    0, 1, 0xF4,       // at (500, 500)
                     0,    0,    0,    2,                            // and is fighting.
                     0,    0,    0,    1,                            // One target:
                     0x40, 0x1C, 0,    0,    0,    0, 0, 0,    1,    // player 7,
                     0,    2,                                        // twice:
                     0x40, 0x56, 0x80, 0,    0,    0, 0, 0,    0, 4, // to 90 by a critical hit,
                     0x40, 0x56, 0x80, 0,    0,    0, 0, 0,    0, 2, // and a miss.
                     4,    1,    0x90, 1,    0xF4,                   // Knocked back to (400, 500),
                     0,    0,    0,    2,                            // fighting.
                 }});
    // Checked before a frame has run: hp, state and blood label do not wait for the animation.
    EXPECT_EQ(hero().getCurrentHp(), 90);
    EXPECT_TRUE(hero().stateInfo.getIsFight());
    EXPECT_NE(wolf.getBloodLabel(), nullptr);

    frames(12);
    // The wolf at (600, 400) turns to the hero at (500, 500), to its left and below.
    EXPECT_EQ(wolf.getObjInfo().getDir(), DirectType::leftBottom);
    EXPECT_EQ(wolf.character->getCurrentAnima(), &AnimaInfoList::monsterAttack);
    // The first hit takes 100 to 90 and shows its loss of 10 behind the critical label; the miss
    // shows its label alone.
    EXPECT_THAT(numbers(), ElementsAre("common.btnlabel42-10", "common.btnlabel41"));
    EXPECT_EQ(hero().getPosition(), (Point{400, 500}));
    // Nothing was selected before, so the attacker has become the selection.
    EXPECT_EQ(info().getCurrentSelectObjInfo(), &wolf.getObjInfo());
}

TEST_F(HitsTest, EachStepComesOnItsTick)
{
    enterWorld(FIELD);
    addUser({.id = 8});
    const SceneAttackableRole& wolf = showMonster({.id = 5});
    // The attacker needs a view too, or its part of the blow would have nothing to play on.
    client->runUntil([] { return viewOf(PLAYER, 8) != nullptr; });

    // Another player's blow: effects, but neither numbers nor a screen shake.
    attack(PLAYER, 8, THUNDER, {{.id = 5, .hps = {90}}});
    std::vector<double> jitter;
    for (int tick = 1; tick <= 8; ++tick) {
        frames();
        // A delay counts from the tick after the reply: the spark's 2 gives tick 3, the bolt's 6
        // gives tick 7.
        EXPECT_EQ(countEffects(SPARK), tick >= 3) << tick;
        EXPECT_EQ(countEffects(BOLT), tick >= 7) << tick;
        EXPECT_EQ(shakeOffset(), 0);
        jitter.push_back(wolf.character->getPosition().x);
    }
    // The struck figure is jolted sideways from the first ticks on and is back at 0 by the eighth.
    EXPECT_THAT(jitter, ElementsAre(0, -6, 6, 10, -10, 6, -6, 0));
    EXPECT_THAT(numbers(), IsEmpty());

    // The hero's: its attack is not played again, and the numbers come six ticks apart.
    globalData.gameSetting->setValue(Setting::effectToggle, false);
    // From 90, these are losses of 10, 5 and 0, so there are three numbers, due on ticks 6, 12 and
    // 18.
    attack(PLAYER, HERO, THUNDER, {{.id = 5, .hps = {80, 75, 75}}});
    for (int tick = 1; tick <= 20; ++tick) {
        frames();
        // Adds up conditions as 0 or 1. On tick 12 it gives 2, on tick 18 it gives 3, and on tick
        // 19 it is 2 again.
        const std::size_t expected = (tick >= 6) + (tick >= 12) + (tick == 18); // A "0" goes on its first tick.
        EXPECT_EQ(numbers().size(), expected) << tick;
    }
    EXPECT_THAT(numbers(), ElementsAre("-10", "-5"));
    // This is still the other player's spark; with effects switched off, the hero's blow adds
    // none.
    EXPECT_EQ(countEffects(SPARK), 1);
    EXPECT_EQ(viewOf(PLAYER, HERO)->character->getCurrentAnima(), &AnimaInfoList::stand1);
    frames(40);
    EXPECT_THAT(numbers(), IsEmpty());
}

TEST_F(HitsTest, ASecondHitNeverLosesStepsOfTheFirst)
{
    enterWorld(FIELD);
    // The ticks before the second hit, and how often the first one's spark shows: a reaction cut short plays again.
    int id = 0;
    // The spark is due on tick 3. A hit after 1 tick cuts the reaction before it, so only the
    // replay shows one. After 4 ticks it has been seen and is shown again, which makes 2. From 5
    // ticks on the reaction is not cut short.
    for (const auto& [ticksBetween, sparks] : {std::pair{1, 1}, {4, 2}, {5, 1}, {9, 1}}) {
        const SceneAttackableRole& wolf = showMonster({.id = ++id});
        // Sparks of earlier rounds are still on the layer, so only the difference counts.
        const int before = countEffects(SPARK);
        attack(PLAYER, HERO, THUNDER, {{.id = id, .hps = {90}, .jumpKind = 4, .jumpEnd = {700, 500}}});
        frames(ticksBetween);
        attack(PLAYER, HERO, STRIKE, {{.id = id, .hps = {89}}});
        frames(12);
        EXPECT_EQ(countEffects(SPARK) - before, sparks) << ticksBetween;
        // The first hit's knockback must arrive in each case, also when the second hit, which has
        // none, comes before it.
        EXPECT_EQ(wolf.getScenePos(), (Point{700, 500})) << ticksBetween;
    }
}

TEST_F(HitsTest, AKilledMonsterFliesOffAndLiesThereForASecond)
{
    enterWorld(FIELD);
    // A weak pointer, because the view goes away within the test and its end is what is checked.
    const Weak<SceneAttackableRole> wolf = showMonster({.id = 5});
    info().setCurrentSelectObjInfo(&wolf->getObjInfo());
    attack(PLAYER, HERO, STRIKE, {{.id = 5, .hps = {0}, .state = wire::DEAD}});
    // The selection is dropped as the reply is read, not when the corpse goes.
    EXPECT_EQ(info().getCurrentSelectObjInfo(), nullptr);

    // Its successor is not the one that flies.
    addMonster({.id = 5, .row = WOLF, .at = {500, 600}});
    frames(12);
    EXPECT_EQ(wolf->getScenePos(), (Point{760, 500}));
    EXPECT_EQ(wolf->getObjInfo().getDir(), DirectType::leftBottom);
    EXPECT_EQ(info().sceneMonsterList.getMonster(5)->getPosition(), (Point{500, 600}));
    // 12 + 47 = 59 frames after the blow it still lies there; the 60th takes it away.
    frames(47);
    EXPECT_TRUE(wolf);
    frames();
    EXPECT_FALSE(wolf);
}

TEST_F(HitsTest, StateAndHpCountWithoutAViewAnAttackerOrASkill)
{
    enterWorld(FIELD);
    addMonster({.id = 5, .row = WOLF});
    addMonster({.id = 6, .row = WOLF});
    // Neither the attacker, the skill nor target 404 exists, and no frame has run to give 5 and 6
    // a view. The unknown target must not keep those after it from being read. Monster 6 has no
    // hits, so only its state changes.
    attack(PLAYER, 999, 999, {{.id = 404, .hps = {1}}, {.id = 5, .hps = {40}}, {.id = 6}});

    const SceneMonsterList& monsters = info().sceneMonsterList;
    EXPECT_EQ(monsters.getMonster(5)->getCurrentHp(), 40);
    EXPECT_EQ(monsters.getMonster(6)->getCurrentHp(), 100);
    EXPECT_TRUE(monsters.getMonster(6)->stateInfo.getIsFight());
    // Logged once for the reply, not once for each target.
    EXPECT_EQ(log.count("skill 999"), 1);

    // Sets hp outright, here upwards from 40.
    reply(23007, Wire().i8(3).number(5).i8(1).number(55));
    EXPECT_EQ(monsters.getMonster(5)->getCurrentHp(), 55);
}

TEST_F(HitsTest, JumpsTakeTheTicksOfTheirKind)
{
    enterWorld(FIELD);
    const SceneAttackableRole& wolf = showMonster({.id = 5, .at = {100, 500}});
    // Each jump starts where the one before ended. After all ticks but one, a kind 1 jump of 80
    // has covered 80 * 15 / 16 = 75.
    for (const auto& [kind, length] : {std::pair{1, 16}, {2, 5}, {4, 10}, {5, 10}, {6, 5}, {3, 20}}) {
        const Point start = wolf.getScenePos();
        jump(MONSTER, 5, kind, start + Point{80, 0});
        frames(length - 1);
        EXPECT_TRUE(wolf.getRoleInfo().stateInfo.isJumping) << kind;
        EXPECT_DOUBLE_EQ(wolf.getScenePos().x, start.x + 80.0 * (length - 1) / length) << kind;
        frames();
        EXPECT_FALSE(wolf.getRoleInfo().stateInfo.isJumping) << kind;
        // Kinds 4 and 6 leave the figure facing against its movement: it goes right but looks
        // left.
        EXPECT_EQ(isLeft(wolf.getObjInfo().getDir()), kind == 4 || kind == 6) << kind;
    }
}

TEST_F(HitsTest, ALeapAlwaysEndsOnTheGround)
{
    enterWorld(FIELD);
    const Node& figure = *viewOf(PLAYER, HERO)->character;
    const double ground = figure.getPosition().y;
    jump(PLAYER, HERO, 1, {700, 500});
    // Halfway through the 16 ticks of kind 1, while the figure is high above its ground.
    frames(8);
    EXPECT_EQ(figure.getPosition().y, ground + 219);
    // Stopping a leap does not drop the hero where it is: it lands at once at the leap's end.
    bus().dispatchEvent(GlobalEventType::scene_stopJump);
    EXPECT_EQ(figure.getPosition().y, ground);
    EXPECT_EQ(hero().getPosition(), (Point{700, 500}));

    // A change of look places the figure anew, in mid-air too.
    jump(PLAYER, HERO, 1, {500, 500});
    frames(8);
    hero().figureInfo.characterInfo.updateStyleBin();
    // The remaining 8 of the 16 ticks, after which the new figure must stand at the old height.
    frames(8);
    EXPECT_EQ(figure.getPosition().y, ground);

    // A shake that begins in the air and ends on the ground.
    SceneAttackableRole& wolf = showMonster({.id = 5});
    jump(MONSTER, 5, 1, {700, 500});
    // The leap lasts 16 ticks, so the shakes begin on ticks 12 and 15, and the second outlasts the
    // landing.
    frames(12);
    wolf.doShake();
    frames(3);
    wolf.doShake();
    frames(10);
    EXPECT_EQ(wolf.character->getPosition(), Point{});
}

TEST_F(HitsTest, TheScreenShakeEndsWhereTheCameraIs)
{
    // The middle of the map, which is 75 by 50 cells of 40.
    enterWorld(FIELD, {.at = {1500, 1000}});
    attack(MONSTER, 5, THUNDER, {{.id = HERO, .kind = PLAYER, .hps = {90}}});
    // The shake's delay of 3 and the tick after the reply; the next frame shows the first offset.
    frames(4);
    std::vector<double> offsets;
    for (int tick = 0; tick < 8; ++tick) {
        frames();
        offsets.push_back(shakeOffset());
    }
    EXPECT_THAT(offsets, ElementsAre(-10, 0, 0, -4, 0, -4, 0, 0));

    // Moves the hero, and with it the camera, at each stage of the eight-tick shake. Putting back
    // a position remembered from the start would leave the layers apart. Nine more frames outlast
    // the shake in each case.
    for (int ticksBeforeMoving = 0; ticksBeforeMoving < 8; ++ticksBeforeMoving) {
        scene().shakeBehavior.init();
        frames(ticksBeforeMoving);
        hero().setScenePos(hero().getPosition() + Point{60, 60});
        frames(9);
        EXPECT_EQ(shakeOffset(), 0) << ticksBeforeMoving;
    }

    // One that ends with the scene in mid-shake puts the world back too.
    scene().shakeBehavior.init();
    frames();
    ASSERT_EQ(shakeOffset(), -10);
    scene().shakeBehavior.dispose();
    EXPECT_EQ(shakeOffset(), 0);
}

TEST_F(HitsTest, TheHerosCastShakesTheScreenUnlessItIsCutShortOrSwitchedOff)
{
    heroSkills = {STRIKE, THUNDER};
    enterWorld(FIELD);
    // Casts the skills with no frame between them. The fifth frame is the one with the first
    // offset, and ten more let the shake end before the next call.
    const auto shakesAfter = [this](std::initializer_list<int> skills) {
        for (const int id : skills)
            rules().doAttack(skill(id), Point{560, 500});
        frames(5);
        const bool shakes = shakeOffset() != 0;
        frames(10);
        return shakes;
    };

    EXPECT_FALSE(shakesAfter({THUNDER, STRIKE}));
    // All 15 frames have passed, well beyond the bolt's tick 7, so the cut-short cast has lost its
    // effect for good.
    EXPECT_EQ(countEffects(BOLT), 0);
    EXPECT_TRUE(shakesAfter({THUNDER}));
    globalData.gameSetting->setValue(Setting::shakeToggle, false);
    EXPECT_FALSE(shakesAfter({THUNDER}));
    // One bolt for each of the two full casts: the setting turns off the shake but not the effect.
    EXPECT_EQ(countEffects(BOLT), 2);
}

TEST_F(HitsTest, QuizSkillsTellWhoHitWhom)
{
    package.skill({.id = 3901}).skill({.id = 3902});
    enterWorld(FIELD);
    addUser({.id = 8, .figure = {.nick = "Lan"}});
    client->runUntil([] { return viewOf(PLAYER, 8) != nullptr; });

    attack(PLAYER, 8, 3901, {{.id = HERO, .kind = PLAYER}});
    attack(PLAYER, HERO, 3902, {{.id = 8, .kind = PLAYER}});
    frames(2);
    // Both tips name the other player, whichever side struck. They may appear in either order.
    EXPECT_THAT(tips(), testing::UnorderedElementsAre("scene.attackTips1 Lan", "scene.attackTips4 Lan"));
}

TEST_F(HitsTest, TheSpiritDriftsAroundTheHero)
{
    package.stage({.kind = PetXiaofeiType::JINGLING, .id = 1, .picPath = "90"})
        .effect({.id = 90, .time = EffectTemplateInfo::ENDLESS});
    // The slot's 1 picks the stage row, whose `picPath` in turn names effect 90.
    enterWorld(FIELD, {.figure = {.look = {.slots = {{6, 1}}}}});
    const auto* spirit = dynamic_cast<const SceneEffect*>(viewOf(PLAYER, HERO)->getChildren().back());
    ASSERT_NE(spirit, nullptr);

    frames(260);
    // Its resting place, relative to the hero's view.
    EXPECT_EQ(spirit->getScenePoint(), (Point{100, -120}));
    int moves = 0;
    for (int tick = 0; tick < 3000; ++tick) {
        const Point before = spirit->getScenePoint();
        frames();
        const Point now = spirit->getScenePoint();
        // Still ticks are skipped, so the checks below only see movement.
        if (now == before)
            continue;
        ++moves;
        // At most 3 a tick along each axis, with a little room for rounding.
        ASSERT_LE(std::max(std::abs(now.x - before.x), std::abs(now.y - before.y)), 3.001);
        ASSERT_TRUE((Rect{-100, -150, 260, 80}.contains(now)));
        // Above -100 it passes behind the hero, and below that in front.
        ASSERT_EQ(spirit->getLocalZOrder(), now.y < -100 ? -1 : 3);
    }
    // Without this, a spirit that never moved would pass the whole loop unchecked.
    EXPECT_GT(moves, 0);
}

} // namespace

} // namespace nuvo
