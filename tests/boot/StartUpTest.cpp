/*
 * Drives a whole client from launch to sign-in and beyond, frame by frame and against a test
 * server and clock. A test prepares resources and settings first, as launch() builds a new client
 * from them; it then steps frames itself, or calls start() to be taken as far as the sign-in.
 * Results are read from the tip, the running scene, the log and the server's record. Taking
 * requests empties that record, so each count covers the time since the one before.
 */
#include "BootTest.h"

#include "boot/GameConfig.h"
#include "boot/GameScene.h"
#include "boot/UpdateView.h"
#include "core/EventDispatcher.h"
#include "core/TickManager.h"
#include "data/records/GlobalData.h"
#include "engine/Sprite.h"
#include "support/Pictures.h"
#include "support/Probe.h"
#include "support/Wire.h"
#include "ui/ContainerManager.h"

namespace nuvo {
namespace {

using StartUpTest = BootTest;

TEST_F(StartUpTest, ShowsEachSplashThatThereIsForFourSeconds)
{
    setup.settings.showSplashes = true;
    launch();
    EXPECT_EQ(tip(), "正在为您启动游戏") << "without splash images";

    int seconds = 0;
    for (const char* splash : {"flash1.png", "flash.png"}) {
        writePng(resources, splash);
        // The splash written in the round before is still there, so the second round shows two: 4
        // s, then 8 s.
        seconds += 4;
        launch().frames(30);
        const Node& sprite = *game->engine().director.getRunningScene()->getChildren().at(0);
        EXPECT_NEAR(sprite.getOpacity(), 128, 2);
        EXPECT_EQ(sprite.getPosition(), (Point{480, 320}));

        // With the 30 frames before, this is one frame short of the end: 239 of 240, then 479 of
        // 480.
        game->frames(seconds * 60 - 31);
        EXPECT_EQ(tip(), "");
        game->frames(4);
        EXPECT_EQ(tip(), "正在为您启动游戏");
    }
}

TEST_F(StartUpTest, HandsOverOnTheEleventhFrameAndSignsInOnce)
{
    launch().frames(10);
    EXPECT_FALSE(isHandedOver());
    game->frames();
    EXPECT_TRUE(isHandedOver());
    EXPECT_EQ(tip(), "");
    EXPECT_EQ(globalData.bigVersion, "0.1");

    game->frames(4);
    EXPECT_EQ(game->server.takeRequests(MessageType::ACCOUNT_LOGIN).size(), 1u);
    game->frames(100);
    EXPECT_EQ(game->server.connectCount, 1);
    EXPECT_TRUE(game->host.calls.empty());
    EXPECT_TRUE(http.takePaths().empty());
}

TEST_F(StartUpTest, TheTimeLimitNeverEndsTheGame)
{
    ASSERT_TRUE(launch().start());
    // Milliseconds: half an hour. The clock then jumps by twice that in one step.
    EXPECT_EQ(game->client.getSocket().getTimeLimit(), 1800000);
    game->clock.advance(2 * 1800000);
    game->frames();
    EXPECT_EQ(globalManager.tickManager->currentTime, game->clock.now());
    EXPECT_FALSE(game->client.isExitRequested());
}

TEST_F(StartUpTest, TheAlertsButtonTriesAgainAfterAFailureAndAfterALoss)
{
    // The alert and its button come from this layout file, which the least resources lack.
    resources.write("res/GameUI/ui.data", readFile(NUVO_WORLD_DIR "/res/GameUI/ui.data"));
    launch().server.reachable = false;
    game->frames(30);
    const Probe cleared(*globalManager.gameDispatcher, GlobalEventType::global_clearAllData);
    const auto pressAlert = [&] {
        ASSERT_TRUE(globalManager.containerManager->isLostConnectionAlertShown());
        game->tap(*game->find("btnOk"));
        game->frames(3);
    };
    // The server is still out of reach, so this attempt fails as well and the alert comes back.
    pressAlert();
    game->server.reachable = true;
    pressAlert();
    EXPECT_EQ(game->server.takeRequests(MessageType::ACCOUNT_LOGIN).size(), 1u);

    game->server.hangUp();
    game->frames();
    pressAlert();
    EXPECT_EQ(game->server.takeRequests(MessageType::ACCOUNT_LOGIN).size(), 1u);
    EXPECT_FALSE(globalManager.containerManager->isLostConnectionAlertShown());
    EXPECT_EQ(cleared.calls, 3);
}

TEST_F(StartUpTest, ASignInWithoutAnAnswerIsALostConnectionAtItsDeadline)
{
    resources.write("res/GameUI/ui.data", readFile(NUVO_WORLD_DIR "/res/GameUI/ui.data"));
    setup.settings.signInDeadline = 2;
    ASSERT_TRUE(launch().start());
    const auto signIns = [&] { return game->server.takeRequests(MessageType::ACCOUNT_LOGIN).size(); };
    EXPECT_EQ(signIns(), 1u);

    // 1900 ms and a frame of about 17 stay under the 2 s; another 100 and a frame pass them.
    game->clock.advance(1900);
    game->frames();
    EXPECT_FALSE(globalManager.containerManager->isLostConnectionAlertShown());
    game->clock.advance(100);
    game->frames();
    EXPECT_TRUE(globalManager.containerManager->isLostConnectionAlertShown());
    EXPECT_FALSE(game->server.isOpen());
    EXPECT_EQ(log.count("did not answer the sign-in within 2 s"), 1);

    // An answer in time is kept to, however long the game then runs.
    game->tap(*game->find("btnOk"));
    game->frames(3);
    EXPECT_EQ(signIns(), 1u);
    EXPECT_EQ(game->server.connectCount, 2);
    // The second sign-in is answered 1.9 s in. Were its deadline still running afterwards, the
    // minute that follows would raise the alert.
    game->clock.advance(1900);
    Wire player;
    player.number(1'000'000).number(7).add(wire::Figure{}.write()).i32(100).i32(100).i8(0).i8(0).i8(0).i8(0);
    game->server.pushBytes(player.frame(static_cast<int>(MessageType::ACCOUNT_LOGIN)));
    game->frames();
    game->clock.advance(60000);
    game->frames();
    EXPECT_FALSE(globalManager.containerManager->isLostConnectionAlertShown());
    EXPECT_TRUE(game->server.isOpen());
    EXPECT_EQ(log.count("sign-in"), 1);
}

TEST_F(StartUpTest, ABrokenConfigurationPackageStopsTheGameWithItsError)
{
    // The length is given because the data has zero bytes, at which a plain literal would end.
    resources.write("res/data/nuvosy.txt", std::string("\0\0\0\1\0\0\0\1\0\0\0\5\0\0\0\1x", 17));
    launch().frames(60);
    const Label* error = game->find<Label>("startError");
    ASSERT_TRUE(error);
    EXPECT_EQ(log.count(split(error->getString(), "\n").at(1)), 1);

    // A stopped start must not connect, even when asked to.
    globalManager.gameDispatcher->dispatchEvent(GlobalEventType::global_reconnect);
    EXPECT_EQ(game->server.connectCount, 0);
}

TEST_F(StartUpTest, CanBeRestartedOrEndedAtAnyFrame)
{
    // Each frame count is tried twice: with a restart inside the running client, and with the
    // client's end when the next launch() replaces it.
    for (int frame = 0; frame < 20; ++frame) {
        launch(Platform::Android, 5).frames(frame);
        game->client.gameRestart();
        EXPECT_FALSE(isHandedOver());
        ASSERT_TRUE(game->start());
        launch().frames(frame);
    }
}

TEST_F(StartUpTest, TheChannelDecidesResourceSetAndDevelopmentServers)
{
    const std::tuple<Platform, int, std::string_view, std::size_t> cases[] = {
        {Platform::Android, 1000, "default", 0},
        {Platform::iOS, 1001, "1001", 0},
        {Platform::Android, SDK_ID_WITHOUT_HOST, "default", 4},
        {Platform::Windows, 1001, "default", 4},
    };
    // The resource set and the servers are settled apart: 1001 has a set of its own on iOS but not
    // on Windows, while the four servers appear on Windows and for the id without a host.
    for (const auto& [platform, sdkId, sources, areas] : cases) {
        ASSERT_TRUE(launch(platform, sdkId).start());
        const GameConfig& config = dynamic_cast<GameScene&>(*game->engine().director.getRunningScene()).getConfig();
        EXPECT_EQ(globalData.sources, sources);
        EXPECT_EQ(config.asl.size(), areas);
        EXPECT_EQ(config.payUrl, http.url("/game/api/pay_"));
    }
}

TEST_F(StartUpTest, TheViewKeepsItsBarAndLiftsItsTipOnATallScreen)
{
    setup.settings.winSize = {1000, 720};
    LoadingBar& bar = *launch().find<LoadingBar>("loadingBar");
    EXPECT_EQ(bar.getPosition(), (Point{500, 67}));
    EXPECT_EQ(game->find("tipLabel")->getPosition(), (Point{500, 163}));

    auto& view = dynamic_cast<UpdateView&>(*bar.getParent());
    view.setProgress(80);
    // 80 + 30 stops at 100.
    view.addProgress(30);
    EXPECT_EQ(bar.getPercent(), 100);
    view.hideProgress();
    // Hiding takes two of the five children away, and showing twice brings them back once.
    EXPECT_EQ(view.getChildrenCount(), 3u);
    view.showProgress();
    view.showProgress();
    EXPECT_EQ(view.getChildrenCount(), 5u);
}

} // namespace
} // namespace nuvo
