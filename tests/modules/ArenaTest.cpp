/*
 * Plays the arena movie frame by frame in a running game and checks that it gives the world back
 * however it ends. A fight result, handed over directly or pushed as a server reply, starts a
 * countdown, then exchanges of blows, then a pop-up. Two fighters join the scene's player list for
 * that time, while the hero and the main screen are hidden. The reference count of the background
 * picture shows whether a movie gave back what it took.
 */
#include "boot/BaseSdkHandler.h"
#include "core/SourceCacheManager.h"
#include "engine/Sprite.h"
#include "modules/PlayFixture.h"
#include "scene/actions/shows/ArenaFightBehavior.h"
#include "scene/objects/views/ScenePlayer.h"

namespace nuvo {
namespace {

using namespace testing;

constexpr ObjectId SELF = -111;
constexpr ObjectId ENEMY = -222;
// In frames: the numbers 3, 2 and 1 stand for 60 each, so "3" is still shown after 59 frames and
// "2" after 60.
constexpr int COUNTDOWN = 180;
const std::string BACKGROUND = "res/GameUI/outPic/arena_fightBg.png";

class ArenaTest : public PlayFixture {
protected:
    /// The movie's first tick is that of the next frame.
    static void fight(ArenaSign sign = ArenaSign::won, int rank = 1)
    {
        globalData.arena1Info->fightReturn({sign, rank, 30, 50});
    }
    static ScenePlayerInfo* fighter(ObjectId id) { return scene().sceneInfo->scenePlayerList.getPlayer(id); }
    static bool isPlaying() { return scene().arenaFightBehavior->isPlaying(); }
    static int backgroundQuotes() { return globalManager.sourceCacheManager->getQuoteCount(BACKGROUND); }

