/*
 * Drives the main screen from both sides: pushed replies play the server, and keys, taps and drags
 * play the user. The results are read from the texts on the screen, from the hero's state and from
 * the messages sent. Several tests change maps or reconnect midway, because the screen must then
 * follow the new hero and keep nothing of the old one.
 */
#include "core/SourceCacheManager.h"
#include "data/records/TaskItemList.h"
#include "engine/Sprite.h"
#include "modules/PlayFixture.h"
#include "modules/npc/NpcPanel.h"

#include <numbers>

namespace nuvo {
namespace {

using namespace testing;
using enum MessageType;

class MainScreenTest : public PlayFixture {
protected:
    // Goes through a server reply instead of setting the state directly. The fields must be
    // written in the order in which the game reads them: kind, id, state.
    void setHeroState(std::uint32_t state)
    {
        push(Reply(TARGET_STATE_UPDATE)
                 .kind(SceneObjType::player)
                 .number(static_cast<double>(hero().getObjId()))
                 .int32(state));
    }

    static SceneMonsterInfo& addMonster(ObjectId id, int row)
    {
        auto monster = makeOwned<SceneMonsterInfo>(id, *tables().monsterTemplateList.getMonster(row));
        monster->setTotalHp(80);
        monster->setCurrentHp(20);
        monster->setScenePos(hero().getPosition());
        // Taken before the move, which leaves the pointer empty. The list owns the monster from
        // then on, so the reference is good only while it stays there.
        SceneMonsterInfo& added = *monster;
        scene().sceneInfo->sceneMonsterList.addMonster(std::move(monster));
        return added;
    }
};

TEST_F(MainScreenTest, TheOwnHeadFollowsTheHeroAcrossMaps)
{
    ASSERT_TRUE(world.travel(FIELD));
    // Level 51, 400 health in total and 100 left, hence "100 / 400" and 25 percent. The travel
    // comes first, so the head has to follow the hero of the new map.
    push(Reply(PLAYER_LEVEL_UP).number(static_cast<double>(hero().getObjId())).int16(51).int32(400).int32(100));
    globalData.selfPlayerInfo->setNick("Renamed");
    world.frames();

    const Node& head = *client.find("selfHead");
    EXPECT_THAT(textsOf(head), ElementsAre("Renamed", "51", "100 / 400"));
    EXPECT_EQ(head.findChild<LoadingBar>("hpBar")->getPercent(), 25);
}

TEST_F(MainScreenTest, TheTargetHeadShowsABossButNoLesserMonster)
{
    const Node& head = *client.find("targetHead");
    scene().sceneInfo->setCurrentSelectObjInfo(&addMonster(1, 2101));
    ASSERT_TRUE(head.isVisible());
    EXPECT_THAT(textsOf(head), ElementsAre("Bull Demon King", "40", "20 / 80"));

    scene().sceneInfo->setCurrentSelectObjInfo(&addMonster(2, 2001));
    EXPECT_FALSE(head.isVisible());
}

TEST_F(MainScreenTest, ANumberKeyCastsItsSkillWhichThenCoolsDown)
{
    // Nobody is near whom the hero would select and may not attack.
    constexpr int SANCTUM = 4001;
    ASSERT_TRUE(world.travel(SANCTUM));
    const Node& ward = *client.find("skill5");
    const LoadingBar& cooldown = *ward.findChild<LoadingBar>("cooldown");
    // These digits have no skill to cast, so the single attack counted below belongs to the 5.
    for (const int unused : {0, 9})
        client.press(Key::digit, unused);
    client.press(Key::digit, 5);

    ASSERT_TRUE(world.runUntil([&] { return cooldown.getPercent() > 0; }));
    EXPECT_EQ(countSent(PLAYER_ATTACK), 1);
    EXPECT_THAT(textsOf(ward), ElementsAre("12", "5"));
    // Twelve seconds of 60 frames, and two frames to spare. The "12" disappears and the key's own
    // "5" stays.
    world.frames(12 * 60 + 2);
    EXPECT_EQ(cooldown.getPercent(), 0);
    EXPECT_THAT(textsOf(ward), ElementsAre("5"));
}

TEST_F(MainScreenTest, SpaceAndTheButtonSwitchAutoFight)
{
    ASSERT_TRUE(world.travel(FIELD));
    client.press(Key::space);
    EXPECT_TRUE(hero().stateInfo.getAfk());
    EXPECT_TRUE(client.find("hangUpOn")->isVisible());

    client.tap(*client.find("btnHangUp"));
    EXPECT_FALSE(hero().stateInfo.getAfk());
    EXPECT_FALSE(client.find("hangUpOn")->isVisible());
}

TEST_F(MainScreenTest, HeldKeysSteerAcrossMapChangesAndReconnects)
{
    const Point start = hero().getPosition();
    client.key({Key::left, true});
    client.key({Key::up, true});
    // Angles run anticlockwise from the right, so left and up together give 135 degrees. Positions
    // in the scene grow downwards, which is why going up makes y smaller.
    EXPECT_DOUBLE_EQ(globalData.touchWalkValue, std::numbers::pi * 3 / 4);
    world.frames(20);
    EXPECT_LT(hero().getPosition().x, start.x);
    EXPECT_LT(hero().getPosition().y, start.y);

    client.key({Key::left, false});
    ASSERT_TRUE(world.travel(FIELD));
    EXPECT_DOUBLE_EQ(globalData.touchWalkValue, std::numbers::pi / 2);
    reconnect();
    EXPECT_DOUBLE_EQ(globalData.touchWalkValue, std::numbers::pi / 2);

    // Up is still held, and opposite keys cancel each other out, so this counts as no direction.
    client.key({Key::down, true});
    EXPECT_EQ(globalData.touchWalkValue, TOUCH_WALK_RELEASED);
}

TEST_F(MainScreenTest, TheRelivePanelStaysUntilTheHeroLives)
{
    setHeroState(ServerState::DEAD);
    client.press(Key::escape);
    client.tap({20, 300});
    layers().showNpcPanel(ELDER);
    world.frames();

    ASSERT_TRUE(client.find("btnRelive"));
    // The tap merely sends the request; the panel goes when the server reports the hero alive.
    client.tap(*client.find("btnRelive"));
    EXPECT_EQ(countSent(PLAYER_RELIVE), 1);
    setHeroState(ServerState::COMMON);
    EXPECT_FALSE(client.find("btnRelive"));
}

TEST_F(MainScreenTest, AReconnectLeavesNothingOver)
{
    const auto countNodes = [] { return layers().fixUIContainer.countNodes() + layers().panelContainer.countNodes(); };
    reconnect();
    // Counted after a first reconnect, so that both counts describe a screen that was built in the
    // same way.
    const std::size_t nodes = countNodes();

    push(Reply(SYSTEM_NOTICE).int8(0).int32(0).text("Hear ye #01"));
    layers().showNpcPanel(ELDER);
    setHeroState(ServerState::DEAD);
    reconnect();
    EXPECT_EQ(countNodes(), nodes);
    EXPECT_THAT(textsOf(layers().fixUIContainer), Not(Contains(HasSubstr("Hear ye"))));
    // The rebuilt screen holds one reference to the skill picture; a second would mean that an old
    // screen kept its own.
    EXPECT_EQ(globalManager.sourceCacheManager->getQuoteCount("res/image/skill/4101.png"), 1);
}

TEST_F(MainScreenTest, AnAnswerClosesTheNpcPanelAndATipDoesNot)
{
    NpcTemplateInfo npc;
    // In a link's braces the fourth field is the text to tap. "Mei" shows a tip made from the 2
    // and the 3 further on and leaves the panel open; "Yes" closes it and brings task 1.
    npc.dialogue = "{7$20011$0$Mei$7$2$3$1} {5$3$0$Yes$1}";
    globalData.uiClickContainer->open(makeOwned<NpcPanel>(npc));
    tapText(*popup(), "Mei");
    EXPECT_THAT(quickTip().getTexts(), ElementsAre("Mei of server 2, VIP 3"));

    ASSERT_TRUE(popup());
    tapText(*popup(), "Yes");
    EXPECT_FALSE(popup());
    EXPECT_TRUE(world.runUntil([] { return globalData.taskItemList->getTask(1) != nullptr; }));
}

TEST_F(MainScreenTest, ALongDialogueStaysOnTheScreenAndIsDraggedToItsEnd)
{
    NpcTemplateInfo npc;
    for (int line = 0; line < 40; ++line)
        npc.dialogue += "And so on.\n";
    npc.dialogue += "{5$5$0$Farewell}";
    globalData.uiClickContainer->open(makeOwned<NpcPanel>(npc));
    EXPECT_LT(client.find("npcPanel")->getSize().height, globalData.GAME_HEIGHT);

    client.touch(TouchPhase::began, {600, 100});
    // Far more than the text can scroll, so the drag stops at its end, where the last link can be
    // reached. Releasing the finger must not count as a tap that closes the panel.
    client.touch(TouchPhase::moved, {600, 2000});
    client.touch(TouchPhase::ended, {600, 2000});
    ASSERT_TRUE(popup());
    tapText(*popup(), "Farewell");
    EXPECT_FALSE(popup());
}

TEST_F(MainScreenTest, TheChatStripKeepsTheLastLinesAndTakesTapsOnlyOnLinks)
{
    const auto line = [](std::string_view text) {
        return Reply(CHAT_MESSAGE).int16(99).flag(false).text("").text(text);
    };
    for (const char* text : {"one", "two", "three", "four", "five {2$9$0$link}"})
        push(line(text));
    // This message breaks off after the sender's number, so it must not push out any of the four
    // lines kept. "one" has already made way for "five", whose link is a text of its own.
    push(Reply(CHAT_MESSAGE).int16(1).flag(true).number(7));
    const Node& strip = *client.find("chatStrip");
    EXPECT_THAT(textsOf(strip), UnorderedElementsAre("two", "three", "four", "five ", "link"));

    int groundTaps = 0;
    // Counts the taps that pass through the strip to the map below: none from the link, one from
    // plain text.
    layers().mapContainer.setTouchListener([&](const Touch& touch) { groundTaps += touch.phase == TouchPhase::ended; });
    tapText(strip, "link");
    EXPECT_EQ(log.count("弹窗部署未处理,类型：9"), 1);
    EXPECT_EQ(groundTaps, 0);
    tapText(strip, "four");
    EXPECT_EQ(groundTaps, 1);

    // A complete message with 1000 characters of text fills the strip by itself and drives out the
    // older lines, the link among them.
    push(Reply(CHAT_MESSAGE)
             .int16(3)
             .flag(true)
             .number(7)
             .text("Mei")
             .int16(1)
             .int8(0)
             .int8(1)
             .int8(0)
             .int8(2)
             .text("9:30")
             .text(std::string(1000, 'x')));
    EXPECT_THAT(textsOf(strip), AllOf(IsSupersetOf({"【Deputy】", "Mei", ":9:30"}), Not(Contains("link"))));
}

} // namespace
} // namespace nuvo
