/*
 * Turns the scene's requests into messages and sends them, and creates the handlers that take the
 * replies. Most requests go out as they are called. Three are held back: a map entry while another
 * is pending, a step to the same point as the last, and the claim of a drop, which `tick` sends
 * after a wait.
 */
#include "scene/core/SceneMessageSender.h"

#include "net/CommonMessageAdder.h"
#include "scene/core/GroundMessageHandler.h"
#include "scene/core/MapInfoUpdateMessageHandler.h"
#include "scene/core/MonsterMessageHandler.h"
#include "scene/core/PlayerUpdateMessageHandler.h"
#include "scene/core/TargetUpdateMessageHandler.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

namespace {

// Two shorts per point. `sendAttack` writes its aim as ints, so it cannot use this.
void writePoint(MessageOut& out, Point point)
{
    out.writeShort(point.x);
    out.writeShort(point.y);
}

} // namespace

SceneMessageSender::SceneMessageSender(SceneModule& sceneModule)
{
    // The base class of these handlers binds a reference to the module's `sceneInfo`, which must
    // therefore exist before the sender is made.
    _handlers.push_back(makeOwned<MapInfoUpdateMessageHandler>(sceneModule));
    _handlers.push_back(makeOwned<PlayerUpdateMessageHandler>(sceneModule));
    _handlers.push_back(makeOwned<MonsterMessageHandler>(sceneModule));
    _handlers.push_back(makeOwned<TargetUpdateMessageHandler>(sceneModule));
    _handlers.push_back(makeOwned<GroundMessageHandler>(sceneModule));
    ticks().addTick<&SceneMessageSender::tick>(this);
}

void SceneMessageSender::sendSceneData()
{
    globalManager.messageManager->send(MessageType::MAP_SCENE_DATA);
}

void SceneMessageSender::sendMapEnter(int gateId)
{
    // The exchange tests and sets the flag in one go: the first call finds false and sends, a
    // second finds true and does nothing. `SceneModule::leaveMap` clears it, and so does the reply
    // that names an unknown map.
    if (!std::exchange(globalData.hadSendChangeMap, true))
        sendInts(MessageType::MAP_ENTER, gateId);
}

void SceneMessageSender::sendRoundInfo()
{
    globalManager.messageManager->send(MessageType::MAP_ROUND_INFO);
}

void SceneMessageSender::sendFly(int mapId, Point point)
{
    sendInts(MessageType::USER_FLY, mapId, point.x, point.y);
}

void SceneMessageSender::sendJumpMap(int mapId)
{
    sendInts(MessageType::JUMP_MAP, mapId);
}

void SceneMessageSender::sendEnterCopy(int copyId, int stageIndex)
{
    globalData.messageAdder->sendEnterCopyCommon(copyId, stageIndex);
}

void SceneMessageSender::sendQuitCopy()
{
    globalManager.messageManager->send(MessageType::QUIT_COPY);
}

void SceneMessageSender::sendWalk(const Path& path)
{
    MessageOut out(MessageType::PLAYER_MOVE);
    out.writeId(globalData.selfPlayerInfo->userId);
    // The count goes ahead of the points. A path of 3 points gives the id, a 3 and then six
    // shorts.
    out.writeShort(static_cast<double>(path.size()));
    for (const Point point : path)
        writePoint(out, point);
    globalManager.messageManager->send(out);
}

void SceneMessageSender::sendWalkStep(Point position, int index)
{
    // The new position is stored and the old one compared. The first step is always sent, because
    // an empty optional equals no point. The index plays no part, so the same point with another
    // index is not sent.
    if (std::exchange(_lastStep, position) == position)
        return;
    MessageOut out(MessageType::PLAYER_MOVE_STEP);
    writePoint(out, position);
    out.writeShort(index);
    globalManager.messageManager->send(out);
}

void SceneMessageSender::sendRiderUpDown(bool ride)
{
    // The reply comes back under the same code, and `riderUpdated` changes the mount then.
    MessageOut out(MessageType::RIDER_UPDOWN);
    out.writeBoolean(ride);
    globalManager.messageManager->send(out);
}

void SceneMessageSender::sendAttack(MessageType code, ObjectId targetId, int targetKind, int skillId, Point aim)
{
    MessageOut out(code);
    out.writeId(targetId);
    out.writeByte(targetKind);
    out.writeInt(skillId);
    out.writeInt(aim.x);
    out.writeInt(aim.y);
    globalManager.messageManager->send(out);
}

void SceneMessageSender::sendMonsterQuery(ObjectId id)
{
    // The query shares its code with the monster's move, but carries nothing except the id.
    sendInts(MessageType::MAP_MONSTER_MOVE, id);
}

void SceneMessageSender::sendCollectStart(ObjectId collectId, int templateId)
{
    sendInts(MessageType::MAP_COLLECT_START, collectId, templateId);
}

void SceneMessageSender::sendPlayerCollect()
{
    globalManager.messageManager->send(MessageType::PLAYER_COLLECT);
}

void SceneMessageSender::tick()
{
    constexpr int WAITING_TICKS = 60;

    for (auto claim = _dropQueue.begin(); claim != _dropQueue.end();) {
        // The count rises before the test: a claim at 59 becomes 60 and waits on, one at 60
        // becomes 61 and is sent. A repeated `sendGetDrop` sets it back to 0.
        if (++claim->second <= WAITING_TICKS) {
            ++claim;
            continue;
        }
        sendInts(MessageType::PLAYER_GET_DROPITEM, claim->first);
        // Erasing ends the iterator's validity, so the loop goes on from the one that `erase`
        // returns.
        claim = _dropQueue.erase(claim);
    }
}

} // namespace nuvo
