/*
 * Drives the interface's widgets through a running client: taps, keys and frames go in, and the
 * tests read back nodes, log lines and a diary. Event listeners, callbacks and touches that reach
 * the map all write to that one diary, so a single comparison covers what happened and in which
 * order. The fixture starts the client before it reaches for layers and dispatcher, and empties
 * the log afterwards, so that checks on it see only what the test caused.
 */
#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"
#include "data/records/GlobalData.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestClient.h"
#include "ui/Alert.h"
#include "ui/BaseGrid.h"
#include "ui/BasePanel.h"
#include "ui/ChatVipIcon.h"
#include "ui/ContainerManager.h"
#include "ui/PropController.h"
#include "ui/TipsManager.h"
#include "util/CCCreator.h"

#include <gmock/gmock.h>

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what is heard, in order.
struct Diary : Object {
    void progress(ProgressKind kind) { entries.push_back(concat("progress", kind)); }
    void clear() { entries.emplace_back("clear"); }
    void reconnect() { entries.emplace_back("reconnect"); }
    Action writer(const std::string& entry)
    {
        // The entry is copied into the action, but the diary is held by pointer and must outlive
        // it.
        return [this, entry] { entries.push_back(entry); };
    }
    // Empties the diary, so that each check sees only what came after the last one.
    std::vector<std::string> take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};

class WidgetTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The widgets need no tables.
        writable.write("res/data/nuvosy.txt", std::string(4, '\0'));
        ASSERT_TRUE(game.start());
        game.frames(2);
        layers = globalManager.containerManager;
        layers->hideSourceLoadPanel();
        layers->mapContainer.setTouchListener([this](const Touch& touch) {
            if (touch.phase == TouchPhase::ended)
                diary.entries.emplace_back("map");
        });
        GameDispatcher& bus = *globalManager.gameDispatcher;
        bus.addEventListener<&Diary::progress>(GlobalEventType::progress_complete, &diary);
        bus.addEventListener<&Diary::clear>(GlobalEventType::global_clearAllData, &diary);
        bus.addEventListener<&Diary::reconnect>(GlobalEventType::global_reconnect, &diary);
        log.lines.clear();
    }

    double barPercent() { return layers->tipContainer.findChild<LoadingBar>("bar")->getPercent(); }

    // The order matters: the client is built from the folder's path, and being declared later it
    // ends before the log, the diary that its listeners point to, and the folder.
    LogCapture log;
    Diary diary;
    TempFolder writable;
    TestClient game{{.resources = NUVO_WORLD_DIR, .writable = writable.path()}};
    ContainerManager* layers = nullptr;
};

