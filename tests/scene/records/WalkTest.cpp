/*
 * Checks how a player's record walks along a path: the steps per tick, the events on the way, the
 * reports to the server and the completion callback. A test sets a path on the hero, runs frames
 * and compares position, calls and requests. Calling sent also takes the requests it returns, so
 * each check sees just those made since the previous one. Several tests change or end the walk
 * from inside one of its own callbacks.
 */
#include "scene/SceneFixture.h"
#include "support/Probe.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

using namespace GlobalEventType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The hero starts at (500, 500) and walks 5 pixels a tick.
struct WalkTest : SceneFixture {
    static Wire step(Point at, int index) { return Wire().point(at).i16(index); }

    Probe arrival;
    // Bound to arrival, which must therefore be declared first.
    const Action arrive = bindWeak(&arrival, &Probe::call);
};

TEST_F(WalkTest, StepsAreReportedAtEachWaypointAndEveryCell)
{
    enterWorld();
    hero().setPath({{500, 500}, {600, 500}, {600, 480}}, arrive);
    EXPECT_THAT(sent(12011), ElementsAre(step({500, 500}, 0)));
    EXPECT_EQ(hero().getDir(), DirectType::rightBottom);

    frames(7);
    // The grid line at x = 520 is already crossed, yet nothing is sent: the distance counts from
    // the last report, so the next ones come at 540 and 580.
    EXPECT_EQ(hero().getPosition(), (Point{535, 500}));
    EXPECT_THAT(sent(12011), IsEmpty());
    frames(13);
    EXPECT_THAT(sent(12011), ElementsAre(step({540, 500}, 0), step({580, 500}, 0)));

    // The turn costs a step, as the walker snaps only from less than a step away.
    frames();
    EXPECT_EQ(hero().getPosition(), (Point{600, 500}));
    EXPECT_EQ(hero().getDir(), DirectType::rightTop);
    frames(4);
    EXPECT_EQ(arrival.calls, 0);
    // 20 pixels take four steps, and the fifth tick completes the walk.
    frames();
    EXPECT_EQ(arrival.calls, 1);
    EXPECT_FALSE(hero().isWalking);
    EXPECT_THAT(sent(12011), ElementsAre(step({600, 500}, 1), step({600, 480}, 1)));

    hero().setPath({{700, 480}});
    EXPECT_THAT(sent(12011), IsEmpty()) << "a repeated point is dropped";
}

TEST_F(WalkTest, ASlowFrameTakesSeveralStepsAndANewSpeedCountsAtOnce)
{
    enterWorld();
    const Probe moves(hero(), sceneinfo_move);
    hero().setPath({{543, 500}}, arrive);

    // Three ticks of 1/60 second are owed on top of the frame's own. The hero takes four steps, 20
    // pixels, but listeners hear of one move.
    client->clock.advance(3 * 1000.0 / 60);
    frames();
    EXPECT_EQ(hero().getPosition(), (Point{520, 500}));
    EXPECT_EQ(moves.calls, 1);

    // A speed of 0 pauses the walk without ending it.
    hero().speed = 0;
    frames(10);
    EXPECT_TRUE(hero().isWalking);
    hero().speed = 20;
    frames();
    EXPECT_EQ(hero().getPosition(), (Point{540, 500}));
    // Three pixels are left, less than a step of 20, so the hero snaps to the goal instead of
    // passing it.
    frames();
    EXPECT_EQ(hero().getPosition(), (Point{543, 500}));
    EXPECT_EQ(arrival.calls, 1);
}

TEST_F(WalkTest, ACompletionIsDroppedWithItsWalkAndMayStartTheNext)
{
    enterWorld();
    const Probe ends(hero(), sceneInfo_walkComplete);
    hero().setPath({{510, 500}}, arrive);
    hero().walkStop();
    // (-1, -1) stands for no target.
    EXPECT_EQ(hero().pathTarget, (Point{-1, -1}));
    hero().setPath({{510, 500}}, arrive);
    // Replaces the walk to 510, whose completion is dropped. Its own completion starts another
    // walk, so two walks end in all.
    hero().setPath({{490, 500}}, [] { hero().setPath({{490, 520}}); });

    frames(20);
    EXPECT_EQ(hero().getPosition(), (Point{490, 520}));
    EXPECT_EQ(ends.calls, 2);
    EXPECT_EQ(arrival.calls, 0);
}

TEST_F(WalkTest, APathThatLeadsNowhereStopsTheWalkUnderWay)
{
    enterWorld();
    const Probe starts(hero(), sceneinfo_walkStart);
    // The hero already stands there. The completion is called at once without a walk, just as for
    // the empty path below.
    hero().setPath({{500, 500}}, arrive);
    hero().setPath({}, arrive);
    EXPECT_EQ(arrival.calls, 2);
    EXPECT_EQ(starts.calls, 0);
    EXPECT_THAT(sent(12011), IsEmpty());

    hero().setPath({{900, 500}});
    frames(3);
    forgetRequests();
    // A path to the current place ends the walk at 515, and the server is told with index 10000.
    // This differs from walkStop, which a later test shows to send nothing.
    hero().setPath({hero().getPosition()}, arrive);
    frames(20);
    EXPECT_EQ(hero().getPosition(), (Point{515, 500}));
    EXPECT_EQ(arrival.calls, 3);
    EXPECT_THAT(sent(12011), ElementsAre(step({515, 500}, 10000)));
}

