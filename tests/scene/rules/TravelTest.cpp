/*
 * Checks how the hero gets from map to map: on foot, through gates, by teleport, by jump and into
 * dungeons. A test enters the world, asks for a journey through a tester object or the event bus,
 * and reads the requests and tips that follow. It then plays the server's part with enterMap or
 * reply, because a journey across maps goes on only once the next map has been entered. The frame
 * counts rest on a default pace of 5 pixels a frame, the coordinates on cells of 40 pixels.
 */
#include "data/records/LeagueInfo.h"
#include "scene/SceneFixture.h"
#include "scene/objects/views/SceneAttackableRole.h"
#include "support/Probe.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

using namespace GlobalEventType;
using testing::ElementsAre;
using testing::IsEmpty;

struct TravelTest : SceneFixture {
    static constexpr int HILLS = 1301;

    // The gates lead from TOWN over FIELD to HILLS, but back only as far as FIELD.
    TravelTest()
    {
        MapSketch ground = openGround(75, 50);
        // This cell spans x 1480 to 1520 and y 480 to 520, which blocks the point (1500, 500) in
        // TOWN.
        ground[12][37] = '#';
        addMap({.id = TOWN}, ground);
        addMap({.id = HILLS});
        package.pet({.id = 1000})
            .gate({.id = 31, .mapId = TOWN, .nextMapId = FIELD, .x = 900, .y = 500})
            .gate({.id = 32, .mapId = FIELD, .nextMapId = HILLS, .x = 500, .y = 900})
            .gate({.id = 33, .mapId = HILLS, .nextMapId = FIELD, .x = 100, .y = 100});
    }

    static FlyTester& flights() { return *scene().flyTester; }
    // The byte on the wire is inverted: escort(true) writes 0 and escort(false) writes 1.
    void escort(bool underWay) { reply(MessageType::ESCORT_UPDATE, Wire().i8(!underWay).number(9e9)); }

    Probe arrival;
    const Action arrive = bindWeak(&arrival, &Probe::call);
};

TEST_F(TravelTest, AWalkToAnotherMapJumpsThereAndGoesOn)
{
    enterWorld();
    scene().walkTester->doWalk(HILLS, {820, 500}, 100, arrive);
    EXPECT_THAT(sentCodes(), ElementsAre(12015));
    EXPECT_THAT(sent(12015), ElementsAre(Wire().i32(HILLS)));

    enterMap(HILLS);
    // The walk stops 100 pixels short of 820, so it covers 220 pixels, which takes 44 frames.
    frames(50);
    EXPECT_EQ(hero().getPosition(), (Point{720, 500}));
    EXPECT_EQ(arrival.calls, 1);
    enterMap(TOWN);
    EXPECT_FALSE(hero().isWalking);
}

TEST_F(TravelTest, UnderEscortItGoesFromGateToGate)
{
    enterWorld();
    escort(true);
    scene().walkTester->doWalk(HILLS, {820, 500}, 100, arrive);
    // Each gate lies 400 pixels from the entry point, 80 frames on foot. Reaching a gate must not
    // set off the action, which belongs to the end of the journey.
    for (const auto& [gate, mapId] : {std::pair(31, FIELD), std::pair(32, HILLS)}) {
        frames(90);
        EXPECT_THAT(sent(12001), ElementsAre(Wire().i32(gate))) << "once, although it both passes and ends in it";
        enterMap(mapId);
    }
    EXPECT_EQ(arrival.calls, 0);
    frames(50);
    EXPECT_EQ(hero().getPosition(), (Point{720, 500}));
    EXPECT_EQ(arrival.calls, 1);

    scene().walkTester->doWalk(TOWN, {820, 500}, 0, arrive);
    EXPECT_FALSE(hero().isWalking) << "no gate leads back";
}

TEST_F(TravelTest, ARefusedJumpLeavesItsRouteForTheNextMap)
{
    enterWorld(FIELD, {}, 10001);
    scene().walkTester->walkToPoint(HILLS, {700, 500});
    EXPECT_THAT(tips(), ElementsAre("scene.flyTips2"));
    EXPECT_THAT(sentCodes(), IsEmpty());
    // The route was meant for HILLS, yet it is followed on TOWN, the next map entered.
    enterMap(TOWN);
    EXPECT_EQ(hero().pathTarget, (Point{700, 500}));
}

