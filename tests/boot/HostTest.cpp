// The host bridge and the handling of its callbacks, in the Android and in the iOS form.
#include "BootTest.h"

#include "boot/BaseSdkHandler.h"
#include "boot/GameConfig.h"
#include "core/EventDispatcher.h"
#include "data/records/GlobalData.h"
#include "data/types/LoginReply.h"
#include "support/Probe.h"
#include "ui/ContainerManager.h"
#include "ui/TipsManager.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Notes each login as its reply's text.
struct LoginListener : Object {
    // Needs a started client, since the dispatcher is taken from globalManager at construction.
    LoginListener()
    {
        globalManager.gameDispatcher->addEventListener<&LoginListener::hear>(GlobalEventType::global_sdkLoginSuccess,
                                                                             this);
    }
    void hear(const LoginReply* reply) { heard.push_back(reply ? reply->record.dump() : "none"); }

    Texts heard;
};

class HostTest : public BootTest, public testing::WithParamInterface<Platform> {
protected:
    void startGame() { ASSERT_TRUE(launch(GetParam(), PellARSdkHandler::SDK_ID).start()); }

    /// Answers the calls that the callback leads to.
    Texts callBack(HostCallback status, std::string vals = {})
    {
        // The record is emptied first, so what is answered stems from this callback and the two
        // frames after it.
        game->host.calls.clear();
        game->host.post(status, std::move(vals));
        game->frames(2);
        return game->host.calls;
    }
};

INSTANTIATE_TEST_SUITE_P(BothForms, HostTest, testing::Values(Platform::Android, Platform::iOS),
                         [](const auto& info) { return info.param == Platform::Android ? "Android" : "iOS"; });

TEST_P(HostTest, TheUpdateWaitsForTheSdkAndStartsOnce)
{
    setup.bigVersion = "2.0.1";
    launch(GetParam(), 7);
    EXPECT_THAT(game->host.calls, ElementsAre("13", "6"));
    EXPECT_EQ(log.count("#bigVersion 2.0.1 2_0_1"), 1);
    EXPECT_EQ(tip(), "正在为您启动游戏");

    // Again in every frame: during the run, after it, and after the handover.
    for (int frame = 0; frame < 30; ++frame) {
        game->host.post(HostCallback::initComplete_call);
        game->frames();
    }
    EXPECT_THAT(http.takePaths(), ElementsAre("/urlconfig/url.txt"));
    EXPECT_EQ(log.count("#GameScene:enterGame"), 1);
    EXPECT_GT(log.count("#host callback 107"), 0);
    EXPECT_EQ(globalData.bigVersion, "2.0.1");
    // The comparison's result serves as a count: 1 on Android, 0 on iOS.
    EXPECT_EQ(std::ranges::count(game->host.calls, "33#@$1800000"), GetParam() == Platform::Android);
}

TEST_P(HostTest, ABigVersionWithAPathSeparatorIsNoAnswer)
{
    // Each answer is paired with the first log line it must lead to. Those with a slash or a
    // backslash are logged as 0.1 already; the empty one is logged as it came, yet the stored
    // version is 0.1 as well.
    const std::pair<std::string, std::string_view> cases[] = {
        {"../../etc", "#bigVersion 0.1 0_1"}, {"1\\2", "#bigVersion 0.1 0_1"}, {"", "#bigVersion  "}};
    for (const auto& [answer, line] : cases) {
        log.lines.clear();
        setup.bigVersion = answer;
        startGame();
        EXPECT_EQ(log.lines.front(), line);
        EXPECT_EQ(globalData.bigVersion, "0.1");
    }
}

TEST_P(HostTest, ABuildWithoutAnSdkDropsTheBridge)
{
    for (const int sdkId : {0, SDK_ID_WITHOUT_HOST}) {
        ASSERT_TRUE(launch(GetParam(), sdkId).start());
        EXPECT_FALSE(globalManager.nuvoPlatformSDK->callHost(HostCall::getBigVersion));
        // The record holds one call from the launch; the getBigVersion above was refused before it
        // reached the host.
        EXPECT_THAT(game->host.calls, ElementsAre("13"));
        EXPECT_EQ(http.takePaths().size(), sdkId == 0 ? 0u : 1u);
    }
}

TEST_P(HostTest, CallsAreJoinedAndTheAccessTokenIsNotPrinted)
{
    startGame();
    BaseInterface& host = *globalManager.nuvoPlatformSDK;
    host.callHost(HostCall::sendData, "levelChange", "哪吒", 12);
    // The call's number comes first, then the arguments as text, with #@$ between them.
    EXPECT_EQ(game->host.calls.back(), "7#@$levelChange#@$哪吒#@$12");
    EXPECT_EQ(log.count("哪吒"), 1);

    host.callHost(HostCall::sendData, "setAccessToken", "secret");
    EXPECT_EQ(game->host.calls.back(), "7#@$setAccessToken#@$secret");
    // The host got the token in full, so it is the log line alone that leaves it out.
    EXPECT_EQ(log.count("secret"), 0);

    game->host.answers["12"] = std::nullopt;
    EXPECT_FALSE(host.callHost(HostCall::hasUserCenter));
}

