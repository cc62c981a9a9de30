/*
 * Shows a server notice in up to three ways: as a marquee at the top level of the interface, as a
 * line in the chat strip, and as an effect requested from the scene by an event. The text and the
 * effect are independent, so a notice may have either one alone. One marquee exists at a time,
 * held by `_strip`.
 */
#include "notice/PlayerNoticeUtils.h"

#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"
#include "data/records/ChatItemInfo.h"
#include "data/records/GlobalData.h"
#include "data/types/ShowKind.h"
#include "notice/ChatStrip.h"
#include "ui/ContainerManager.h"
#include "ui/ScrollLabel.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

/// What passes in about half a minute. The rest of a longer text is not shown.
constexpr double MARQUEE_LENGTH = 4000;

// The message carries these as numbers, 0 to 5, so the order must not change and new ones belong
// at the end.
enum class Deed { none = 0, marriage, flowerGift, swornBrotherhood, awakening, fireworkGift };

// Goods other than the two named count as small fireworks.
int getFireworksKind(int goodsId)
{
    constexpr int LARGE_FIREWORK = 160600;
    constexpr int GRAND_FIREWORK = 160601;

    switch (goodsId) {
    case LARGE_FIREWORK: return ShowKind::LARGE_FIREWORKS;
    case GRAND_FIREWORK: return ShowKind::GRAND_FIREWORKS;
    default: return ShowKind::SMALL_FIREWORKS;
    }
}

// The goods matter only for `fireworkGift`. No deed, or a number outside the list, yields no
// effect.
std::optional<int> getShowKind(Deed deed, int goodsId)
{
    switch (deed) {
    case Deed::marriage:
    case Deed::flowerGift: return ShowKind::RISING_FLOWERS;
    case Deed::swornBrotherhood: return ShowKind::PEACH_BLOSSOM;
    case Deed::awakening: return ShowKind::GOLDEN_PETALS;
    case Deed::fireworkGift: return getFireworksKind(goodsId);
    default: return std::nullopt;
    }
}

} // namespace

PlayerNoticeUtils::PlayerNoticeUtils(ChatStrip& chatStrip)
    : _chatStrip(chatStrip)
{
    listen<&PlayerNoticeUtils::noticeHandler>(MessageType::SYSTEM_NOTICE);
    globalManager.gameDispatcher->addEventListener<&PlayerNoticeUtils::clear>(GlobalEventType::global_clearAllData,
                                                                              this);
}

void PlayerNoticeUtils::onDispose()
{
    clear();
    MessageHandler::onDispose();
}

void PlayerNoticeUtils::noticeHandler(MessageIn& in)
{
    const Deed deed{in.readByte()};
    const int goodsId = in.readInt();
    ChatItemInfo line;
    line.channel = ChannelType::WORLD_NOTICE;
    line.message = in.readString();
    if (!in.ok())
        return;

    // An empty text shows neither marquee nor chat line, but the effect below still follows.
    if (!line.message.empty()) {
        showMarquee(line.message);
        _chatStrip.addLine(line);
    }
    if (const auto kind = getShowKind(deed, goodsId))
        globalManager.gameDispatcher->dispatchEvent(GlobalEventType::scene_flyflower, *kind);
}

// Takes a copy of the text because it changes it; the chat line keeps its line breaks.
void PlayerNoticeUtils::showMarquee(std::string text)
{
    const CCCreator& creator = *globalManager.ccCreator;
    // Takes the place of a marquee that is still running, so a new notice does not wait for the
    // old one.
    _strip = creator.newJsonWidget("noticeStrip");
    _strip->setPosition(globalData.GAME_WIDTH / 2, globalData.GAME_HEIGHT);
    globalManager.containerManager->fixUIContainer.attach(*_strip);

    std::ranges::replace(text, '\n', ' ');
    auto label = creator.newRichLabel2(text, MARQUEE_LENGTH, ColorType::CHAT_COLOR);
    Node& window = creator.getChild(*_strip, "window");
    // A short text is centred and a long one starts at the left edge. In a window 600 wide, a text
    // of 400 starts at 100, while one of 900 would give -150 and starts at 0.
    label->setPositionX(std::max(0.0, std::floor((window.getSize().width - label->getTextWidth()) / 2)));
    // The callback is bound to this very strip and not to the member, so the end of one marquee
    // cannot dispose of the next.
    window.addChild(makeOwned<ScrollLabel>(std::move(label), window.getSize(), bindWeak(_strip.get(), &Node::dispose)));
}

} // namespace nuvo
