/*
 * Checks what the hero's view does as frames pass: walking by joystick, moving the camera, using
 * portals, choosing targets, mounting and picking drops up. The tests place the hero or change a
 * state, run a set number of frames and read the requests, tips or positions that result. Several
 * of these rules act only after a number of ticks, so the frame counts are part of what is checked
 * and cannot be changed freely.
 */
#include "scene/views/ViewFixture.h"
#include "support/Probe.h"
#include "ui/ContainerManager.h"

#include <numbers>

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct HeroViewTest : ViewFixture {
    HeroViewTest() { package.monster({.id = 1}); }

    // More than 100 pixels make a swipe; exactly 100 is still a tap.
    void swipe(double rise)
    {
        client->touch(TouchPhase::began, {480, 320});
        client->touch(TouchPhase::ended, {480, 320 + rise});
    }

    static Point camera() { return globalManager.containerManager->sceneObjContainer.getPosition(); }
};

TEST_F(HeroViewTest, TheJoystickSendsAShortWalkEverySeventhTick)
{
    // The hero comes before the map's file.
    signIn();
    reply(12001, Wire().i32(TOWN).widePoint({500, 500}));
    addUser({.id = HERO, .speed = 120});
    ASSERT_EQ(info().getCurrentMap(), nullptr);
    globalData.touchWalkValue = std::numbers::pi / 2;

    frames(6);
    EXPECT_THAT(sent(12010), IsEmpty());
    frames();
    EXPECT_THAT(sent(12010), ElementsAre(Wire().number(HERO).path({{500, 500}, {500, 380}})));
    // At speed 120 the hero covers 6 pixels a tick, 42 in seven, so the second walk starts at 458
    // and again aims 120 pixels ahead.
    frames(7);
    EXPECT_THAT(sent(12010), ElementsAre(Wire().number(HERO).path({{500, 458}, {500, 338}})));

    globalData.touchWalkValue = TOUCH_WALK_RELEASED;
    bus().dispatchEvent(GlobalEventType::scene_controllPadReset);
    EXPECT_EQ(heroView().character->getCurrentAnima(), &AnimaInfoList::walk1);
    // Releasing the stick lets the last walk run out: its 120 pixels take 20 ticks.
    frames(21);
    EXPECT_EQ(heroView().character->getCurrentAnima(), &AnimaInfoList::stand1);
    EXPECT_THAT(sent(12010), IsEmpty());
}

TEST_F(HeroViewTest, TheCameraFollowsOutsideItsDeadZone)
{
    enterWorld(TOWN, {.at = {1500, 1000}});
    const auto onScreen = [] { return heroView().getPosition() + camera(); };
    EXPECT_EQ(onScreen(), (Point{430, 290}));

    // These 100 pixels lie within the dead zone: the hero moves from 430 to 530 on the screen and
    // the camera stays.
    hero().setPath({{1600, 1000}});
    frames(25);
    EXPECT_EQ(onScreen(), (Point{530, 290}));
    // At 530 the camera starts to follow, so 400 more pixels leave the place on the screen
    // unchanged.
    hero().setPath({{2000, 1000}});
    frames(85);
    EXPECT_EQ(onScreen(), (Point{530, 290}));
    EXPECT_EQ(globalData.selfPlayerInfo->scenePos, (Point{2000, 1000}));
}

TEST_F(HeroViewTest, APortalTakesAHeroWhoHasFirstBeenAwayFromIt)
{
    package.gate({.id = 31, .mapId = TOWN, .nextMapId = FIELD, .x = 500, .y = 500, .isHide = true});
    enterWorld();
    // The hero starts in the portal. At 649, 149 pixels off, he has not yet left it; at 650 he
    // has, and the next approach counts.
    for (const double x : {500, 649, 500, 650}) {
        hero().setScenePos({x, 500});
        frames(15);
    }
    EXPECT_THAT(sent(12001), IsEmpty());

    hero().setScenePos({649, 500});
    frames(45);
    EXPECT_THAT(sent(12001), ElementsAre(Wire().i32(31)));
    EXPECT_TRUE(globalManager.containerManager->isSourceLoadPanelShown());
}

TEST_F(HeroViewTest, APortalAboveTheHerosLevelRefusesOnceAndThenOnEachTap)
{
    addMap({.id = FIELD, .minLevel = 51});
    package.gate({.id = 31, .mapId = TOWN, .nextMapId = FIELD, .x = 700, .y = 500});
    enterWorld();
    hero().setScenePos({700, 500});
    frames(45);
    EXPECT_THAT(tips(), ElementsAre("SceneController.text1"));
    tapAt({700, 480});
    // tips() does not empty the list, so the count includes the first tip.
    EXPECT_EQ(tips().size(), 2u);
    EXPECT_THAT(sent(12001), IsEmpty());
}