TEST_F(WalkTest, AListenerMayTakeTheWalkAwayInItsLastTick)
{
    enterWorld();
    const struct {
        const char* name;
        std::function<void(ScenePlayerInfo&)> interfere;
        Point end;
    } cases[] = {
        {"stop", [](ScenePlayerInfo& player) { player.walkStop(); }, {503, 500}},
        {"replace",
         [](ScenePlayerInfo& player) {
             player.setPath({{503, 530}});
         },
         {503, 530}},
        {"dispose", [](ScenePlayerInfo&) { info().scenePlayerList.removePlayer(8); }, {503, 500}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Clears what the round before left behind; in the first round there is nobody to remove.
        info().scenePlayerList.removePlayer(8);
        addUser({.id = 8});
        ScenePlayerInfo& player = *info().scenePlayerList.getPlayer(8);
        // Kept outside the player, whose record is gone after the "dispose" case.
        Point last;
        Probe moves(player, sceneinfo_move, [&] {
            last = player.getPosition();
            if (moves.calls == 1)
                each.interfere(player);
        });
        const Probe ends(player, sceneInfo_walkComplete);

        // Only 3 pixels, less than a step, so the first move is also the last tick of the walk.
        // The listener interferes between that move and the completion, which must then not
        // follow.
        player.setPath({{503, 500}}, arrive);
        frames();
        // Checked after one frame, because the replacing walk may complete in the frames below.
        EXPECT_EQ(ends.calls, 0);
        frames(10);
        EXPECT_EQ(last, each.end);
    }
    EXPECT_EQ(arrival.calls, 0);
    EXPECT_THAT(sent(12011), IsEmpty()) << "only the own hero reports";
}

TEST_F(WalkTest, AHeroStoppedAtATurnReportsNothingMore)
{
    enterWorld();
    // 37 pixels to the turn, below the 40 that bring a report on the way. The next report would be
    // the one at the turn, and stopping there must prevent it.
    hero().setPath({{537, 500}, {537, 400}});
    const Probe turns(hero(), sceneinfo_direct, [] { hero().walkStop(); });
    forgetRequests();
    frames(20);
    EXPECT_EQ(turns.calls, 1);
    EXPECT_THAT(sent(12011), IsEmpty());
}

TEST_F(WalkTest, FootprintsFallEveryEleventhTickBehindAPlainVisiblePlayer)
{
    package.stage({.kind = PetXiaofeiType::SHENBING, .id = 3, .picPath = "40"})
        .effect({.id = 40, .time = 100'000})
        .monster({.id = 1})
        .buff({.id = 5, .states = "5"})
        .buff({.id = 8, .states = "8"});
    signIn();
    const Node& layer = globalManager.containerManager->seContainer;

    const struct {
        int copyId = -1;
        int shape = 0;
        std::vector<int> buffs;
        std::size_t prints = 0;
    } cases[] = {{.prints = 2}, {.copyId = 20001}, {.copyId = 18001}, {.shape = 1}, {.buffs = {5}}, {.buffs = {8}}};
    for (const auto& each : cases) {
        enterMap(TOWN, {.figure = {.look = {.slots = {{14, 3}}, .shape = each.shape}}}, each.copyId);
        setBuffs(SceneObjType::player, HERO, each.buffs);
        // Prints of earlier rounds may still lie in the layer, as the effect lasts long, so just
        // the difference counts.
        const std::size_t before = layer.getChildrenCount();
        hero().setPath({{1500, 500}});
        // Prints fall at ticks 11 and 22; the third would need tick 33.
        frames(32);
        EXPECT_EQ(layer.getChildrenCount() - before, each.prints) << &each - cases;
    }
}

TEST_F(WalkTest, ThePointAheadIsPulledBackOntoWalkableGround)
{
    MapSketch ground = openGround(75, 50);
    // Blocks columns 13 to 15 of row 12, that is x from 520 to 640.
    ground[12].replace(13, 3, "###");
    addMap({.id = TOWN}, ground);
    enterWorld(TOWN, {.at = {510, 500}});

    EXPECT_EQ(hero().findPointForeword(200), (Point{710, 500}));
    // A blocked point moves back 40 pixels at a time. From 590 it goes over 550 to 510. From 610
    // it goes over 570 and 530 to 490, which is behind the hero.
    EXPECT_EQ(hero().findPointForeword(80), (Point{510, 500}));
    EXPECT_EQ(hero().findPointForeword(100), (Point{490, 500}));
}

} // namespace

} // namespace nuvo
