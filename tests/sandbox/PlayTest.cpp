// All that a person can do in the sandbox, done by the real client.
#include "core/TriggerManager.h"
#include "data/records/EscortBeautyInfo.h"
#include "data/records/TaskItemList.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace nuvo::sandbox {

namespace {

// Plays the sandbox through the real client and checks what comes of it on both sides. A test
// follows a link of an NPC's dialogue or starts one of the client's testers, lets frames run until
// a condition holds, and then compares. The client's view comes from globalData and the scene; the
// server's comes from world.hero() and its zone. The log is captured from the first arrival on,
// and a single captured line fails the test.
constexpr int TOWN = 1001;
constexpr int FIELD = 1201;
constexpr int RIDGE = 1003;
constexpr int DUNGEON = 4001;
constexpr int ELDER = 101, LADY = 102, MERCHANT = 103, CAPTAIN = 104, FERRYMAN = 105, MASTER = 106, BUTTERFLY = 109;
constexpr int RANGER = 201, HERMIT = 301, KEEPER = 401;
// Counted in frames, as frames() and runUntil() take them: 60 frames a second for 60 seconds are
// 3600.
constexpr int MINUTE = 3600;

/// The real client plays the sandbox's content, by the links that a person would click.
class PlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.arrive());
        // Capturing starts only after the arrival, so what is logged while the world starts up
        // does not count.
        log.emplace();
    }

    void TearDown() override
    {
        if (log) {
            EXPECT_THAT(log->lines, testing::IsEmpty());
        }
    }

    /// Follows the link of the NPC's dialogue that shows the text.
    void answer(int npcId, std::string_view text)
    {
        // The link comes from the template table, so no dialogue has to be open and a test can
        // follow a link too early on purpose.
        const std::string& dialogue = tables().npcTemplateList.getNpc(npcId)->dialogue;
        const std::size_t found = dialogue.find(concat('$', text, '$'));
        ASSERT_NE(found, std::string::npos) << text;
        // The link is what stands between the braces around the text. In ab{x$Go$} the text is
        // found at 4, start is 3 and the closing brace is at 8, so the trigger gets x$Go$.
        const std::size_t start = dialogue.rfind('{', found) + 1;
        globalManager.triggerManager->handler(
            TriggerInfo::parseString(dialogue.substr(start, dialogue.find('}', found) - start)));
        world.frames(3);
    }

    bool reach(int mapId)
    {
        // The map id changes first and arrive() waits for the rest, so both are needed before the
        // scene of the new map is used.
        return world.runUntil([mapId] { return globalData.currentMapId == mapId; }, MINUTE) && world.arrive();
    }

    bool canHandIn(int taskId)
    {
        // Asks the client's own task list again and again. The task must have been accepted,
        // because the result of getTask is dereferenced at once.
        return world.runUntil([taskId] { return globalData.taskItemList->getTask(taskId)->checkMissionComplete(); },
                              MINUTE);
    }

    static SceneInfo& scene() { return *TestWorld::scene().sceneInfo; }
    static SelfScenePlayerInfo& hero() { return *scene().getSelfPlayer(); }
    static int level() { return globalData.selfPlayerInfo->level; }

    TestWorld world;
    std::optional<LogCapture> log;
};