TEST_F(WidgetTest, TheProgressBarAnnouncesTheKindItWasLastStartedWith)
{
    layers->showProgressBar(1000, ProgressKind::gathering, "采集");
    // A frame is a sixtieth of a second, so 30 of them are half of the 1000 milliseconds.
    game.frames(30);
    EXPECT_NEAR(barPercent(), 50, 2);

    layers->showProgressBar(1000, ProgressKind::chanting, "吟唱");
    // The bar has been started anew for chanting, so hiding it under the old kind does nothing. It
    // is still there after 58 frames and gone after 62, and the replaced gathering is not
    // announced.
    layers->hideProgressBar(ProgressKind::gathering);
    game.frames(58);
    EXPECT_TRUE(layers->isProgressBarShown());
    game.frames(4);
    EXPECT_FALSE(layers->isProgressBarShown());
    EXPECT_THAT(diary.take(), ElementsAre("progress2"));

    layers->showProgressBar(100, ProgressKind::gathering, "");
    layers->hideProgressBar(ProgressKind::gathering);
    // Well past the 6 frames that the bar would have lasted: a hidden bar announces nothing.
    game.frames(30);
    EXPECT_THAT(diary.take(), IsEmpty());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(WidgetTest, TheLoadingVeilKeepsTouchesFromTheMap)
{
    layers->showSourceLoadPanel(10);
    layers->addSourceProgress(5);
    EXPECT_EQ(barPercent(), 15);
    // 15 + 116 would be 131, and the bar stops at 100.
    layers->addSourceProgress(116);
    EXPECT_EQ(barPercent(), 100);
    game.tap({5, 5});
    EXPECT_THAT(diary.take(), IsEmpty());

    layers->hideSourceLoadPanel();
    // The same tap as under the veil now reaches the map, which proves that it was the veil that
    // held it back.
    game.tap({5, 5});
    EXPECT_THAT(diary.take(), ElementsAre("map"));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(WidgetTest, ALostConnectionShowsOneAlertAboveTheVeil)
{
    layers->setSocketCheck(true);
    game.frames(2);
    EXPECT_FALSE(layers->isLostConnectionAlertShown());

    game.server.hangUp();
    game.frames(5);
    layers->showLostConnectionAlert();
    // Counted before the veil is shown, since the veil's bar is in this container too. The direct
    // call above must not have added a second alert.
    EXPECT_EQ(layers->tipContainer.getChildrenCount(), 1U);
    layers->showSourceLoadPanel(0);

    // The veil came up after the alert, yet the button can still be tapped. The data has to be
    // cleared before the reconnect is asked for.
    game.tap(*game.find("btnOk"));
    EXPECT_THAT(diary.take(), ElementsAre("clear", "reconnect"));
    EXPECT_FALSE(layers->isLostConnectionAlertShown());
    EXPECT_THAT(game.audio.effects, ElementsAre("res/music/Sound1001.mp3"));
}

TEST_F(WidgetTest, AnAlertIsModalUntilItIsConfirmed)
{
    const Weak<Alert> alert = Alert::show("知道了吗？", diary.writer("confirmed"));
    // A tap beside the alert neither closes it, as the next line still uses it, nor reaches the
    // map, as the diary holds only the confirmation.
    game.tap({5, 5});
    game.tap(*alert->findChild("btnOk"));
    EXPECT_FALSE(alert);
    EXPECT_THAT(diary.take(), ElementsAre("confirmed"));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(WidgetTest, OnePopUpIsOpenUntilItIsDismissed)
{
    UIClickContainer& host = *globalData.uiClickContainer;
    // A tap outside, the Escape key, a change of scene, and another panel opened in its place.
    const Action dismissals[]{
        [&] {
            game.tap({5, 5});
        },
        [&] { game.press(Key::escape); },
        [&] { layers->changeScene(); },
        [&] { host.open(makeOwned<BasePanel>("alert")); },
    };
    for (const Action& dismiss : dismissals) {
        const Weak<BasePanel> panel = host.open(makeOwned<BasePanel>("alert"));
        // A tap in the middle lands on the panel and must leave it open, unlike the one in the
        // corner.
        game.tap({480, 320});
        ASSERT_TRUE(panel);
        dismiss();
        EXPECT_FALSE(panel);
    }
    EXPECT_THAT(diary.take(), IsEmpty());
}

TEST_F(WidgetTest, TheUiLayersComeBackAtTheirDepths)
{
    const Node& root = *layers->mapContainer.getParent();
    // A copy of the list, so it keeps the old order while the layers are taken out and put back.
    // Showing them twice must not add them twice.
    const auto before = root.getChildren();
    layers->updateNpcTalkVisible(false);
    EXPECT_EQ(root.getChildrenCount(), before.size() - 2);
    layers->updateNpcTalkVisible(true);
    layers->updateNpcTalkVisible(true);
    EXPECT_EQ(root.getChildren(), before);
}

TEST_F(WidgetTest, AtMostThreeQuickTipsShowAndTheyEndByThemselves)
{
    QuickTip& tips = globalManager.tipsManager->quickTip;
    // The empty text takes up no place, and the fourth real one is dropped while three are
    // showing.
    for (const char* text : {"一", "", "二", "三", "四"})
        tips.show(text);
    EXPECT_THAT(tips.getTexts(), ElementsAre("一", "二", "三"));

    // Long enough for the three to end, so the count of 0 below also shows that the switched-off
    // tip was not added.
    game.frames(120);
    globalData.isShowQuickTip = false;
    tips.show("五");
    EXPECT_EQ(layers->tipContainer.getChildrenCount(), 0U);
    globalData.isShowQuickTip = true;
    tips.show("六");
    EXPECT_THAT(tips.getTexts(), ElementsAre("六"));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(WidgetTest, AGridHoldsAClickBackOnlyWhenItAnswersDoubleClicks)
{
    BaseGrid& grid = layers->panelContainer.addChild(makeOwned<BaseGrid>(Size{60, 60}));
    grid.itemTip = "灵芝";
    // Without a click handler the tap shows the grid's tip at once.
    game.tap(grid);
    EXPECT_THAT(globalManager.tipsManager->quickTip.getTexts(), ElementsAre("灵芝"));

    grid.clickHandler = diary.writer("single");
    grid.doubleClickHandler = diary.writer("double");
    // The second tap comes 12 frames after the first and makes a double click. The third has 20
    // frames to itself and becomes a single one. The fourth is still held back when the grid is
    // disposed, and is dropped with it.
    for (const int pause : {12, 20, 20, 0}) {
        game.tap(grid);
        game.frames(pause);
    }
    grid.dispose();
    game.frames(20);
    EXPECT_THAT(diary.take(), ElementsAre("double", "single"));
}

TEST_F(WidgetTest, TweensRunOneAfterTheOtherToTheTick)
{
    Node node;
    auto controller = makeOwned<PropController>();
    controller->setInfo({{.target = node, .kind = PropKind::x, .end = -191, .speed = -2},
                         {.kind = PropKind::wait, .tickCount = 60},
                         {.target = node, .kind = PropKind::opacity, .end = 100, .speed = 10, .acceleration = 10}});
    // The callback destroys the controller from within its own last step, and the null check at
    // the end shows that it ran.
    controller->setCallBack([&] { controller.reset(); });
    controller->pStart();

    // 94 steps of -2 give -188. The next would reach -190, less than a step from the end, so that
    // tick goes straight to -191.
    game.frames(94);
    EXPECT_EQ(node.getPosition().x, -188);
    game.frames(1);
    EXPECT_EQ(node.getPosition().x, -191);
    // The wait is given 61 frames. The opacity then gains 10, 20 and 30, as its speed grows by 10
    // a tick, and a last 40 brings it to 100.
    game.frames(61 + 3);
    EXPECT_EQ(node.getOpacity(), 60);
    game.frames(1);
    EXPECT_EQ(node.getOpacity(), 100);
    EXPECT_EQ(controller, nullptr);
}

TEST_F(WidgetTest, TheVipBadgeFindsItsPictures)
{
    EXPECT_EQ(layers->tipContainer.addChild(makeOwned<ChatVipIcon>(12)).selfWidth, 50);
    // The draws can be counted only once a frame has been rendered.
    game.frames();
    EXPECT_EQ(game.renderer.draws, 3);
}

TEST_F(WidgetTest, ALayoutThatLacksAChildDoesNotStopTheGame)
{
    const auto widget = globalManager.ccCreator->newJsonWidget("alert");
    // When it finds no such button, `getChild` logs the name and answers with an invisible one, so
    // the caller has a valid reference to work with.
    EXPECT_FALSE(globalManager.ccCreator->getChild<Button>(*widget, "message").isVisible());
    EXPECT_EQ(log.count("message"), 1);
}

} // namespace
} // namespace nuvo
