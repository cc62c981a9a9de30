/*
 * Checks the rules for walks within one map: which path is taken, when it is cut short, refused,
 * kept or stopped, and what happens at its end. Walks start from a tap, a bus event or the walk
 * tester, and frames then run until the hero stands still. What an arrival sets off, such as a
 * panel or gathering, is judged by the calls and requests it leaves.
 */
#include "scene/SceneFixture.h"
#include "support/Probe.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The hero starts at (500, 500), the centre of a cell.
struct WalkRulesTest : SceneFixture {
    static WalkTester& rules() { return *scene().walkTester; }
    static Wire move(const Path& path) { return Wire().number(HERO).path(path); }
    void finishWalk()
    {
        EXPECT_TRUE(client->runUntil([] { return !hero().isWalking; }));
    }

    Probe arrival;
    const Action arrive = bindWeak(&arrival, &Probe::call);
};

TEST_F(WalkRulesTest, ATapOnTheGroundWalksAroundAWall)
{
    MapSketch ground = openGround(75, 50);
    // The wall covers x 600 to 640 and y 0 to 600. As y grows downwards, the way round must pass
    // below 600, which only the positions sampled during the walk can show.
    for (int row = 0; row < 15; ++row)
        ground[row][15] = '#';
    addMap({.id = TOWN}, ground);
    enterWorld();

    // The path ends in the centre of the tapped cell, so (790, 510) becomes (780, 500).
    tapAt({790, 510});
    EXPECT_THAT(sentCodes(), ElementsAre(12010, 12011));
    double lowest = 0;
    const Probe moves(hero(), GlobalEventType::sceneinfo_move,
                      [&] { lowest = std::max(lowest, hero().getPosition().y); });
    finishWalk();
    EXPECT_EQ(hero().getPosition(), (Point{780, 500}));
    EXPECT_GT(lowest, 600);
}

TEST_F(WalkRulesTest, APathsEndIsPulledBackOrDropped)
{
    MapSketch ground = openGround(75, 50);
    ground[12][18] = '#';
    addMap({.id = TOWN}, ground);
    enterWorld();

    // The new end is endX - distance, as in 650 - 100 = 550. A last leg of exactly 100 pixels, as
    // to 600, is dropped whole, which leaves cutX empty. The blocked cell spans x 720 to 760, so a
    // cut at 840 - 100 = 740 would end in it and the path stays as it is.
    const struct {
        double endX;
        double distance;
        std::optional<double> cutX;
    } cases[] = {
        {650, 100, 550},
        {650, 0, 650},
        {600, 100, {}},
        {840, 100, 840},
        // On a grid line the walk test looks at the cell to the left, where the path finder looks to the right.
        {820, 100, 720},
        {860, 100, 860}};
    for (const auto& each : cases) {
        Path path{{500, 400}, {500, 500}, {each.endX, 500}};
        rules().cutPathEnd(path, each.distance);
        EXPECT_EQ(path.size() == 3 ? std::optional(path.back().x) : std::nullopt, each.cutX) << each.endX;
    }
    EXPECT_THAT(rules().getAStarPath({500, 500}, {600, 500}, 100), ElementsAre(Point{500, 500}));
}

TEST_F(WalkRulesTest, AWalkThatNeedsNoStepCompletesAtOnceAndSendsNothing)
{
    enterWorld();
    // (501, 501) lies in the hero's own cell, and 590 is 90 pixels off, within the 100 allowed.
    rules().doWalk(TOWN, {501, 501}, 0, arrive);
    rules().doWalk(TOWN, {590, 500}, 100, arrive);
    EXPECT_EQ(arrival.calls, 2);
    EXPECT_THAT(sentCodes(), IsEmpty());
}

TEST_F(WalkRulesTest, AWalkToTheSameEndKeepsItsFirstAction)
{
    enterWorld();
    rules().walkToPoint(TOWN, {700, 500}, arrive);
    frames(3);
    // (705, 505) lies in the same cell as (700, 500), so this counts as the same walk: no second
    // request goes out and the new action is discarded.
    rules().walkToPoint(TOWN, {705, 505}, [] { ADD_FAILURE(); });
    finishWalk();
    EXPECT_THAT(sent(12010), ElementsAre(move({{500, 500}, {700, 500}})));
    EXPECT_EQ(arrival.calls, 1);
}