TEST_F(TravelTest, TheTriggersOfAnEntryRunBeforeItsRouteAndMayReplaceIt)
{
    package.npc({.id = 21, .mapId = HILLS, .x = 820, .y = 500});
    enterWorld();
    SelfPlayerInfo& player = *globalData.selfPlayerInfo;

    scene().walkTester->walkToPoint(FIELD, {700, 500});
    player.changeSceneTriggers = {TriggerInfo::parseString("5$5$0$close panels")};
    enterMap(FIELD);
    EXPECT_EQ(hero().pathTarget, (Point{700, 500}));

    scene().walkTester->walkToPoint(TOWN, {700, 500});
    // This trigger walks to NPC 21 on HILLS, so on entering TOWN the hero asks for a jump and the
    // route to (700, 500) is dropped. On HILLS the walk then ends 100 pixels before the NPC, at
    // 720.
    player.changeSceneTriggers = {TriggerInfo::parseString("3$5$0$to the NPC$21")};
    enterMap(TOWN);
    EXPECT_FALSE(hero().isWalking);
    EXPECT_THAT(sent(12015), ElementsAre(Wire().i32(HILLS)));
    enterMap(HILLS);
    EXPECT_EQ(hero().pathTarget, (Point{720, 500}));
}

TEST_F(TravelTest, TheRouteAndTheActionWaitForAHeroWhoComesLate)
{
    enterWorld();
    scene().walkTester->walkToPoint(FIELD, {700, 500});
    globalData.selfPlayerInfo->flyCallback = arrive;
    // The map is entered without a hero in it. The load panel closes all the same, but the action
    // must not be spent until the hero is there.
    reply(12001, Wire().i32(FIELD).widePoint({500, 500}));
    frames(35);
    EXPECT_FALSE(globalManager.containerManager->isSourceLoadPanelShown());
    EXPECT_EQ(arrival.calls, 0);

    addUser({.id = HERO});
    frames(50);
    EXPECT_EQ(hero().getPosition(), (Point{700, 500}));
    EXPECT_EQ(arrival.calls, 1);
}

TEST_F(TravelTest, ATeleportNearbyIsAWalk)
{
    enterWorld();
    // 599 pixels still count as near. The walk ends at the cell centre (500, 1100), so the way
    // back measures 600 and goes out as a teleport.
    flights().doFly(TOWN, {500, 1099}, arrive);
    EXPECT_THAT(sent(14060), IsEmpty());
    frames(125);
    EXPECT_EQ(arrival.calls, 1);

    flights().doFly(TOWN, {500, 500}, arrive);
    EXPECT_THAT(sent(14060), ElementsAre(Wire().i32(TOWN).i32(500).i32(500)));
    enterMap(TOWN);
    // The second entry shows that the first one has used the action up.
    enterMap(TOWN);
    EXPECT_EQ(arrival.calls, 2);
}

TEST_F(TravelTest, TeleportsAndJumpsAreRefusedWithTheirTips)
{
    enterWorld();
    // The target is the wall cell. The checked jump, to the map the hero is already on, is dropped
    // without a tip.
    flights().doFly(TOWN, {1500, 500});
    flights().doJumpMap(TOWN, {.check = true});
    EXPECT_THAT(takeTips(), ElementsAre("scene.flyTips1"));
    EXPECT_THAT(sentCodes(), IsEmpty());

    enterMap(FIELD, {}, 10001);
    bus().dispatchEvent(trigger_flyToPoint, {TOWN, {500, 500}});
    bus().dispatchEvent(trigger_jumpToMap, TOWN);
    EXPECT_THAT(takeTips(), ElementsAre("scene.flyTips1", "scene.flyTips2"));
    flights().doJumpMap(TOWN, {});
    EXPECT_THAT(sentCodes(), ElementsAre(12015)) << "only the unchecked one";
}

