/*
 * Checks how rich labels turn marked-up text into pieces, lines, sizes and links. The fixture
 * first starts a client, because labels are made through its globals and move with its frames.
 * Most tests then build a label with `make` and compare its pieces, often in the short notation of
 * `describe`. The last ones tap a link or count frames until a face changes or a marquee ends.
 */
#include "core/TriggerManager.h"
#include "data/records/ChatItemInfo.h"
#include "data/records/GameData.h"
#include "data/records/GlobalData.h"
#include "support/LogCapture.h"
#include "support/TestClient.h"
#include "ui/ContainerManager.h"
#include "ui/FaceItem.h"
#include "ui/ScrollLabel.h"
#include "util/CCCreator.h"
#include "util/CommonUtils.h"

#include <gmock/gmock.h>

#include <chrono>

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Texts = std::vector<std::string>;

std::string repeat(std::string_view piece, int count)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

/// Each piece as "text", "text:colour" when that is not the default, "#face", "/" for a break and "<width>" for an
/// icon.
Texts describe(const RichLabel2& label)
{
    Texts pieces;
    for (const auto& item : label.getItems()) {
        const Color color = item->getTextColor().value();
        // The kind is asked before the colour, so breaks, faces and icons are written without one.
        // A face that has no child, and so no picture, shows as "#?".
        if (item->getType() == RichKind::lineBreak)
            pieces.emplace_back("/");
        else if (item->getType() == RichKind::face)
            pieces.push_back((item->getChildrenCount() > 0 ? "#" : "#?") + item->getContent());
        else if (item->getType() == RichKind::link && item->getContent().empty())
            pieces.push_back(concat('<', item->getItemWidth(), '>'));
        else if (color == ColorType::DEFAULT_COLOR)
            pieces.push_back(item->getContent());
        else
            pieces.push_back(concat(item->getContent(), ':', color.r, ',', color.g, ',', color.b));
    }
    return pieces;
}

class RichLabelTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.runUntil([] { return globalManager.ccCreator->getSpriteFrame("1.png") != nullptr; }));
        // Makes the sender with id 1 in the chat test the player's own, who is named in plain
        // coloured text and not by a link.
        globalData.selfPlayerInfo->userId = 1;
    }

    // The default width is ample for the short markup cases, which therefore break only where
    // their text says so.
    static Owned<RichLabel2> make(std::optional<std::string_view> text, double width = 2000)
    {
        return globalManager.ccCreator->newRichLabel2(text, width);
    }

    // Declared before the client, so it exists during the client's start and outlasts its end.
    LogCapture log;
    TestClient game{{}};
};