TEST_F(WalkRulesTest, AWalkOfMoreThan600PixelsMountsFirst)
{
    enterWorld();
    rules().walkToPoint(TOWN, {1100, 500});
    EXPECT_THAT(sentCodes(), ElementsAre(12010, 12011));
    // Stopping first keeps the next call from counting as the same walk. From 499 the way is 601
    // pixels, one over the limit.
    hero().walkStop();
    hero().setScenePos({499, 500});
    rules().walkToPoint(TOWN, {1100, 500});
    EXPECT_THAT(sentCodes(), ElementsAre(26008, 12010, 12011));
}

TEST_F(WalkRulesTest, AHeroThatCannotMoveWalksOnlyByForceAndNeverInAJump)
{
    package.buff({.id = 1, .states = "1"});
    enterWorld();
    setBuffs(SceneObjType::player, HERO, {1});
    rules().doWalk(TOWN, {700, 500}, 0, arrive);
    hero().stateInfo.isJumping = true;
    rules().doWalk(TOWN, {700, 500}, 0, arrive, /*force=*/true);
    EXPECT_THAT(sentCodes(), IsEmpty());

    hero().stateInfo.isJumping = false;
    rules().doWalk(TOWN, {700, 500}, 0, arrive, /*force=*/true);
    EXPECT_TRUE(hero().isWalking);
}

TEST_F(WalkRulesTest, AGuidedWalkTakesTwoTapsToCancel)
{
    enterWorld();
    // The last value marks the walk as guided. The first tap only warns and the second replaces
    // the walk; the third acts at once, as the walk it replaces is no longer a guided one.
    bus().dispatchEvent(GlobalEventType::trigger_walkToPoint, {TOWN, {900, 500}, true});
    tapAt({300, 500});
    EXPECT_THAT(takeTips(), ElementsAre("MapController.text1"));
    EXPECT_EQ(hero().pathTarget, (Point{900, 500}));
    tapAt({300, 500});
    EXPECT_EQ(hero().pathTarget, (Point{300, 500}));
    tapAt({340, 500});
    EXPECT_EQ(hero().pathTarget, (Point{340, 500}));
}

TEST_F(WalkRulesTest, AStopTellsTheServerAndForgetsTheRoute)
{
    enterWorld();
    rules().walkToPoint(TOWN, {900, 500}, arrive);
    frames(3);
    // The stop has to clear this stored route over maps as well as the walk itself.
    globalData.selfPlayerInfo->setScenePath({0}, Point{1, 1});
    forgetRequests();

    bus().dispatchEvent(GlobalEventType::trigger_stopMoving);
    // Three frames took the hero 15 pixels, to 515. The 385 left would take 77 frames, so 100
    // would reveal a walk that went on.
    frames(100);
    EXPECT_THAT(sentCodes(), ElementsAre(12010, 12011));
    EXPECT_THAT(sent(12010), ElementsAre(move({{515, 500}})));
    EXPECT_THAT(sent(12011), ElementsAre(Wire().point({515, 500}).i16(10000)));
    EXPECT_THAT(globalData.selfPlayerInfo->scenePath, IsEmpty());
    EXPECT_EQ(arrival.calls, 0);
}

TEST_F(WalkRulesTest, ATapOnAnNpcWalksUpToItAndOpensItsPanel)
{
    package.npc({.id = 21, .mapId = TOWN, .x = 820, .y = 500});
    enterWorld();
    std::vector<int> panels;
    globalManager.containerManager->npcPanelOpener = [&](int id) { panels.push_back(id); };

    // A tap 50 pixels above the NPC's position still hits it. Selection is immediate, while the
    // panel waits for the arrival.
    tapAt({820, 450});
    EXPECT_EQ(info().getCurrentSelectObjInfo(), info().sceneNpcList.getNpc(21));
    finishWalk();
    EXPECT_EQ(hero().getPosition(), (Point{720, 500}));
    EXPECT_THAT(panels, ElementsAre(21));
}