TEST_F(HeroViewTest, TargetsAreChosenAndDroppedByDistance)
{
    enterWorld(FIELD);
    SceneObjInfo* monster = &show({.id = 5, .row = 1, .at = {1000, 500}}).getObjInfo();
    frames(15);
    EXPECT_EQ(info().getCurrentSelectObjInfo(), monster);
    const Probe changes(info(), GlobalEventType::scene_targetChange);
    frames(15);
    EXPECT_EQ(changes.calls, 2) << "dropped beyond 300 pixels, and chosen again";

    // The ancient battlefield chooses none.
    enterMap(FIELD, {}, 30301);
    // Fetched again, as the old pointer belongs to the map just left.
    monster = &show({.id = 5, .row = 1}).getObjInfo();
    SceneObjInfo* const player = &show(wire::User{.id = 8}).getObjInfo();
    // Both limits are inclusive: 300 pixels for a monster and 1500 for a player.
    const std::tuple<SceneObjInfo*, double, bool> cases[] = {
        {monster, 300, true}, {monster, 301, false}, {player, 1500, true}, {player, 1501, false}};
    for (const auto& [target, distance, kept] : cases) {
        target->setScenePos({500 + distance, 500});
        info().setCurrentSelectObjInfo(target);
        frames(15);
        EXPECT_EQ(info().getCurrentSelectObjInfo(), kept ? target : nullptr) << distance;
    }
}

TEST_F(HeroViewTest, SwipesMountAndDismountUnlessARuleRefuses)
{
    signIn();
    // The last two rows share the shape and differ in the dungeon, whose refusal comes first.
    const struct {
        wire::User hero;
        int copyId;
        const char* tip;
    } refusals[] = {{{.state = wire::FIGHTING}, 10001, "scene.riderTips1"},
                    {{.figure = {.look = {.shape = 1}}}, 10001, "scene.riderTips2"},
                    {{.figure = {.look = {.shape = 1}}}, 17110, "scene.riderTips3"}};
    for (const auto& each : refusals) {
        enterMap(FIELD, each.hero, each.copyId);
        // From the bus a refusal stays silent; the swipe explains it with a tip.
        bus().dispatchEvent(GlobalEventType::playerInfo_riderUpAndDown, true);
        EXPECT_THAT(takeTips(), IsEmpty());
        swipe(101);
        EXPECT_THAT(takeTips(), ElementsAre(each.tip));
        EXPECT_THAT(sent(26008), IsEmpty());
    }

    enterMap(TOWN);
    // The second swipe up adds no request, although the server has not answered the first.
    for (const double rise : {101, 150, -101})
        swipe(rise);
    EXPECT_THAT(sent(26008), ElementsAre(Wire().i8(1), Wire().i8(0)));
    EXPECT_FALSE(hero().isWalking);
    swipe(100);
    EXPECT_TRUE(hero().isWalking);
}

TEST_F(HeroViewTest, TheEndOfAFightMountsAndATransformationDismounts)
{
    enterWorld(FIELD, {.state = wire::FIGHTING});
    EXPECT_THAT(sent(26008), IsEmpty());
    hero().setServerState(wire::CALM);
    EXPECT_THAT(sent(26008), ElementsAre(Wire().i8(1)));
    // The look is both riding and transformed, so the hero asks to dismount with 0.
    reply(12017, Wire().number(HERO).add(wire::Look{.riding = true, .shape = 1}.write()).i8(100));
    EXPECT_THAT(sent(26008), ElementsAre(Wire().i8(0)));
}

TEST_F(HeroViewTest, LevelsGainedBetweenTwoTicksShowOneEffect)
{
    package.effect({.id = 2});
    enterWorld();
    // Counting the children reveals a second effect, which effectOf alone would not.
    const std::size_t before = heroView().getChildrenCount();
    for (const int level : {51, 52})
        reply(MessageType::PLAYER_LEVEL_UP, Wire().number(HERO).i16(level).i32(300).i32(250));
    frames();
    EXPECT_TRUE(effectOf(heroView(), 2));
    EXPECT_EQ(heroView().getChildrenCount(), before + 1);
    EXPECT_EQ(std::tuple(hero().getTotalHp(), hero().getCurrentHp()), std::tuple(300, 250));
    frames(30);
    EXPECT_EQ(heroView().getChildrenCount(), before);
}

TEST_F(HeroViewTest, TheTreasureHuntPicksDropsUpInPassing)
{
    package.goods({.id = 1});
    enterWorld(FIELD, {}, 30601);
    // A new hero, whose claims from afar do not start before its 20th tick.
    info().scenePlayerList.removePlayer(HERO);
    addUser({.id = HERO});
    // The first drop is 49 pixels from the hero and the second 50. Just the nearer one is claimed,
    // which clears its localPickEnable.
    addDrop(1, 1, {549, 500});
    addDrop(2, 1, {550, 500});
    frames(14);
    EXPECT_FALSE(info().sceneDropList.getItem(1)->localPickEnable);
    EXPECT_TRUE(info().sceneDropList.getItem(2)->localPickEnable);
}

} // namespace

} // namespace nuvo
