// The fight loop. While the hero attacks or auto-fights it chooses, on every second tick, whom to hit and with what.
#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

namespace nuvo {

class SceneModule;
class SceneObjInfo;
class SelfScenePlayerInfo;
class SkillItemInfo;

class SelfAFKBehavior final : public Object {
public:
    SelfAFKBehavior(SelfScenePlayerInfo& hero, SceneModule& sceneModule);

private:
    void clientStateUpdateHandler();
    void tick();
    void claimDrop();
    /// Whether a walk to a drop or along the route is still getting somewhere.
    bool isOnItsWay();
    void fight();
    SceneObjInfo* findTarget() const;
    void followRoute();
    SkillItemInfo* getASkillWithoutSelect() const;

    SelfScenePlayerInfo& _hero;
    SceneModule& _module;
    bool _oddTick = false;
    /// On the way to the route's next point.
    bool _findingTarget = false;
    bool _walkToDrop = false;
    Point _lastPos;
    /// Passes without moving.
    int _standFrame = 0;
    int _clearAttackWalkingCount = 0;
};

} // namespace nuvo
