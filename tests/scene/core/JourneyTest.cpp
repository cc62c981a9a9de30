// The real client travels through the sandbox's world, and leaves nothing behind.
#include "core/SourceCacheManager.h"
#include "data/records/EscortBeautyInfo.h"
#include "data/records/GameSetting.h"
#include "net/CommonMessageAdder.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "support/TestWorld.h"
#include "ui/ContainerManager.h"
#include "ui/FaceItem.h"

#include <gmock/gmock.h>

namespace nuvo {

namespace {

// These ids have to match the sandbox's tables. The escort leads from TOWN through FIELD to the
// HERMIT on the RIDGE.
constexpr int TOWN = 1001;
constexpr int FIELD = 1201;
constexpr int RIDGE = 1003;
constexpr int DUNGEON_MAP = 4001;
constexpr int DUNGEON = 10001;
constexpr int GATE_TO_FIELD = 1;
constexpr int ESCORT_TASK = 101;
constexpr int MERCHANT = 103;
constexpr int HERMIT = 301;
// In frames, at sixty a second.
constexpr int MINUTE = 3600;

// Counts the node itself and goes down through its whole subtree.
std::size_t countFaces(const Node& node)
{
    std::size_t count = dynamic_cast<const FaceItem*>(&node) ? 1 : 0;
    for (const Node* child : node.getChildren())
        count += countFaces(*child);
    return count;
}

struct JourneyTest : testing::Test {
    using Census = std::map<std::string, std::size_t>;

    static SceneModule& scene() { return TestWorld::scene(); }
    static SceneInfo& info() { return *scene().sceneInfo; }
    static ContainerManager& layers() { return *globalManager.containerManager; }

    // The map id changes before the hero has arrived, so both are awaited in turn. The result is
    // false if the map is not reached within a minute's frames.
    bool reach(int mapId)
    {
        return world.runUntil([mapId] { return globalData.currentMapId == mapId; }, MINUTE) && world.arrive();
    }
    bool reachNpcPanel()
    {
        return world.runUntil([this] { return world.client.find("npcPanel") != nullptr; }, MINUTE);
    }

    /// From the town: through a portal, by teleport, along the gates under escort, into the dungeon and out again.
    void travel()
    {
        // Walking to the gate's position is enough to be taken through it.
        scene().walkTester->walkToPoint(TOWN, tables().gateTemplateList.getGate(GATE_TO_FIELD)->pos);
        ASSERT_TRUE(reach(FIELD));
        scene().flyTester->flyToNpc(MERCHANT);
        // The merchant's panel opening shows that the flight ended at the NPC and not just on its
        // map.
        ASSERT_TRUE(reach(TOWN) && reachNpcPanel());

        setOutUnderEscort();
        // The maps are awaited one after the other, which pins the way through FIELD. A hero put
        // straight onto the RIDGE would fail the first wait.
        ASSERT_TRUE(reach(FIELD) && reach(RIDGE) && reachNpcPanel());
        EXPECT_TRUE(info().scenePetList.getCompanion(ScenePetList::ESCORT_ID));
        globalData.messageAdder->sendEscortSubmit();
        // isFinish turns true again once the submission is answered, and setOutUnderEscort waits
        // for the opposite change.
        ASSERT_TRUE(world.runUntil([] { return globalData.escortBeautyInfo->isFinish; }));

        scene().copyTester->enterCopy(DUNGEON);
        ASSERT_TRUE(reach(DUNGEON_MAP));
        EXPECT_EQ(currentCopyId(), DUNGEON);
        scene().attackTester->startAFK();
        world.frames(400);
        scene().copyTester->exitCopy();
        // Waits for the copy id to change, whatever map the hero is put on afterwards.
        ASSERT_TRUE(world.runUntil([] { return currentCopyId() != DUNGEON; }) && world.arrive());
    }

    void setOutUnderEscort()
    {
        globalData.messageAdder->sendTaskAccept(ESCORT_TASK);
        EXPECT_TRUE(world.runUntil([] { return !globalData.escortBeautyInfo->isFinish; }));
        scene().walkTester->walkToNpc(HERMIT);
    }

