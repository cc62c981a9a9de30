// A text as a rich label, a chat line, a marquee and a plain label: laid out, drawn and tapped.
#include "core/TriggerManager.h"
#include "core/YuyanbaoManager.h"
#include "data/records/ChatItemInfo.h"
#include "fuzz/FuzzTarget.h"
#include "support/TestServices.h"
#include "ui/ScrollLabel.h"

namespace nuvo {

namespace {

// The members are built before the constructor's body runs, so both managers exist when
// globalManager is pointed at them. Whatever uses globalManager must end before this object does.
struct Services : TestServices {
    Services()
    {
        globalManager.yuyanbaoManager = &texts;
        globalManager.triggerManager = &triggers;
        require(load(PackageBuilder().goods({.id = 1, .quality = 3}).goods({.id = 2, .categoryId = 235})),
                "the goods table loads");
    }

    YuyanbaoManager texts;
    TriggerManager triggers;
};

// Walks the runs with one pointer to the end of the last run that had content. Empty runs are
// skipped, as their content need not point into the text.
void checkRuns(std::string_view text)
{
    const char* reached = text.data();
    for (const RichRun& run : parseRichText(text)) {
        if (run.content.empty())
            continue;
        require(run.content.data() >= reached, "runs are in order and do not overlap");
        reached = run.content.data() + run.content.size();
        require(reached <= text.data() + text.size(), "a run lies inside its text");
    }
}

void fuzzRichText(FuzzInput& input)
{
    constexpr double WIDTHS[] = {300, 100, 4000, 30, 11, 0};
    constexpr int CHANNELS[] = {1, 3, 99, 100, 901, 904, -1};
    const double width = input.pick(WIDTHS);
    // 0 is a chat line, 1 a club line, 2 a scrolling label and 3 the two plain labels. 4 is a bare
    // rich label, which 0 and 1 also end up as, since they differ only in how the label is filled.
    const int use = input.below(5);
    ChatItemInfo chat{.channel = ChannelType{input.pick(CHANNELS)}, .uniteJobId = UniteJob{input.below(4)}};
    BasePlayerInfo sender{.userId = input.below(2), .vipLevel = input.byte() - 128, .gm = GmType{input.below(4)}};
    // Taken last, since it uses up the input: every choice has to be drawn before it.
    const std::string_view text = input.takeRest();
    checkRuns(text);

    Services services;
    Node& screen = services.engine.director.runScene(makeOwned<Node>());
    screen.setPosition(0, 600);
    auto label = makeOwned<RichLabel2>(width);
    const RichLabel2& rich = *label;
    // Without a colon, find gives npos and the whole text becomes the nick.
    sender.nick = text.substr(0, text.find(':'));
    chat.playerInfo = sender;
    chat.message = chat.time = text;
    if (use == 0)
        label->setCharInfo(chat);
    else if (use == 1)
        label->setClubInfo(chat);
    else
        label->setText(text);
    // Checked here because the label is moved into its parent below.
    require(rich.getItems().size() <= RichLabel2::MAX_PIECES, "a label has a bounded number of pieces");

    if (use == 2) {
        screen.addChild(makeOwned<ScrollLabel>(std::move(label), Size{200, 30}));
    } else if (use == 3) {
        screen.addChild(services.creator.newLabel(text)).setWrapWidth(width);
        screen.addChild(services.creator.newBMFont(text));
    } else {
        screen.addChild(std::move(label));
        for (const double x : {5, 40, 90})
            tap(services.engine, {x, 605});
    }
    services.frames(3, 200);
    services.engine.director.drawScene();
    services.engine.director.endScene();
}

std::vector<std::string> makeSeeds()
{
    const std::string text = "{7$2002$0$Sword$1$2$1$3}{7$20011$0$龙王$5$1$2$1}:[0xFF0000]red #01 and\nmore[-]"
                             "{9$901$0$ $4}{9$902$0$ }{3$1$0$go {there}$1$20$30} #99 }{ [0x12";
    std::vector<std::string> seeds;
    // Seven equal bytes come first, as many as fuzzRichText makes draws, so the seeds differ in
    // their choices and share one text.
    for (char n = 0; n < 7; ++n)
        seeds.push_back(std::string(7, n) + text);
    return seeds;
}

} // namespace

const FuzzTarget RICH_TEXT_TARGET{"richtext", fuzzRichText, makeSeeds};

} // namespace nuvo
