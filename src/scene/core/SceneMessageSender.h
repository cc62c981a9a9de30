// The scene's requests. It also holds the handlers of the scene's replies.
#pragma once

#include "base/Geometry.h"
#include "net/MessageHandler.h"

#include <map>
#include <optional>

namespace nuvo {

class SceneModule;

class SceneMessageSender final : public Object {
public:
    explicit SceneMessageSender(SceneModule& sceneModule);

    void sendSceneData();
    /// Not while an earlier one is unanswered.
    void sendMapEnter(int gateId);
    void sendRoundInfo();
    void sendFly(int mapId, Point point);
    void sendJumpMap(int mapId);
    void sendEnterCopy(int copyId, int stageIndex);
    void sendQuitCopy();

    void sendWalk(const Path& path);
    /// Not for the point of the last step sent.
    void sendWalkStep(Point position, int index);
    void sendRiderUpDown(bool ride);

    /// The attacks of hero, pet and partner differ only in their code.
    void sendAttack(MessageType code, ObjectId targetId, int targetKind, int skillId, Point aim);
    void sendMonsterQuery(ObjectId id);
    /// 0 and 0 when the gathering stops.
    void sendCollectStart(ObjectId collectId, int templateId);
    void sendPlayerCollect();
    /// The request leaves on the 61st tick after the last call for that drop.
    void sendGetDrop(ObjectId dropId) { _dropQueue[dropId] = 0; }
    void clearDropQueue() { _dropQueue.clear(); }

private:
    void onDispose() override { _handlers.clear(); }
    void tick();

    std::vector<Owned<MessageHandler>> _handlers;
    std::optional<Point> _lastStep;
    /// The ticks that each claim has waited.
    std::map<ObjectId, int> _dropQueue;
};

} // namespace nuvo
