// The record of something that walks along a path.
#pragma once

#include "scene/objects/records/RoleWalkBehavior.h"
#include "scene/objects/records/SceneObjInfo.h"

namespace nuvo {

class SceneWalkableInfo : public SceneObjInfo {
public:
    using SceneObjInfo::SceneObjInfo;

    /// Replaces the walk under way, whose completion is dropped. A path that leads nowhere completes at once.
    virtual void setPath(Path path, Action walkComplete = {});
    /// Gives the walk up, as setting no path at all.
    virtual void clearPath() { walkStop(); }
    /// Stops at once, announces nothing and drops the completion.
    void walkStop();

    /// Pixels for each tick.
    double speed = 0;
    bool isWalking = false;
    /// The end of the last path; (-1, -1) after a stop.
    Point pathTarget;
    /// The heading of the present leg, in radians.
    double currentAngle = 0;

protected:
    void onDispose() override;

    /// A walk under way gives way to a path that leads nowhere.
    virtual void interruptWalk() { walkStop(); }
    /// The walker has come to a waypoint or gone another cell. `index` is that of the waypoint ahead.
    virtual void reportStep(Point /*position*/, int /*index*/) {}
    /// The walker says that it is time for a footprint.
    virtual void createFootEffect(Point /*position*/) {}

private:
    friend class RoleWalkBehavior;

    void walkPathComplete();

    RoleWalkBehavior _walkBehavior{*this};
    Action _walkComplete;
};

} // namespace nuvo
