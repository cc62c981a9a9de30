// The requests that belong to no one feature, the heartbeat, and the handlers of the replies that fill the records.
#pragma once

#include "net/PlayerDataMessageHandler.h"
#include "net/TaskUpdateMessageHandler.h"

namespace nuvo {

class CommonMessageAdder final : public Object {
public:
    /// `signedIn` runs once the sign-in's answer is applied.
    explicit CommonMessageAdder(Action signedIn);

    void sendEnterCopyCommon(int copyId, int stageIndex = 1);
    void sendTaskAccept(int taskId);
    void sendTaskSubmit(int taskId);
    void sendEscortSubmit();
    void sendArenaRank();
    void sendRelive();

private:
    void onDispose() override;
    void tick();

    PlayerDataMessageHandler _playerData;
    TaskUpdateMessageHandler _tasks;
    double _lastHeartbeat = 0;
};

} // namespace nuvo
