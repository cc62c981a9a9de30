// The replies that fill the player's own records: the sign-in, the clock, bags, dungeons, the escort and the arena.
#pragma once

#include "net/MessageHandler.h"

namespace nuvo {

class PlayerDataMessageHandler final : public MessageHandler {
public:
    /// `signedIn` runs once the sign-in's answer is applied.
    explicit PlayerDataMessageHandler(Action signedIn);

private:
    void signedIn(MessageIn& in);
    void heartbeatAnswered(MessageIn& in);
    void propertiesUpdated(MessageIn& in);
    void bagsUpdated(MessageIn& in);
    void copyUpdated(MessageIn& in);
    void escortUpdated(MessageIn& in);
    void arenaRanked(MessageIn& in);
    void arenaFought(MessageIn& in);

    Action _signedIn;
};

} // namespace nuvo
