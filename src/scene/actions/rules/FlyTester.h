// The own hero's teleports to a point, and its jumps to a map, where the server chooses the point.
#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

namespace nuvo {

class SceneModule;

struct MapJump {
    /// Asks `canJumpMap` first.
    bool check = false;
    /// Runs when the map has been entered.
    Action arrived;
    /// Stops the hero, which also forgets a route across maps.
    bool stop = false;
    /// Also to the map that the hero is on.
    bool force = false;
};

class FlyTester {
public:
    explicit FlyTester(SceneModule& sceneModule)
        : _module(sceneModule)
    {
    }

    /// To a point nearby the hero walks instead. A refusal shows its tip.
    void doFly(int mapId, Point target, Action arrived = {});
    bool canFly(int mapId, Point target, bool showTip) const;

    /// And opens its panel.
    void flyToNpc(int npcId);
    void flyToGate(int gateId);
    /// And starts auto-fight.
    void flyToMonster(int templateId);
    /// And gathers the nearest.
    void flyToCollect(int templateId);

    void doJumpMap(int mapId, MapJump jump);
    /// A refusal shows its tip.
    bool canJumpMap() const;

private:
    SceneModule& _module;
};

} // namespace nuvo
