// What records and their lists have to ask of the rules, the views and the server, which all lie above them.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

namespace nuvo {

class SceneAttackableInfo;
class SceneDropInfo;
class SceneMonsterInfo;
class ScenePlayerInfo;

/// The scene module answers. No question shows a tip.
class SceneServices {
public:
    virtual bool playerCanBeAttack(const ScenePlayerInfo& player) = 0;
    virtual bool monsterCanBeAttack(const SceneMonsterInfo& monster) = 0;
    virtual bool targetCanBeAttack(const SceneAttackableInfo& target) = 0;
    virtual bool canPickup(const SceneDropInfo& drop) = 0;
    virtual bool checkPlayerShow(const ScenePlayerInfo& player) = 0;
    /// Whether the player has a view and it is drawn.
    virtual bool isPlayerDrawn(ObjectId id) = 0;
    virtual void cutPathEnd(Path& path, double distance) = 0;

    virtual void changeTargetInfo() = 0;
    virtual void sendWalkStep(Point position, int index) = 0;
    virtual void sendRiderUpDown(bool ride) = 0;

protected:
    ~SceneServices() = default;
};

/// The index of a step report that says: the hero has stopped here.
inline constexpr int STOP_STEP_INDEX = 10000;

} // namespace nuvo