    // Needs the player's consent: the alert has to be confirmed before the client connects again.
    // The ASSERT macros leave this function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void reconnect()
    {
        world.dropConnection();
        ASSERT_TRUE(world.runUntil([] { return layers().isLostConnectionAlertShown(); }));
        world.client.tap(*world.client.find("btnOk"));
        ASSERT_TRUE(world.runUntil([this] { return world.wire.connection.has_value(); }) && world.arrive());
    }

    /// Counts with the hero alone at the town's entry, while the server stands still.
    Census takeCensus()
    {
        // Going by way of the RIDGE makes the last step a real change of map, even for a hero
        // already in town.
        EXPECT_TRUE(world.travel(RIDGE) && world.travel(TOWN));
        // Nothing new may come in while the scene is emptied and counted. It has to be lifted
        // again before returning, or the next journey would get no answers.
        world.wire.paused = true;
        SceneInfo& scene = info();
        // No object lies in this range, so removing what is outside it removes them all.
        constexpr BrostRange NOWHERE{-1, -1, -1, -1};
        scene.sceneMonsterList.removeOutBrostMonster(NOWHERE);
        scene.sceneCollectList.removeOutBrostCollect(NOWHERE);
        // The ids are gathered first because removing a player changes the very records being
        // walked through.
        std::vector<ObjectId> others;
        for (const auto& [id, player] : scene.scenePlayerList.records()) {
            if (!isOwnId(id))
                others.push_back(id);
        }
        for (const ObjectId id : others) {
            scene.scenePlayerList.removePlayer(id);
            scene.scenePetList.removeCompanion(id);
            scene.scenePartnerList.removeCompanion(id);
        }
        world.frames(600); // For effects, tips and announcements to run out.
        world.wire.paused = false;

        // A sum over the dispatchers that outlive a change of map. A listener left on one of them
        // raises it.
        std::size_t listeners = 0;
        for (const EventDispatcher* each : std::initializer_list<const EventDispatcher*>{
                 &bus(), globalData.selfPlayerInfo, &globalData.selfPlayerInfo->characterInfo,
                 &globalData.selfPlayerInfo->titleInfo, globalData.gameSetting, globalData.escortBeautyInfo, &scene,
                 &scene.sceneMapList, &scene.scenePlayerList, &scene.sceneMonsterList})
            listeners += each->getListenerCount();
        // The chat keeps what was said on the way, and each face in it has a tick.
        const Node* const chat = world.client.find("chatStrip");
        const Node& screen = *world.client.engine().director.getRunningScene();
        // Each count has its name, so a failed comparison tells which kind was left behind.
        // Without a chat strip nothing is deducted.
        return {{"ticks", ticks().getTickCount() - (chat ? countFaces(*chat) : 0)},
                {"listeners", listeners},
                {"nodes", screen.countNodes() - (chat ? chat->countNodes() : 0)},
                {"texture references", globalManager.sourceCacheManager->getTotalQuoteCount()}};
    }

    TestWorld world;
};

TEST_F(JourneyTest, TheWorldIsUpWithoutItsVeilWithin90Frames)
{
    ASSERT_TRUE(world.arrive());
    EXPECT_LE(world.client.renderer.frames, 90);
}

TEST_F(JourneyTest, ItEndsWhereItBeganAlsoAfterAReconnectOnTheWay)
{
    ASSERT_TRUE(world.arrive());
    // Taken after a first arrival, and after the census's own trip to the RIDGE, so what these
    // load for good belongs to the baseline.
    const Census start = takeCensus();

    ASSERT_NO_FATAL_FAILURE(travel());
    EXPECT_EQ(takeCensus(), start);

    setOutUnderEscort();
    ASSERT_TRUE(reach(FIELD));
    // Lets the hero get under way, so that the connection breaks in the middle of the walk.
    world.frames(60);
    ASSERT_NO_FATAL_FAILURE(reconnect());
    // Neither the walk nor the escort may be taken up again after the new sign-in.
    EXPECT_FALSE(info().getSelfPlayer()->isWalking || info().scenePetList.getCompanion(ScenePetList::ESCORT_ID));
    EXPECT_EQ(takeCensus(), start);
}

} // namespace

} // namespace nuvo