TEST_F(WalkRulesTest, ACollectableIsGatheredOnArrivalIfItIsStillThere)
{
    package.collect({.id = 1, .mapId = TOWN, .points = "620,500"});
    enterWorld();
    rules().walkToCollectTemplate(1);
    finishWalk();
    EXPECT_EQ(hero().getPosition(), (Point{620, 500}));

    addCollect(3, 1, {820, 500});
    addCollect(4, 1, {900, 500});
    // Object 3 is 200 pixels away and object 4 is 280, so the nearer is chosen, and the walk ends
    // 60 pixels before it.
    rules().walkToCollectTemplate(1);
    EXPECT_EQ(hero().pathTarget, (Point{760, 500}));
    // Object 3 vanishes during the walk, so the arrival must find nothing to gather.
    reply(12031, Wire().i16(1).i32(3).i8(0));
    finishWalk();
    EXPECT_EQ(hero().getCollectId(), NO_COLLECT);
    EXPECT_THAT(sent(12032), IsEmpty());

    tapAt({900, 480});
    finishWalk();
    EXPECT_THAT(sent(12032), ElementsAre(Wire().i32(4).i32(1)));
    // Walking off ends the gathering, which the request reports with zeros.
    rules().walkToPoint(TOWN, {500, 500});
    EXPECT_THAT(sent(12032), ElementsAre(Wire().i32(0).i32(0)));
}

TEST_F(WalkRulesTest, GatheringIsRefusedWithTheLastReasonThatApplies)
{
    package.collect({.id = 1923, .resetTime = 1, .minLevel = 40, .maxLevel = 50}).collect({.id = 1});
    enterWorld(FIELD, {.figure = {.guild = 5}}, 30701);
    addCollect(3, 1923, {500, 500});
    addCollect(4, 1, {500, 500});
    SceneCollectList& collects = info().sceneCollectList;
    CopyInfo& copy = *globalData.copyInfo;
    // Returns the one tip shown, or an empty text if gathering is allowed, and checks that a
    // refusal shows exactly one.
    const auto refusal = [&](int id = 3) {
        const bool allowed = collects.getCollect(id)->canCollect(hero(), /*showTip=*/true);
        const auto shown = takeTips();
        EXPECT_EQ(shown.size(), allowed ? 0u : 1u);
        return shown.empty() ? "" : shown.front();
    };

    EXPECT_EQ(refusal(), "scene.collectTips4");
    copy.copyBZInfo.selfMonsterId = 1;
    EXPECT_EQ(refusal(), "");
    // 5 is the hero's own guild. From here on the reasons for object 3 pile up, and the tip
    // changes because a later check overrides the earlier ones.
    copy.copyBZInfo.stoneClubId = 5;
    EXPECT_EQ(refusal(), "scene.collectTips5");
    collects.setCollectClientFlag(3);
    collects.setCollectClientFlag(4);
    // The object comes back under the same id, and the mark set before still holds.
    addCollect(3, 1923, {510, 500});
    EXPECT_EQ(refusal(), "scene.collectTips2");
    EXPECT_EQ(refusal(4), "") << "only what grows back is marked";
    hero().figureInfo.setLevel(51);
    EXPECT_EQ(refusal(), "scene.collectTips3 40");
    copy.copyShiLianInfo.yaBiaoState = 2;
    EXPECT_EQ(refusal(), "scene.collectTips8");
}

TEST_F(WalkRulesTest, ADropIsClaimedOnceAndAskedForOnThe61stTick)
{
    package.goods({.id = 1, .bagType = BagType{52}});
    enterWorld();
    const auto setFreePlaces = [&](int count) { reply(MessageType::BAG_UPDATE, Wire().i8(1).i8(52).i16(count)); };
    addDrop(3, 1, {700, 500}, 8);

    // Without a free place the bag refuses; with one, another rule does, until message 23005 has
    // arrived.
    setFreePlaces(0);
    tapAt({700, 480});
    setFreePlaces(1);
    tapAt({700, 480});
    EXPECT_THAT(takeTips(), ElementsAre("scene.pickTips1", "scene.pickTips2"));

    reply(23005, Wire().i32(3).i8(2));
    // The second tap, 30 frames later, neither restarts the wait nor adds a claim: a single
    // request leaves, counted from the first tap.
    tapAt({700, 480});
    frames(30);
    tapAt({700, 480});
    frames(30);
    EXPECT_THAT(sentCodes(), IsEmpty());
    frames();
    EXPECT_THAT(sent(20032), ElementsAre(Wire().i32(3)));
    frames(90);
    EXPECT_THAT(sentCodes(), IsEmpty());
    EXPECT_THAT(tips(), IsEmpty());
}

} // namespace

} // namespace nuvo