TEST_F(PlayTest, TasksLeadFromTheElderToTheFoxesAndTheHerbs)
{
    const auto isMarked = [](int npcId) {
        return scene().sceneNpcList.getNpc(npcId)->getTaskState() != NpcTaskState::none;
    };
    EXPECT_TRUE(isMarked(ELDER) && !isMarked(CAPTAIN) && !isMarked(LADY) && !isMarked(MERCHANT));
    answer(ELDER, "I will speak to the captain");
    EXPECT_TRUE(!isMarked(ELDER) && isMarked(CAPTAIN));
    answer(CAPTAIN, "Elder Wen sent me");
    EXPECT_EQ(level(), 51);

    answer(CAPTAIN, "I will see to the foxes");
    // Nothing has been hunted yet, so the same link that works further down must leave the task
    // unfinished here.
    answer(RANGER, "the foxes are gone");
    ASSERT_FALSE(globalData.taskItemList->isFinished(2));
    answer(FERRYMAN, "Hunt foxes");
    ASSERT_TRUE(reach(FIELD));
    ASSERT_TRUE(canHandIn(2));
    answer(RANGER, "the foxes are gone");
    EXPECT_TRUE(globalData.taskItemList->isFinished(2));

    answer(RANGER, "Pick medicine for the hermit");
    answer(RANGER, "grows to the north");
    EXPECT_TRUE(canHandIn(3));

    const Zone& field = *world.hero().zone;
    // The field is as at first when no drop lies about, each monster lives and each collectable
    // has a returnsAt of 0, so that none is waiting to come back.
    const auto isAsAtFirst = [&] {
        return field.drops.empty() && std::ranges::all_of(field.monsters, &Actor::isAlive)
               && std::ranges::count(field.collectables, 0, &Collectable::returnsAt) == std::ssize(field.collectables);
    };
    world.travel(FIELD);
    EXPECT_TRUE(world.runUntil(isAsAtFirst, MINUTE));
}

TEST_F(PlayTest, AutoFightClearsTheDungeon)
{
    answer(MASTER, "I will face him");
    answer(MASTER, "Enter the Moonlit Sanctum");
    ASSERT_TRUE(reach(DUNGEON));
    TestWorld::scene().attackTester->startAFK();

    const Zone& dungeon = *world.hero().zone;
    // Fear and knockback may pass before the dungeon is clear, so isClear notes them each time it
    // is polled.
    bool wasAfraid = false;
    bool wasKnockedBack = false;
    const auto isClear = [&] {
        wasAfraid |= hero().buffInfo.getIsFear();
        wasKnockedBack |= hero().stateInfo.isJumping;
        return std::ranges::none_of(dungeon.monsters, &Actor::isAlive) && dungeon.drops.empty();
    };
    ASSERT_TRUE(world.runUntil(isClear, 4 * MINUTE));
    EXPECT_TRUE(wasAfraid && wasKnockedBack);

    // A third of 3600 is 1200 frames, or 20 seconds, in which the dead leave the client's list,
    // the fight state ends and the health fills up.
    world.frames(MINUTE / 3);
    EXPECT_TRUE(scene().sceneMonsterList.records().empty());
    EXPECT_FALSE(hero().stateInfo.getIsFight());
    EXPECT_EQ(hero().getCurrentHp(), world.hero().totalHp);

    answer(KEEPER, "Leave the sanctum");
    ASSERT_TRUE(reach(TOWN));
    EXPECT_FALSE(globalData.copyInfo->isInCopy());
    answer(MASTER, "The king has fallen");
    EXPECT_TRUE(globalData.taskItemList->isFinished(4));
}

TEST_F(PlayTest, TheThunderOxKillsAndTheHeroRises)
{
    answer(FERRYMAN, "the Thunder Ox");
    ASSERT_TRUE(reach(FIELD));
    ASSERT_TRUE(world.runUntil([] { return hero().stateInfo.getIsDead(); }, MINUTE));
    // Not even a new level raises it.
    answer(ELDER, "I will speak to the captain");
    answer(CAPTAIN, "Elder Wen sent me");
    world.frames(60);
    const Node* button = world.client.find("btnRelive");
    ASSERT_TRUE(button);
    world.client.tap(*button);
    ASSERT_TRUE(world.arrive());
    EXPECT_FALSE(hero().stateInfo.getIsDead());
    EXPECT_EQ(hero().getCurrentHp(), world.hero().totalHp);
    EXPECT_FALSE(world.client.find("btnRelive"));
}

