/*
 * Turns marked-up text into pieces and sets them out in lines of a fixed width. The chat and guild
 * entry points only put markup in front of a message and hand it to `setText`, which cuts it into
 * runs. A first pass hands the width left on the line from run to run and cuts text into pieces
 * that fit. `reSize` then places the pieces and decides the line changes anew from their widths
 * alone, so both passes have to count widths in the same way.
 */
#include "ui/RichLabel2.h"

#include "base/Log.h"
#include "core/GlobalManager.h"
#include "data/records/ChatItemInfo.h"
#include "data/records/GlobalData.h"
#include "data/records/SelfPlayerInfo.h"
#include "util/CCCreator.h"
#include "util/CommonUtils.h"

namespace nuvo {

namespace {

constexpr double FACE_WIDTH = 30;
// A narrower character still counts for this much. `RichLabelItem2` spreads pure ASCII text out to
// fill the difference.
constexpr double MIN_CHARACTER_WIDTH = 12;
constexpr int FIRST_VIP_WITH_BADGE = 2;

// The braces make the badge a link run for `parseRichText`. A `gm` role goes before the VIP level:
// level 1 gets no badge, and level 3 gives `{9$901$0$ $3$0$0$0}`.
std::string getBadge(const BasePlayerInfo& player)
{
    if (player.gm == GmType::instructor)
        return "{9$902$0$ $0$0$0$0}";
    if (player.gm == GmType::gameMaster)
        return "{9$903$0$ $0$0$0$0}";
    return player.vipLevel >= FIRST_VIP_WITH_BADGE ? concat("{9$901$0$ $", player.vipLevel, "$0$0$0}") : "";
}

// Only the opening tag. The caller has to add `[-]`, because `parseRichText` takes an opening with
// no closing after it as plain text.
std::string_view getJobColor(UniteJob job)
{
    switch (job) {
    case UniteJob::leader: return "[0xF47920]";
    case UniteJob::deputy: return "[0x00FFFF]";
    default: return "[0x00FF00]";
    }
}

std::string getSenderText(const ChatItemInfo& chatInfo)
{
    // Without a player there is no name, and so no lone colon either.
    return chatInfo.playerInfo ? RichLabel2::getPlayerText(*chatInfo.playerInfo) + ':' : "";
}

} // namespace

RichLabel2::RichLabel2(double width)
    : _totalWidth(width)
{
}

void RichLabel2::setText(std::string_view text)
{
    if (_hasContent) {
        logLine("RichLabel不支持重设");
        return;
    }
    if (!isWellFormedUtf8(text))
        return;
    // Set only after the check, so a label that was given malformed text can still take another.
    _hasContent = true;

    double leftWidth = _totalWidth;
    for (const RichRun& run : parseRichText(text))
        leftWidth = createItem(run, leftWidth);
    reSize();
}

void RichLabel2::setCharInfo(const ChatItemInfo& chatInfo)
{
    std::string text;
    if (const std::string name = getChannelName(chatInfo.channel); !name.empty())
        text = concat(getChannelColor(chatInfo.channel), name, "[-]");
    text += getSenderText(chatInfo);
    if (chatInfo.channel == ChannelType::PRIVATE)
        text += chatInfo.time + '\n';
    // Has to happen before `setText`, because `addItem` gives the pieces their colour while they
    // are made.
    if (chatInfo.channel == ChannelType::SYSTEM_NOTICE)
        setTextColor(ColorType::COLORRED);
    setText(text + chatInfo.message);
}

void RichLabel2::setClubInfo(const ChatItemInfo& chatInfo)
{
    std::string text;
    // A notice shows its message alone, without rank, sender or time.
    if (chatInfo.channel != ChannelType::CLUB_NOTICE) {
        text = concat(getJobColor(chatInfo.uniteJobId), "【", getClubJobName(chatInfo.uniteJobId), "】[-]",
                      getSenderText(chatInfo));
        if (!chatInfo.time.empty())
            text += chatInfo.time + '\n';
    }
    setText(text + chatInfo.message);
}

std::string RichLabel2::getPlayerText(const BasePlayerInfo& playerInfo)
{
    // The player's own name is a mere colour run, so it cannot be tapped.
    const bool isSelf = playerInfo.userId == globalData.selfPlayerInfo->userId;
    return getBadge(playerInfo)
           + (isSelf ? concat("[0x2FECDC]", playerInfo.nick, "[-]") : getPlayerTriggerStr(playerInfo));
}

void RichLabel2::onDispose()
{
    _itemList.clear();
    Node::onDispose();
}

double RichLabel2::createItem(const RichRun& run, double leftWidth)
{
    switch (run.kind) {
    // Answering 0 makes the text after a break begin a new line in the count as well.
    case RichKind::lineBreak: addItem(run, nullptr, leftWidth); return 0;
    case RichKind::face: return createBlock(run, nullptr, FACE_WIDTH, leftWidth);
    case RichKind::link: return createLink(run.content, leftWidth);
    default: return createText(run, nullptr, leftWidth);
    }
}

double RichLabel2::createLink(std::string_view record, double leftWidth)
{
    const Link link = std::make_shared<const TriggerInfo>(TriggerInfo::parseString(record));
    if (const auto width = RichLabelItem2::getIconWidth(*link))
        return createBlock({RichKind::link, {}, {}}, link, *width, leftWidth);

    // A piece is one line, or it would be drawn over the line above.
    std::string text = link->describe;
    // The runs made from this text only view it, which is enough because each piece copies its
    // part before the function returns.
    std::ranges::replace(text, '\n', ' ');
    return createText({RichKind::link, text, {}}, link, leftWidth);
}

// A block is never cut. With a total width of 100, a face of 30 leaves 20 when 50 were left; when
// only 20 were left it counts as the start of the next line and leaves 70.
double RichLabel2::createBlock(const RichRun& run, const Link& link, double width, double leftWidth)
{
    addItem(run, link, width);
    return (width <= leftWidth ? leftWidth : _totalWidth) - width;
}

// Adds up character widths and closes a piece when the next character would pass the budget. With
// a width of 100 and 20 characters of 12 each, the first piece takes 8 (96). The budget is then
// 88, so the next piece takes 7 (84) and the last one 5 (60), and the answer is 28. An empty run
// makes no piece and leaves the width as it was.
double RichLabel2::createText(const RichRun& run, const Link& link, double leftWidth)
{
    const char* pieceStart = run.content.data();
    double budget = leftWidth;
    double width = 0;
    // Once the label is full nothing more can be added, so the rest is not even measured.
    for (std::string_view rest = run.content; !rest.empty() && !isFull();) {
        const std::string_view character = takeCharacter(rest);
        const double characterWidth = std::max(globalManager.ccCreator->measureText(character), MIN_CHARACTER_WIDTH);
        if (width + characterWidth > budget) {
            // The width is still 0 when not even the first character fits on the line that was
            // begun. Then there is nothing to close, and the run simply starts on the next line.
            if (width > 0)
                addItem({run.kind, {pieceStart, character.data()}, run.color}, link, width);
            pieceStart = character.data();
            width = 0;
            // A wrapped line is charged twice for its first character, unless that is the run's last.
            budget = rest.empty() ? _totalWidth : _totalWidth - characterWidth;
        }
        width += characterWidth;
        if (rest.empty())
            addItem({run.kind, {pieceStart, character.data() + character.size()}, run.color}, link, width);
    }
    return budget - width;
}

void RichLabel2::addItem(const RichRun& run, const Link& link, double width)
{
    if (isFull())
        return;
    RichLabelItem2& item = *_itemList.emplace_back(makeOwned<RichLabelItem2>(run.kind, run.content, width, link));
    // A link keeps its own colour, since a piece ignores this call when it already has one.
    item.setTextColor(run.color.value_or(_textColor));
    if (link)
        item.linkListener = bindWeak(this, &RichLabel2::linkTapped);
    // Comes last, because the piece's text label is made with the colour known at this moment.
    item.create();
}

// Walks the pieces with a pen that starts at 0, 0 and goes down by `LINE_HEIGHT` for each new
// line. A piece that would pass the right edge begins the next line. A break moves the pen to the
// edge and not down, so the line changes only when another piece follows, and a break at the end
// adds no empty line.
void RichLabel2::reSize()
{
    if (_itemList.empty())
        return;

    Point pen;
    for (const auto& item : _itemList) {
        // A break fills the rest of the line that it stands on, which need not be the line it was measured for.
        const bool isBreak = item->getType() == RichKind::lineBreak;
        if (isBreak)
            item->setItemWidth(std::max(_totalWidth - pen.x, 0.0));
        if (!isBreak && pen.x + item->getItemWidth() > _totalWidth) {
            pen = {0, pen.y - LINE_HEIGHT};
            // A text that wraps counts as using the whole width, even if its lines end a little
            // short of the edge.
            _currentWidth = _totalWidth;
        } else {
            _currentWidth = std::max(_currentWidth, pen.x + item->getItemWidth());
        }
        item->setPosition(pen);
        attach(*item);
        // On a wrapped line a break is narrower than the gap, into which a short piece would slip.
        pen.x = item->getType() == RichKind::lineBreak ? _totalWidth : pen.x + item->getItemWidth();
    }
    // The pen's y is 0 or below: on the third line it is -60, which gives a height of 90. A label
    // without pieces returned earlier and keeps 0.
    _textHeight = LINE_HEIGHT - pen.y;
}

void RichLabel2::linkTapped(const TriggerInfo& link) const
{
    if (linkListener)
        linkListener(link);
}

} // namespace nuvo
