/*
 * Walks a record along waypoints by ticks. `setPath` aims at the first waypoint and registers
 * `tick`, which runs its `walkStep` calls and then hands the position to the record once.
 * `updateNextPos` turns the walk at each waypoint, and `_walkNumber` is compared after calls that
 * turn or move the record, because listeners may have started or ended a walk meanwhile.
 */
#include "scene/objects/records/RoleWalkBehavior.h"

#include "core/GlobalManager.h"
#include "data/records/GlobalData.h"
#include "scene/objects/records/SceneWalkableInfo.h"

namespace nuvo {

namespace {

constexpr int TICKS_PER_FOOTPRINT = 11;

} // namespace

RoleWalkBehavior::RoleWalkBehavior(SceneWalkableInfo& roleInfo)
    : _roleInfo(roleInfo)
{
}

void RoleWalkBehavior::setPath(Path path)
{
    _currentPos = _roleInfo.getPosition();
    _path = std::move(path);
    // Leading waypoints equal to the position would give no direction. If none differed, the path
    // would be empty and `_path[_index]` invalid.
    _path.erase(_path.begin(), std::ranges::find_if(_path, [this](Point point) { return point != _currentPos; }));
    _index = 0;
    _isComplete = false;
    _currentSpeed = _roleInfo.speed;

    const unsigned walk = ++_walkNumber;
    updateNextPos();
    // If a listener stopped this walk, adding the tick would revive it; if it set another path,
    // that call has seen to its own tick.
    if (walk == _walkNumber)
        globalManager.tickManager->addTick<&RoleWalkBehavior::tick>(this);
}

void RoleWalkBehavior::walkStop()
{
    ++_walkNumber;
    _isComplete = true;
    _path.clear();
    globalManager.tickManager->removeTick<&RoleWalkBehavior::tick>(this);
}

void RoleWalkBehavior::tick(Tick tick)
{
    if (_roleInfo.speed != _currentSpeed) {
        _currentSpeed = _roleInfo.speed;
        updateSpeed();
    }

    // Turning and moving the record both run listeners, and any of them may stop, replace or dispose this walk.
    const unsigned walk = _walkNumber;
    for (int step = 0; step < tick.tickCount && !_isComplete; ++step) {
        walkStep();
        if (walk != _walkNumber)
            return;
    }
    _roleInfo.setScenePos(_currentPos);
    if (walk != _walkNumber)
        return;

    if (++_footEffectCount == TICKS_PER_FOOTPRINT) {
        _footEffectCount = 0;
        _roleInfo.createFootEffect(_currentPos);
    }
    if (_isComplete) {
        // Stopped before the record is told, so that a path set in `walkPathComplete` is not
        // cleared again.
        walkStop();
        _roleInfo.walkPathComplete();
    }
}

void RoleWalkBehavior::walkStep()
{
    // At 10 pixels and speed 4 the walk goes to 6, to 2, then lands on the waypoint.
    if (getPointDistance(_currentPos, _path[_index]) >= _currentSpeed) {
        _currentPos += _step;
    } else {
        // What is left of the step is not carried over the waypoint.
        _currentPos = _path[_index];
        if (_index + 1 == _path.size()) {
            _isComplete = true;
            reportStep();
        } else {
            ++_index;
            const unsigned walk = _walkNumber;
            updateNextPos();
            if (walk != _walkNumber)
                return;
        }
    }

    _lastSendPos += _currentSpeed;
    if (_lastSendPos >= GRID_SIZE)
        reportStep();
}

void RoleWalkBehavior::updateNextPos()
{
    const Point nextPos = _path[_index];
    const unsigned walk = _walkNumber;
    if (nextPos != _currentPos)
        _roleInfo.updateDir(getDir(_currentPos, nextPos));
    // Going on would write the old waypoint's angle into the new walk.
    if (walk != _walkNumber)
        return;

    _roleInfo.currentAngle = getRadian(_currentPos, nextPos);
    updateSpeed();
    reportStep();
}

void RoleWalkBehavior::updateSpeed()
{
    _step = polar(_roleInfo.currentAngle, _currentSpeed);
}

void RoleWalkBehavior::reportStep()
{
    _lastSendPos = 0;
    _roleInfo.reportStep(_currentPos, static_cast<int>(_index));
}

} // namespace nuvo
