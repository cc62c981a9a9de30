/*
 * Follows the client into a map: sign-in, map reply, loading under the veil, and the ways this can
 * repeat or fail. The server names a map with 12001, and the client answers 12007 once it has the
 * map. The tests watch the order of request codes, the number of views in the scene container and
 * the records behind them. Nothing of the old map or connection may reach into the next.
 */
#include "scene/SceneFixture.h"
#include "scene/objects/views/SceneGate.h"
#include "scene/objects/views/SceneNpc.h"
#include "support/Probe.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MapEntryTest : SceneFixture {
    // One row of each kind with id 1, and in TOWN an NPC and a portal to FIELD. Tests use these
    // ids directly.
    MapEntryTest()
    {
        package.monster({.id = 1}).collect({.id = 1}).goods({.id = 1}).pet({.id = 1}).partner({.id = 1});
        package.npc({.id = 21, .mapId = TOWN, .x = 600, .y = 600});
        package.gate({.id = 31, .mapId = TOWN, .nextMapId = FIELD, .x = 900, .y = 500});
    }

    void populate()
    {
        addUser({.id = 8, .pet = 1, .partner = 1});
        addMonster({.id = 5, .row = 1});
        addCollect(3, 1, {500, 600});
        addDrop(4, 1, {500, 600}, 8);
        frames(30);
    }

    static bool isVeiled() { return globalManager.containerManager->isSourceLoadPanelShown(); }
    static std::size_t drawnCount() { return globalManager.containerManager->sceneObjContainer.getChildrenCount(); }
};

TEST_F(MapEntryTest, FromTheSignInToTheLiftingOfTheVeil)
{
    signIn();
    // 12001 carries the portal's id when the hero goes through one, and -1 here, where there is
    // none.
    EXPECT_THAT(sentCodes(), ElementsAre(10001, 12002, 12001));
    EXPECT_THAT(sent(12001), ElementsAre(Wire().i32(-1)));

    reply(12001, Wire().i32(TOWN).i32(500).i32(500));
    tapAt({700, 500});
    ASSERT_TRUE(client->runUntil([] { return info().getCurrentMap() != nullptr; }));
    // The tap came while the map was still loading, so no walk request may stand beside the 12007.
    EXPECT_THAT(sentCodes(), ElementsAre(12007));
    EXPECT_THAT(sent(12007), ElementsAre(Wire()));

    // A map that has been read is ready at once.
    reply(12001, Wire().i32(TOWN).i32(500).i32(500));
    EXPECT_THAT(sentCodes(), ElementsAre(12007));
    // The veil stays for 29 frames after the last entry and lifts with the thirtieth.
    frames(29);
    EXPECT_TRUE(isVeiled());
    frames();
    EXPECT_FALSE(isVeiled());
}

TEST_F(MapEntryTest, ItClearsEverythingButTheSameMapKeepsItsNpcsAndPortals)
{
    enterWorld();
    populate();
    // The hero, the NPC and the portal make three, and populate() adds six: a user with pet and
    // partner, a monster, a collectable and a drop.
    ASSERT_EQ(drawnCount(), 9u);
    // Weak references tell whether the very same views survive, which a count could not.
    const Weak npc(scene().controllerList->npcController->getView(21));
    const Weak gate(scene().controllerList->gateController->getView(31));
    info().setCurrentSelectObjInfo(&npc->getObjInfo());
    const Probe removals(info().sceneMonsterList, GlobalEventType::sceneInfo_removeMonster);

    enterMap(TOWN);
    EXPECT_EQ(drawnCount(), 3u);
    EXPECT_TRUE(npc && gate);
    EXPECT_EQ(info().getCurrentSelectObjInfo(), nullptr);
    // The monster goes with the clearing of the map, without an event of its own.
    EXPECT_EQ(removals.calls, 0);

    enterMap(FIELD);
    EXPECT_EQ(drawnCount(), 1u);
    EXPECT_THAT(info().sceneGateList.records(), IsEmpty());
}

TEST_F(MapEntryTest, AMapThatTheTablesLackLeavesTheHeroWhereItIs)
{
    enterWorld();
    // The second round shows that a refused entry leaves the portal usable.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        tapAt({900, 480});
        ASSERT_TRUE(client->runUntil([] { return isVeiled() && !hero().isWalking; }));
        EXPECT_THAT(sent(12001), ElementsAre(Wire().i32(31)));
        reply(12001, Wire().i32(4040).widePoint({}));
        EXPECT_EQ(log.count("4040"), attempt);
        EXPECT_FALSE(isVeiled());
        EXPECT_EQ(globalData.currentMapId, TOWN);
    }
}

TEST_F(MapEntryTest, OnlyADungeonHasARouteForAutoFight)
{
    addMap({.id = FIELD, .afkPath = "10,20|30,40"});
    enterWorld(FIELD, {}, 10001);
    AFKInfo& route = info().afkInfo;
    EXPECT_EQ(route.getCurrentPathPoint(), (Point{10, 20}));
    route.setIndexAdd();
    route.setIndexAdd();
    // Two steps on a route of two points stay on the last one, which is then its own successor.
    EXPECT_EQ(route.getCurrentPathPoint(), (Point{30, 40}));
    EXPECT_EQ(route.getNextPathPoint(), (Point{30, 40}));

    enterMap(FIELD);
    EXPECT_FALSE(route.getCurrentPathPoint() || route.getNextPathPoint());
}

TEST_F(MapEntryTest, TheAlertOfALostConnectionClearsEverythingAndSignsInAgain)
{
    enterWorld(TOWN, {}, 10001);
    populate();
    // This walk and the claim below are still open when the connection breaks.
    scene().walkTester->walkToPoint(FIELD, {700, 500});
    scene().message->sendGetDrop(4);
    client->server.hangUp();
    ASSERT_TRUE(client->runUntil([] { return globalManager.containerManager->isLostConnectionAlertShown(); }));

    client->tap(*client->find("btnOk"));
    EXPECT_EQ(drawnCount(), 0u);
    EXPECT_EQ(info().getSelfPlayer(), nullptr);
    EXPECT_THAT(info().sceneNpcList.records(), IsEmpty());
    EXPECT_FALSE(globalData.copyInfo->isInCopy());
    forgetRequests();
    // Long enough for a claim held back by its sender to come out. The new sign-in has to stand
    // alone.
    frames(70);
    EXPECT_THAT(sentCodes(), ElementsAre(10001));

    answerSignIn();
    EXPECT_THAT(sentCodes(), ElementsAre(12002, 12001));
    enterMap(TOWN);
    EXPECT_EQ(drawnCount(), 3u);
    EXPECT_FALSE(hero().isWalking);
}

} // namespace

} // namespace nuvo