TEST_F(RichLabelTest, MarkupBecomesPiecesAndNoTextIsShownTwice)
{
    // Some rules behind the table: a colour needs its closing mark, or the opening stays as text.
    // Colours do not nest, so in the sixth case the first "[-]" closes the first colour, and the
    // second opening and the last "[-]" are plain text. A "[-]" inside a braced link closes
    // nothing outside it, as the ninth case shows. Face numbers without a picture, such as 36 and
    // 00, still become face pieces.
    const std::pair<std::string, Texts> cases[] = {
        {"[0xff0000]Hi[-] there", {"Hi:255,0,0", " there"}},
        {"x\ny", {"x", "/", "y"}},
        {"#05#35#36#00#1a#g1#1", {"#05", "#35", "#?36", "#?00", "#?1a", "#g1#1"}},
        {"[0xff0000]never closed", {"[0xff0000]never closed"}},
        {"a[-]b[0xff00]c[0x-f0000]d[-]", {"a[-]b[0xff00]c[0x-f0000]d[-]"}},
        {"[0x000001]a[0x000002]b[-]c[-]", {"a[0x000002]b:0,0,1", "c[-]"}},
        {"[0x000001]a{3$2$0$go$1}b#01\nc[-]d", {"a:0,0,1", "go:0,255,0", "b:0,0,1", "#01", "/", "c:0,0,1", "d"}},
        {"{3$2$0$#01[0x000001]{x}\n[-]$1}", {"#01[0x000001]{x} [-]:0,255,0"}},
        {"[0x000001]a{3$2$0$[-]}", {"[0x000001]a", "[-]:0,255,0"}},
        {"}{a{3$2$0$go}", {"}{a", "go:0,255,0"}},
        {"a{3$$2$go}{}b", {"a", "b"}},
        {"{7$20011$0$Mei$7$1$0$1}{7$2002$0$Lost$0$0$-5$0}", {"Mei:255,204,0", "Lost:0,255,0"}},
        {"{9$901$0$x}{9$901$0$ $10}{9$902$0$ }{9$903$0$ }{9$904$0$ }", {"<38>", "<50>", "<50>", "<20>", "<0>"}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_THAT(describe(*make(text)), ElementsAreArray(pieces)) << text;
}

TEST_F(RichLabelTest, AnItemTakesTheColourOfItsQualityRaisedByItsStage)
{
    const auto& goods = globalData.allTemplates->goodsTemplateList.getRows().front();
    // The expected colours hold for goods outside the `IsFiveEquip` categories, so the test stops
    // if the first row is not one of them.
    ASSERT_FALSE(CategoryType::IsFiveEquip(goods.categoryId));
    const auto colorAt = [&](int stage) {
        return make(concat("{7$2002$0$x$1$1$", goods.templateId, '$', stage, '}'))->getItems().front()->getTextColor();
    };
    EXPECT_EQ(colorAt(2), ColorType::getColorByQuality(goods.quality + 2));
    // The largest stage has to end at the top colour and not overflow when it is added to the
    // quality.
    EXPECT_EQ(colorAt(INT32_MAX), ColorType::ITEMCOLOR7);
}

TEST_F(RichLabelTest, LaterLinesOfARunHaveTheSmallerBudget)
{
    // A full stop is narrower than the 12 pixels that it counts for.
    const auto label = make(repeat(".", 14), 60);
    EXPECT_THAT(describe(*label), ElementsAre(".....", "....", "....", "."));
    EXPECT_EQ(label->getItems()[2]->getPosition(), (Point{0, -60}));
    EXPECT_EQ(label->getTextWidth(), 60);
    EXPECT_NEAR(label->getItems()[0]->getChildren().front()->getSize().width, 60, 1e-9);

    // Three stops take 36 pixels. At a width of 60 they leave 24, too little for the face in the
    // third check, which moves to the next line. In the fourth, seven stops fill two lines, so the
    // text after the break starts at -60.
    EXPECT_EQ(make("...", 100)->getTextWidth(), 36);
    EXPECT_EQ(make("...", 100)->getHeight(), 30);
    EXPECT_EQ(make("...#01", 60)->getItems().back()->getPosition(), (Point{0, -30}));
    EXPECT_EQ(make(".......\n.", 60)->getItems().back()->getPosition(), (Point{0, -60}));
    // The break follows a last character that has a piece of its own and fits at the end of the line.
    const auto broken = make(repeat(".", 14) + "\n.", 60);
    // The third line holds four stops and the single one, 48 + 12 = 60, so the break opens the
    // fourth line at -90, and four lines of 30 make 120.
    EXPECT_EQ(broken->getItems().back()->getPosition(), (Point{0, -90}));
    EXPECT_EQ(broken->getHeight(), 120);
}

TEST_F(RichLabelTest, ALabelTakesOneWellFormedText)
{
    // The explicit length keeps the zero byte in the text. Neither this text nor the malformed
    // UTF-8 after it counts as the label's one text, so "first" is still accepted and only
    // "second" is logged.
    const auto label = make(std::string_view("a\0b", 3));
    label->setText("\xC0\xAF");
    EXPECT_EQ(label->getHeight(), 0);
    label->setText("first");
    label->setText("second");
    EXPECT_THAT(describe(*label), ElementsAre("first"));
    EXPECT_EQ(log.count("RichLabel不支持重设"), 1);
}

TEST_F(RichLabelTest, HostileTextsEndSoonAndStaySmall)
{
    constexpr int COUNT = 100000;
    // Braces left open, braces nested, colours without an end, faces each followed by a break, and
    // one link with a long name and very many fields. The width of 1 below forces wrapping
    // wherever it is possible.
    const std::string texts[] = {
        repeat("{", COUNT),
        repeat("{", COUNT) + repeat("}", COUNT),
        repeat("[0x123456]", COUNT),
        repeat("#01\n", COUNT),
        "{3$1$0$" + repeat("x", COUNT) + repeat("$1", COUNT) + '}',
    };
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : texts)
        EXPECT_LE(make(text, 1)->getItems().size(), RichLabel2::MAX_PIECES);
    // Anything quadratic takes minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(RichLabelTest, ChatLinesNameTheirChannelAndSender)
{
    const BasePlayerInfo mei{7, "Mei", 2, 3, 1};
    const BasePlayerInfo self{1, "Me", 2, 1, 1};
    const BasePlayerInfo master{8, "Gm", 2, 9, 1, GmType::gameMaster};
    EXPECT_EQ(getPlayerTriggerStr(mei), "{7$20011$0$Mei$7$2$3$1}");
    EXPECT_EQ(getPlayerTriggerStr(self), "[0xFFF45C]Me[-]");

    // Takes the setter as a member pointer to serve both kinds of chat line. Each call makes a new
    // label without text, since a label accepts only one.
    const auto format = [](void (RichLabel2::*set)(const ChatItemInfo&), const ChatItemInfo& chat) {
        const auto label = make({});
        (*label.*set)(chat);
        return describe(*label);
    };
    using enum ChannelType;
    // World lines name the channel and leave out the time, while private and club lines give the
    // time and put the message on a line of its own. A club notice is the bare message.
    EXPECT_THAT(format(&RichLabel2::setCharInfo, {mei, WORLD, "hi", "9:30"}),
                ElementsAre("【World】:47,236,220", "<38>", "Mei:255,204,0", ":hi"));
    EXPECT_THAT(format(&RichLabel2::setCharInfo, {self, PRIVATE, "hi", "9:30"}),
                ElementsAre("Me:47,236,220", ":9:30", "/", "hi"));
    EXPECT_THAT(format(&RichLabel2::setCharInfo, {{}, SYSTEM_NOTICE, "hi", ""}),
                ElementsAre("【System】:255,244,92", "hi:255,0,0"));
    EXPECT_THAT(format(&RichLabel2::setClubInfo, {master, CLUB, "hi", "9:30", UniteJob::leader}),
                ElementsAre("【Leader】:244,121,32", "<20>", "Gm:255,204,0", ":9:30", "/", "hi"));
    EXPECT_THAT(format(&RichLabel2::setClubInfo, {mei, CLUB_NOTICE, "hi", "9:30"}), ElementsAre("hi"));
}

TEST_F(RichLabelTest, ATapRunsTheLinkEvenWhenThatEndsTheLabel)
{
    auto& label = globalManager.containerManager->tipContainer.addChild(make("{2$77$0$open}"), TipDepth::alert);
    // The listener ends the label in the middle of its own tap. Kind 77 has no handler, so the log
    // line about it shows that the link was still run, and just once.
    label.linkListener = [&](const TriggerInfo&) { label.dispose(); };
    game.tap(*label.getItems().front()->getChildren().front());
    EXPECT_EQ(log.count("弹窗部署未处理,类型：77"), 1);
}

TEST_F(RichLabelTest, AFaceStepsEveryThirdTick)
{
    const auto label = make("#02");
    const auto& face = dynamic_cast<FaceItem&>(*label->getItems().front()->getChildren().front());
    // Four pictures take turns, and the repeated 5 checks the return to the first. The picture is
    // compared before the frame runs, so the first one has to show from the start.
    for (const int picture : {5, 6, 7, 8, 5}) {
        for (int tick = 0; tick < 3; ++tick) {
            ASSERT_EQ(face.getSpriteFrame(), globalManager.ccCreator->getSpriteFrame(concat(picture, ".png")));
            game.frames();
        }
    }
}

TEST_F(RichLabelTest, AMarqueeScrollsOrStandsAndThenEnds)
{
    // The text is 600 wide.
    for (const auto& [strip, ticks] : {std::pair{410.0, 95 + 61}, {600.0, 301}}) {
        int ends = 0;
        auto label = make(repeat(".", 50));
        // Taken before the label is moved into the marquee, so that the test can see when the text
        // is gone.
        const Weak<Node> text = label.get();
        const auto marquee = makeOwned<ScrollLabel>(std::move(label), Size{strip, 30}, [&] { ++ends; });
        game.frames(ticks - 1);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getPosition().x, strip - 600);
        game.frames();
        EXPECT_FALSE(text);
        EXPECT_EQ(ends, 1);
    }
}

} // namespace
} // namespace nuvo