TEST_P(HostTest, AnswersBackKeyDialogPaymentAndSmallCallbacks)
{
    startGame();
    EXPECT_THAT(callBack(HostCallback::startLeaving_call), ElementsAre("9"));
    // Written while the game runs: the file is looked for at each callback, and its presence turns
    // the call 9 into a dialog.
    resources.write("islogout", "");
    EXPECT_THAT(callBack(HostCallback::startLeaving_call), ElementsAre("8#@$您确定要退出游戏吗？#@$exit"));
    EXPECT_THAT(callBack(HostCallback::dialogOk_call), IsEmpty());
    // The tag `exit` went out with the dialog and has to come back; the untagged answer above did
    // nothing.
    EXPECT_THAT(callBack(HostCallback::dialogOk_call, "exit"), ElementsAre("10"));

    globalManager.nuvoPlatformSDK->callHost(HostCall::showPayPage, 1, "bill");
    EXPECT_THAT(callBack(HostCallback::sdkPaySuccess), ElementsAre("7#@$paySuccess#@$5#@$1#@$bill"));

    // The empty field between the separators is skipped, so `value` is what is stored; the second
    // callback has no value and changes nothing.
    callBack(HostCallback::saveKeyValue_call, "key#@$#@$value");
    callBack(HostCallback::saveKeyValue_call, "key");
    EXPECT_EQ(game->client.getKeyValueStore().get("key"), "value");

    callBack(HostCallback::inviteFacebook_call, "200#4711");
    EXPECT_EQ(log.count("code 200, user 4711"), 1);
    EXPECT_THAT(callBack(HostCallback{999}), IsEmpty());

    // The value is written off the frame, and it is on the device once the client has ended.
    game.reset();
    EXPECT_EQ(KeyValueStore(writable.file(Client::STORE_FILE)).get("key"), "value");
}

TEST_P(HostTest, LogsInAtTheServiceWithoutPrintingQueryOrReply)
{
    startGame();
    const LoginListener logins;
    // Drops the requests of the launch, so that the list below holds the login's alone.
    http.takeTargets();
    // Answers are given in order: a good reply to the first login, status 500 to the second.
    http.serve("/game/login_qq.php", {{R"({"rs":1,"sign":"secret"})"}, {"", HttpAnswer::Fault::none, 500}});

    EXPECT_THAT(callBack(HostCallback::sdkLoginSuccess, "qq#@$uid=7&token=secret"), ElementsAre("4#@$5", "4#@$4"));
    // The dot stands for the question mark, which a regular expression would take as an operator;
    // the digits are appended to the query by the client.
    EXPECT_THAT(http.takeTargets(), ElementsAre(testing::MatchesRegex("/game/login_qq.php.uid=7&token=secret&[0-9]+")));
    EXPECT_EQ(globalManager.sdkHandler->getLoginPrefix(), "qq");
    EXPECT_EQ(globalManager.sdkHandler->getLoginParams().at("uid"), "7");
    callBack(HostCallback::sdkLoginSuccess, "qq#@$token=secret");
    // Percent-decoding gives JSON in which `\/` is a plain slash, while `%zz`, not being
    // hexadecimal, stays as it is. Its rs of 3 fills the tip `refused: 3`.
    callBack(HostCallback::cpLogin_call, "%7B%22rs%22:3,%22secret%22:%22a%5C/b%23%zz%22%7d");

    EXPECT_THAT(logins.heard, ElementsAre(R"({"rs":1,"sign":"secret"})", "none", R"({"rs":3,"secret":"a/b#%zz"})"));
    EXPECT_THAT(globalManager.tipsManager->quickTip.getTexts(), ElementsAre("no reply", "refused: 3"));
    EXPECT_EQ(log.count("secret"), 0);
}

TEST_P(HostTest, ALogoutClearsTheDataAndSignsInAgainWithoutAnAlert)
{
    startGame();
    // Drops the first sign-in, so that the one counted below is new.
    game->server.takeRequests();
    const LoginListener logins;
    const Probe cleared(*globalManager.gameDispatcher, GlobalEventType::global_clearAllData);
    callBack(HostCallback::logout);

    EXPECT_THAT(logins.heard, ElementsAre("none"));
    EXPECT_EQ(cleared.calls, 1);
    EXPECT_EQ(game->server.takeRequests(MessageType::ACCOUNT_LOGIN).size(), 1u);
    EXPECT_FALSE(globalManager.containerManager->isLostConnectionAlertShown());
}

TEST(HostBridgeTest, TakesAStatusAsNumberOrTextAndIgnoresWhatIsMalformed)
{
    struct RawHost : Host {
        std::optional<std::string> callAndroid(std::string_view, std::string_view,
                                               const std::vector<AndroidArgument>& arguments) override
        {
            // Keeps the callback that the bridge hands over, so that the test can call it directly
            // with raw JSON.
            if (!arguments.empty())
                callback = std::get<AndroidCallback>(arguments.front());
            return "no number";
        }
        std::optional<IosRecord> callIos(std::string_view, std::string_view, const IosRecord&) override { return {}; }
        void pump() override {}

        AndroidCallback callback;
    } host;
    const LogCapture log;
    const auto bridge = HostBridge::create(&host, Platform::Android);
    EXPECT_FALSE(bridge->getSDKID());

    Texts heard;
    bridge->setCallbackF([&](int status, std::string_view vals) { heard.push_back(concat(status, vals)); });
    for (const char* json : {R"({"status":107})", R"({"status":"105","vals":"x"})", "", "[1]", R"({"status":1e99})"})
        host.callback(json);
    EXPECT_THAT(heard, ElementsAre("107", "105x"));
    // One line for each of the three inputs that were refused: the empty text, the array and the
    // status that no int can hold.
    EXPECT_EQ(log.lines.size(), 3u);
}

} // namespace
} // namespace nuvo
