// Moves one record along a path, a step for each elapsed frame.
#pragma once

#include "base/Geometry.h"
#include "core/TickManager.h"

namespace nuvo {

class SceneWalkableInfo;

class RoleWalkBehavior : public Object {
public:
    /// The record owns its walker.
    explicit RoleWalkBehavior(SceneWalkableInfo& roleInfo);

    /// Starts from the record's position. At least one waypoint differs from it.
    void setPath(Path path);
    /// Ends the walk without telling the record.
    void walkStop();

private:
    void tick(Tick tick);
    void walkStep();
    void updateNextPos();
    void updateSpeed();
    void reportStep();

    SceneWalkableInfo& _roleInfo;
    Path _path;
    /// The waypoint being walked to.
    std::size_t _index = 0;
    Point _currentPos;
    Point _step;
    double _currentSpeed = 0;
    /// Pixels walked since the last report.
    double _lastSendPos = 0;
    int _footEffectCount = 0;
    bool _isComplete = true;
    /// Changes whenever a walk starts or ends, so that a tick notices when a listener has taken its walk away.
    unsigned _walkNumber = 0;
};

} // namespace nuvo