TEST_F(PlayTest, AStrollerInTheFieldFightsBack)
{
    ASSERT_TRUE(world.travel(FIELD));
    const Player& rival = world.hero().zone->strollers.front();
    ASSERT_TRUE(world.runUntil([&] { return rival.position.x > 800; }, 2 * MINUTE));
    ASSERT_TRUE(world.travel(FIELD, rival.position));
    scene().setCurrentSelectObjInfo(scene().scenePlayerList.getPlayer(rival.id));
    TestWorld::scene().attackTester->startAttack();

    // An entry in skillReadyAt shows that the rival has used a skill, beyond merely taking the
    // hero as its enemy.
    EXPECT_TRUE(
        world.runUntil([&] { return rival.mind->enemy == world.hero().id && !rival.mind->skillReadyAt.empty(); }));
    ASSERT_TRUE(world.runUntil([&] { return !rival.isAlive(); }, MINUTE));
    EXPECT_TRUE(world.runUntil([&] { return rival.isAlive(); }, MINUTE));
}

TEST_F(PlayTest, AnEscortTakesTheGates)
{
    // Recording must begin before the escort sets out, since the map entries are counted below.
    world.wire.recording = true;
    answer(MERCHANT, "I will escort the cart");
    answer(HERMIT, "Your tea has come");
    EXPECT_TRUE(scene().scenePetList.getCompanion(ScenePetList::ESCORT_ID));

    answer(MERCHANT, "Set out for Hermit Qiu");
    ASSERT_TRUE(reach(RIDGE));
    EXPECT_TRUE(world.runUntil([&] { return world.client.find("dialogue"); }));
    // Two entries mean that the escort passed through one map on the way and did not jump straight
    // to the ridge.
    EXPECT_EQ(world.wire.requestsOf(MessageType::MAP_ENTER).size(), 2U);
    answer(HERMIT, "Your tea has come");
    EXPECT_TRUE(globalData.escortBeautyInfo->isFinish);
}

TEST_F(PlayTest, EveryDeedPlaysAndCanBeRepeated)
{
    for (const char* bout : {"a friendly bout", "the champion", "a friendly bout"}) {
        answer(CAPTAIN, bout);
        EXPECT_TRUE(scene().playArenaMovie) << bout;
        EXPECT_TRUE(world.runUntil([] { return !scene().playArenaMovie; }));
        world.frames(360);
    }
    const std::pair<int, const char*> shows[] = {{LADY, "sparklers"},
                                                 {LADY, "sky lotuses"},
                                                 {LADY, "dragon fire"},
                                                 {LADY, "Give her peach blossoms"},
                                                 {LADY, "Swear the orchard oath"},
                                                 {BUTTERFLY, "Wish for love"},
                                                 {BUTTERFLY, "Wish for wings"}};
    for (const auto& [npcId, text] : shows) {
        answer(npcId, text);
        world.frames(120);
    }
    EXPECT_EQ(hero().figureInfo.marryName, "Zhinu");
    EXPECT_EQ(hero().figureInfo.jieyiName, "Peach Garden");
    EXPECT_EQ(hero().figureInfo.sex, Sex::male) << "The plate words the oath by it.";
    EXPECT_GT(hero().figureInfo.characterInfo.getStyle(StyleSlot::wings), 0);
}

TEST_F(PlayTest, ClientAndServerAgreeOnWhatIsInSight)
{
    ASSERT_TRUE(world.travel(FIELD));
    SeededRandom random(3);
    for (int walk = 0; walk < 30; ++walk) {
        TestWorld::scene().walkTester->walkToPoint(FIELD, {random.between(400, 1800), random.between(700, 1300)});
        // The walk is cut off after 1 to 200 frames, so the hero can stop anywhere on the way.
        world.frames(random.upTo(200));
        TestWorld::scene().clearPathTester->stopMoving();
        // Filled up on the server, so that monsters cannot wear the hero down over thirty walks.
        world.hero().hp = world.hero().totalHp;

        // A monster on a cell's edge may be in dispute until it next moves.
        const auto agree = [&] {
            std::set<ObjectId> seen;
            const auto add = [&seen](const auto& list) {
                for (const auto& [id, record] : list.records())
                    seen.insert(id);
            };
            add(scene().sceneMonsterList);
            add(scene().scenePlayerList);
            add(scene().sceneCollectList);
            // Equality works both ways: an object the client has kept too long fails it just as
            // one it has missed.
            return seen == world.hero().known;
        };
        ASSERT_TRUE(world.runUntil(agree)) << "after walk " << walk;
    }
}

} // namespace

} // namespace nuvo::sandbox