TEST_F(TravelTest, TheBusStopsAutoFightTeleportsAndJumpsHomeEvenFromHome)
{
    enterWorld(FIELD);
    hero().stateInfo.setAfk();
    bus().dispatchEvent(scene_stopAfk);
    EXPECT_FALSE(hero().stateInfo.getAfk());

    enterMap(TOWN, {.at = {400, 400}});
    bus().dispatchEvent(trigger_flyToPoint, {FIELD, {70'000, 9}});
    EXPECT_THAT(takeTips(), ElementsAre("scene.flyTips1")) << "a map that has been read is checked";
    // HILLS has not been entered yet, so the same point goes out unchecked.
    bus().dispatchEvent(trigger_flyToPoint, {HILLS, {70'000, 9}});
    EXPECT_THAT(sentCodes(), ElementsAre(12010, 12011, 14060));
    EXPECT_THAT(sent(14060), ElementsAre(Wire().i32(HILLS).i32(70'000).i32(9)));
    // Unlike doJumpMap with check set, the bus lets a jump to the current map through.
    bus().dispatchEvent(trigger_jumpToMap, TOWN);
    EXPECT_THAT(sentCodes(), ElementsAre(12010, 12015));
}

TEST_F(TravelTest, ReadyMadeTeleportsActOnArrival)
{
    package.npc({.id = 21, .mapId = FIELD, .rndPoints = "10,20"})
        .monster({.id = 1, .sceneId = HILLS, .rndPoints = "30,40"})
        .collect({.id = 1, .mapId = FIELD, .points = "1500,600"});
    enterWorld();
    globalManager.containerManager->npcPanelOpener = [&](int id) { arrival.calls += id; };
    const auto land = [&](int mapId, Point at) {
        EXPECT_THAT(sent(14060), ElementsAre(Wire().i32(mapId).widePoint(at)));
        enterMap(mapId, {.at = at});
    };

    flights().flyToNpc(21);
    land(FIELD, {10, 20});
    EXPECT_EQ(arrival.calls, 21);
    flights().flyToMonster(1);
    land(HILLS, {30, 40});
    EXPECT_TRUE(hero().stateInfo.getAfk());
    flights().flyToGate(31);
    land(TOWN, {900, 500});
    EXPECT_FALSE(hero().stateInfo.getAfk()) << "the client state starts anew on each map";
    flights().flyToCollect(1);
    land(FIELD, {1500, 600});
    EXPECT_THAT(sentCodes(), IsEmpty()) << "none grows there";
}

// Each row removes the reason named by the row before and leaves the later ones in place, so the
// single tip shows which check comes first. Level 29 misses the minimum of 30, level 31 exceeds
// the maximum of 30, and guild level 1 falls short of the 2 required.
TEST_F(TravelTest, DungeonEntryChecksInOrder)
{
    package.copy({.id = 10001, .minLevel = 30, .maxLevel = 30, .leagueLevel = 2}).copy({.id = 10004, .dayCount = 0});
    enterWorld();
    const struct {
        bool escorting;
        int inCopy;
        int used;
        int level;
        int guildLevel;
        const char* tip;
    } refusals[] = {
        {true, 10001, 3, 29, 0, "MatterPanel.text12"}, {false, 10001, 3, 29, 0, "scene.copyTips1"},
        {false, -1, 3, 29, 0, "scene.copyTips2"},      {false, -1, 2, 29, 0, "scene.copyTips3"},
        {false, -1, 2, 31, 0, "scene.copyTips4"},      {false, -1, 2, 30, 0, "scene.copyTips5"},
        {false, -1, 2, 30, 1, "scene.copyTips6"},
    };
    CopyTester& dungeons = *scene().copyTester;
    for (const auto& each : refusals) {
        escort(each.escorting);
        reply(MessageType::COPY_UPDATE, Wire().i32(each.inCopy).i8(1).i32(10001).i8(each.used));
        hero().figureInfo.setLevel(each.level);
        globalData.leagueInfo->level = each.guildLevel;
        dungeons.enterCopy(10001);
        EXPECT_THAT(takeTips(), ElementsAre(each.tip));
    }
    // An id without a row is dropped with neither a request nor a tip.
    dungeons.enterCopy(404);
    EXPECT_THAT(sentCodes(), IsEmpty());

    globalData.leagueInfo->level = 2;
    dungeons.enterCopy(10001);
    // A dayCount of 0 does not refuse entry.
    dungeons.enterCopy(10004, 3);
    dungeons.exitCopy();
    EXPECT_THAT(sentCodes(), ElementsAre(12010, 12011, 12041, 12010, 12041, 12043));
    EXPECT_THAT(sent(12041), ElementsAre(Wire().i32(10001).i8(1), Wire().i32(10004).i8(3)));
    EXPECT_THAT(sent(12043), ElementsAre(Wire()));
    EXPECT_THAT(tips(), IsEmpty());
}

TEST_F(TravelTest, AnImposedJumpPlacesOneWithoutAViewOrInTheAir)
{
    enterWorld();
    addUser({.id = 8, .path = {{900, 900}}});
    const ScenePlayerInfo& player = *info().scenePlayerList.getPlayer(8);
    const auto leapTo = [&](Point end) { reply(12510, Wire().number(8).i8(1).i8(1).point(end)); };

    leapTo({600, 500});
    frames(20);
    EXPECT_EQ(player.getPosition(), (Point{600, 500}));

    // Four frames cover 40 of the 160 pixels, so the next jump arrives in mid-air. The height of
    // 40 at the end is that of a figure on the ground.
    leapTo({760, 500});
    frames(4);
    EXPECT_EQ(player.getPosition(), (Point{640, 500}));
    leapTo({400, 400});
    frames(20);
    EXPECT_EQ(player.getPosition(), (Point{400, 400}));
    EXPECT_EQ(viewOf(SceneObjType::player, 8)->character->getPosition().y, 40);
}

} // namespace

} // namespace nuvo
