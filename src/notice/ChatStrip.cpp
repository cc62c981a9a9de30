/*
 * Shows chat lines that come from `CHAT_MESSAGE` or from other code through `addLine`. The view is
 * built for the first line and dropped by `clear`, which runs on `global_clearAllData` and on
 * disposal. After each new line `layOut` discards what no longer fits and shrinks the strip to the
 * rest.
 */
#include "notice/ChatStrip.h"

#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"
#include "data/records/ChatItemInfo.h"
#include "engine/ScrollView.h"
#include "ui/ContainerManager.h"
#include "ui/RichLabel2.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

ChatItemInfo readChat(MessageIn& in)
{
    ChatItemInfo chat;
    chat.channel = ChannelType{in.readShort()};
    // The flag tells whether a sender follows. Without one the next field is already the time.
    if (in.readBoolean()) {
        chat.playerInfo = {in.readId(),   in.readString(), in.readShort(),
                           in.readByte(), in.readByte(),   GmType{in.readByte()}};
        chat.uniteJobId = UniteJob{in.readByte()};
    }
    chat.time = in.readString();
    chat.message = in.readString();
    return chat;
}

} // namespace

ChatStrip::ChatStrip()
{
    listen<&ChatStrip::chatHandler>(MessageType::CHAT_MESSAGE);
    globalManager.gameDispatcher->addEventListener<&ChatStrip::clear>(GlobalEventType::global_clearAllData, this);
}

ChatStrip::~ChatStrip() = default;

void ChatStrip::addLine(const ChatItemInfo& chatInfo)
{
    if (!_widget)
        createView();
    auto label = globalManager.ccCreator->newRichLabel2({}, _fullSize.width, ColorType::CHAT_COLOR);
    if (chatInfo.channel == ChannelType::CLUB)
        label->setClubInfo(chatInfo);
    else
        label->setCharInfo(chatInfo);

    // A label without height is not kept, and is destroyed when this method returns.
    if (label->getHeight() > 0) {
        _window->attach(*label);
        _lines.push_front(std::move(label));
    }
    layOut();
}

void ChatStrip::onDispose()
{
    clear();
    MessageHandler::onDispose();
}

void ChatStrip::chatHandler(MessageIn& in)
{
    const ChatItemInfo chat = readChat(in);
    if (in.ok())
        addLine(chat);
}

void ChatStrip::createView()
{
    _widget = globalManager.ccCreator->newJsonWidget("chatStrip");
    _window = &globalManager.ccCreator->getChild<ScrollView>(*_widget, "lines");
    // Must be read before `layOut` first shrinks the window. A widget 130 high around a window of
    // 120 gives a margin of 10, which is kept at every later size.
    _fullSize = _window->getSize();
    _margin = _widget->getSize().height - _fullSize.height;
    globalManager.containerManager->fixUIContainer.attach(*_widget);
}

void ChatStrip::layOut()
{
    // A message is shown whole or not at all, but for the newest, which may lose its end.
    double height = 0;
    std::size_t shown = 0;
    for (const auto& line : _lines) {
        // In a strip 100 high, lines of 40, 30 and 50, newest first, reach 40 and 70. The third
        // would make 120, so it is dropped with all older ones, and the window becomes 70 high. A
        // newest line of 140 is counted as 100.
        if (shown > 0 && height + line->getHeight() > _fullSize.height)
            break;
        height = std::min(height + line->getHeight(), _fullSize.height);
        line->setPositionY(height - RichLabel2::LINE_HEIGHT);
        ++shown;
    }
    _lines.resize(shown);

    _window->setSize({_fullSize.width, height});
    _widget->setSize({_widget->getSize().width, height + _margin});
    _widget->setVisible(shown > 0);
}

void ChatStrip::clear()
{
    _lines.clear();
    // `_window` points into this widget and must not be used from here on. `addLine` sees that the
    // widget is gone and sets both again.
    _widget.reset();
}

} // namespace nuvo
