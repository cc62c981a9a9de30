/*
 * Sends small requests and keeps a connected session alive with a heartbeat. The constructor
 * publishes the object in `globalData`, through which the reply handlers can send requests of
 * their own, and disposal withdraws it after both handlers are disposed of.
 */
#include "net/CommonMessageAdder.h"

#include "core/TickManager.h"
#include "data/records/GlobalData.h"

namespace nuvo {

CommonMessageAdder::CommonMessageAdder(Action signedIn)
    : _playerData(std::move(signedIn))
    , _lastHeartbeat(globalManager.tickManager->currentTime)
{
    globalData.messageAdder = this;
    globalManager.tickManager->addTick<&CommonMessageAdder::tick>(this);
}

void CommonMessageAdder::sendEnterCopyCommon(int copyId, int stageIndex)
{
    MessageOut out(MessageType::ENTER_COPY);
    out.writeInt(copyId);
    out.writeByte(stageIndex);
    globalManager.messageManager->send(out);
}

void CommonMessageAdder::sendTaskAccept(int taskId)
{
    sendInts(MessageType::TASK_ACCEPT, taskId);
}

void CommonMessageAdder::sendTaskSubmit(int taskId)
{
    sendInts(MessageType::TASK_SUBMIT, taskId);
}

void CommonMessageAdder::sendEscortSubmit()
{
    globalManager.messageManager->send(MessageType::ESCORT_SUBMIT);
}

void CommonMessageAdder::sendArenaRank()
{
    globalManager.messageManager->send(MessageType::ARENA_RANK);
}

void CommonMessageAdder::sendRelive()
{
    globalManager.messageManager->send(MessageType::PLAYER_RELIVE);
}

void CommonMessageAdder::onDispose()
{
    _playerData.dispose();
    _tasks.dispose();
    globalData.messageAdder = nullptr;
}

void CommonMessageAdder::tick()
{
    constexpr double HEARTBEAT_MILLISECONDS = 30000;

    const double now = globalManager.tickManager->currentTime;
    if (!globalManager.messageManager->isConnect()) {
        // Time without a connection does not count, so the first heartbeat comes a full interval
        // after the connection is back. If the last mark is 100000, a tick at 130000 sends
        // nothing, and the first one after it does.
        _lastHeartbeat = now;
    } else if (now - _lastHeartbeat > HEARTBEAT_MILLISECONDS) {
        _lastHeartbeat = now;
        globalManager.messageManager->send(MessageType::ACCOUNT_HEARTBEAT);
    }
}

} // namespace nuvo
