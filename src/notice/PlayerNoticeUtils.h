// The world's announcements: a marquee, a line of chat, and for some deeds a celebration.
#pragma once

#include "engine/Node.h"
#include "net/MessageHandler.h"

namespace nuvo {

class ChatStrip;

/// It answers `SYSTEM_NOTICE`.
class PlayerNoticeUtils final : public MessageHandler {
public:
    explicit PlayerNoticeUtils(ChatStrip& chatStrip);

private:
    void onDispose() override;
    void noticeHandler(MessageIn& in);
    /// Takes the place of a marquee that is still running.
    void showMarquee(std::string text);
    void clear() { _strip.reset(); }

    ChatStrip& _chatStrip;
    Owned<Node> _strip;
};

} // namespace nuvo
