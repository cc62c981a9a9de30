// The last few lines of chat, in the corner of the screen. Taps pass through it, except on links.
#pragma once

#include "engine/Node.h"
#include "net/MessageHandler.h"

#include <deque>

namespace nuvo {

class RichLabel2;
struct ChatItemInfo;

/// It answers `CHAT_MESSAGE`, and is on the screen only while it has something to show.
class ChatStrip final : public MessageHandler {
public:
    ChatStrip();
    ~ChatStrip() override;

    void addLine(const ChatItemInfo& chatInfo);

private:
    void onDispose() override;
    void chatHandler(MessageIn& in);
    void createView();
    void layOut();
    void clear();

    Owned<Node> _widget;
    Node* _window = nullptr;
    /// The layout's sizes are those of a full strip.
    Size _fullSize;
    double _margin = 0;
    /// The newest first.
    std::deque<Owned<RichLabel2>> _lines;
};

} // namespace nuvo