    void expectTheWorldBack()
    {
        EXPECT_FALSE(isPlaying());
        EXPECT_TRUE(scene().isPlayerDrawn(hero().getObjId()));
        EXPECT_TRUE(client.find("selfHead"));
        EXPECT_FALSE(fighter(SELF) || fighter(ENEMY) || client.find("FightUI") || client.find("countDown"));
        EXPECT_EQ(layers().mapMiddleContainer.getChildrenCount(), 0);
        EXPECT_EQ(backgroundQuotes(), 0);
    }
};

TEST_F(ArenaTest, AWonFightPlaysFromTheCountdownToThePopUp)
{
    // Read before the movie starts, because the fighters' expected places are worked out from this
    // camera position.
    const Point camera = layers().mapContainer.getPosition();
    fight();
    const auto& countDown = *client.find<BMFontLabel>("countDown");
    world.frames(59);
    EXPECT_EQ(countDown.getString(), "3");
    world.frames();
    EXPECT_EQ(countDown.getString(), "2");
    EXPECT_EQ(countDown.getScaleX(), 4);
    EXPECT_FALSE(scene().isPlayerDrawn(hero().getObjId()) || client.find("selfHead"));

    world.frames(COUNTDOWN - 60);
    EXPECT_TRUE(scene().isPlayerDrawn(SELF) && scene().isPlayerDrawn(ENEMY));
    EXPECT_EQ(fighter(SELF)->getPosition(), (Point{380 - camera.x, 395 + camera.y}));
    EXPECT_EQ(fighter(ENEMY)->getPosition(), (Point{580 - camera.x, 395 + camera.y}));
    EXPECT_EQ(fighter(SELF)->getCurrentHp(), 1000);
    EXPECT_EQ(fighter(ENEMY)->getCurrentHp(), 700);

    world.frames(50);
    const double hp = fighter(ENEMY)->getCurrentHp();
    EXPECT_THAT(700 - hp, AllOf(Ge(101), Le(120)));
    // The enemy starts with 700, so hp / 700 * 100 is hp / 7: after a blow of 110, 590 / 7 gives
    // 84.
    EXPECT_EQ(client.find("headView2")->findChild<LoadingBar>("hpBar")->getPercent(), std::floor(hp / 7));

    // The first 50 ticks have already run. Exchanges come on ticks 1, 51, 101 and so on, and a
    // blow takes 101 to 120, so 700 lasts for six or seven. The sixth falls on tick 251 and the
    // seventh on 301, and the pop-up follows one tick later.
    int ticks = 50;
    for (; !popup() && ticks < 1000; ++ticks)
        world.frames();
    // The tick after the sixth or the seventh exchange.
    ASSERT_THAT(ticks, AnyOf(252, 302));
    expectTheWorldBack();
    EXPECT_TRUE(client.find("won")->isVisible());
    EXPECT_THAT(textsOf(*popup()), IsSupersetOf({"1", "30", "50", "OK (5)"}));

    world.frames(299);
    EXPECT_TRUE(popup());
    world.frames();
    EXPECT_FALSE(popup());
    EXPECT_EQ(countSent(MessageType::ARENA_RANK), 1);
}

TEST_F(ArenaTest, AChangedRankingPlaysAsALossThatCanBeSkippedFromLevel50)
{
    for (const int level : {49, 50}) {
        globalData.selfPlayerInfo->setLevel(level);
        push(Reply(MessageType::ARENA_FIGHT).int8(1).int8(2).int32(1).int32(0).int32(0));
        EXPECT_EQ(fighter(SELF)->getTotalHp(), 700);
        // At level 49 the tap changes nothing and the movie runs on, so the second round also
        // starts a new movie over a running one.
        client.tap(*client.find("btnSkip"));
        world.frames();
        ASSERT_EQ(popup() != nullptr, level == 50);
    }
    EXPECT_TRUE(client.find("lost")->isVisible());
    expectTheWorldBack();
}

TEST_F(ArenaTest, TheMovieStopsTheHeroAndItsKeys)
{
    client.key({Key::right, true});
    world.frames(10);
    fight();
    const Point stop = hero().getPosition();
    client.press(Key::space);
    world.frames(60);
    EXPECT_EQ(hero().getPosition(), stop);
    EXPECT_FALSE(hero().stateInfo.getAfk());
}

TEST_F(ArenaTest, AnUnknownRankShowsThePopUpAtOnceAndGivesBackNoReference)
{
    // The test holds a reference of its own. No movie started, so stop() has none to return, and
    // one dropped in error would bring the count to 0.
    const SourceQuote other = globalManager.sourceCacheManager->addQuote(BACKGROUND, false, {});
    fight(ArenaSign::won, 999);
    EXPECT_TRUE(popup());
    scene().arenaFightBehavior->stop();
    EXPECT_EQ(backgroundQuotes(), 1);
}

TEST_F(ArenaTest, ALaterMovieReplacesAnEarlierOneAndOutlastsItsPopUp)
{
    fight(ArenaSign::won, 999);
    const Weak<Node> earlierPopup = popup();
    fight();
    world.frames(COUNTDOWN + 20);
    fight(ArenaSign::lost);
    EXPECT_EQ(backgroundQuotes(), 1);

    // By now 380 frames have passed since the first pop-up, which closes after 300; its closing
    // must not stop the movie. The 700 proves that the lost fight is playing, since the won one
    // gave the hero's side 1000.
    world.frames(COUNTDOWN);
    EXPECT_FALSE(earlierPopup);
    ASSERT_TRUE(isPlaying());
    EXPECT_EQ(fighter(SELF)->getCurrentHp(), 700);
}

TEST_F(ArenaTest, AMapChangeAReconnectOrALogoutEndsTheMovieWithoutAPopUp)
{
    const Action interruptions[] = {[&] { world.travel(FIELD); }, [&] { reconnect(); },
                                    [&] {
                                        globalManager.sdkHandler->handler(HostCallback::logout, {});
                                        ASSERT_TRUE(world.arrive());
                                    }};
    for (const Action& interrupt : interruptions) {
        // Frame 5 falls into the countdown, and frame 235 into the fight after its second
        // exchange.
        for (const int ticks : {5, COUNTDOWN + 55}) {
            fight();
            world.frames(ticks);
            interrupt();
            expectTheWorldBack();
            EXPECT_FALSE(popup());
        }
    }
    // And so does the end of the game.
    fight();
    world.frames(COUNTDOWN + 5);
}

TEST_F(ArenaTest, AFighterThatTheServerRemovesEndsTheFight)
{
    fight();
    world.frames(30);
    push(Reply(MessageType::MAP_USER_REMOVE).int16(1).number(ENEMY));
    // This ends at frame 210, before the earliest regular end at 252, so the pop-up can only come
    // from the removal.
    world.frames(COUNTDOWN);
    EXPECT_TRUE(popup());
    expectTheWorldBack();
}

} // namespace
} // namespace nuvo
