// The behaviours that only the own hero has. The hero's view owns the list.
#pragma once

#include "scene/actions/behaviors/SelfAFKBehavior.h"
#include "scene/actions/behaviors/SelfCollectBehavior.h"

namespace nuvo {

/// Outside auto-fight, claims the nearest drop three times a second, without walking.
class SelfGetDropBehavior final : public Object {
public:
    SelfGetDropBehavior(SelfScenePlayerInfo& hero, SceneModule& sceneModule);

private:
    void tick();

    SelfScenePlayerInfo& _hero;
    SceneModule& _module;
    int _frameCount = 0;
};

/// The fear walk: sends the hero running to a new point nearby three times a second.
class RoleFareBehavior final : public Object {
public:
    RoleFareBehavior(SelfScenePlayerInfo& hero, SceneModule& sceneModule);

    void start();
    void stop();

private:
    void tick();

    SelfScenePlayerInfo& _hero;
    SceneModule& _module;
    /// It runs on from one fear to the next.
    int _currentTick = 0;
};

/// The chant bar.
class RoleReadyBehavior final : public Object {
public:
    void start(int time);
    void stop();

private:
    void onDispose() override { stop(); }
};

class SelfPlayerBehaviorList final : public Object {
public:
    SelfPlayerBehaviorList(SelfScenePlayerInfo& hero, SceneModule& sceneModule);

    /// Shows the chant bar for so many milliseconds, or hides it for none.
    void doRoleReady(int time);
    void startFare() { _fare.start(); }
    void stopFare() { _fare.stop(); }

private:
    void onDispose() override;
    void collectUpdateHandler();

    SelfScenePlayerInfo& _hero;
    SelfAFKBehavior _afk;
    SelfCollectBehavior _collect;
    SelfGetDropBehavior _getDrop;
    RoleFareBehavior _fare;
    RoleReadyBehavior _ready;
};

} // namespace nuvo
