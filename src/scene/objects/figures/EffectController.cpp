/*
 * Drives a node toward an end, either a point or a single number. `start` stores the end and
 * passes speed and callback to `run`; `tick` then picks the move or the value handler by property.
 * Each handler takes a plain step while more than this tick's travel is left, and otherwise lands
 * and lets the change decide whether to finish, jump back or turn round.
 */
#include "scene/objects/figures/EffectController.h"

#include "scene/objects/figures/SceneEffect.h"

namespace nuvo {

EffectController::EffectController(Node& target, Property property, Change change)
    : _target(target)
    , _property(property)
    , _change(change)
    , _startPoint(getPoint())
{
    if (property == Property::x || property == Property::y)
        _startValue = _currentValue = property == Property::x ? _startPoint.x : _startPoint.y;
}

void EffectController::start(Point endPoint, double speed, Action callback)
{
    _endPoint = endPoint;
    _velocity = polar(getRadian(getPoint(), endPoint), speed);
    run(speed, std::move(callback));
}

void EffectController::start(double endValue, double speed, Action callback)
{
    _endValue = endValue;
    run(speed, std::move(callback));
}

void EffectController::tick(int tickCount)
{
    if (!_playing)
        return;
    const int counts = std::max(tickCount, 0);
    if (_property == Property::move || _property == Property::moveEffect)
        moveHandler(counts);
    else
        valueHandler(counts);
}

void EffectController::run(double speed, Action callback)
{
    _playing = true;
    _speed = speed;
    _callback = std::move(callback);
}

void EffectController::moveHandler(int counts)
{
    const Point current = getPoint();
    // A point exactly one tick's travel away counts as reached, so the end is set outright and not
    // approached by adding up fractions.
    if (getPointDistance(current, _endPoint) > _speed * counts) {
        setPoint(current + _velocity * counts);
        return;
    }

    setPoint(_change == Change::restart ? _startPoint : _endPoint);
    if (_change == Change::once) {
        finish();
    } else if (_change == Change::backAndForth) {
        _velocity = _velocity * -1;
        _endPoint = std::exchange(_startPoint, current);
    }
}

void EffectController::valueHandler(int counts)
{
    // Both sides are absolute, so falling values work too. From 0 to 10 at speed 3, single ticks
    // give 3, 6, 9, then 10, since the 1 left is no more than 3.
    if (std::abs(_endValue - _currentValue) > std::abs(_speed * counts)) {
        setValue(_currentValue + _speed * counts);
        return;
    }

    setValue(_change == Change::restart ? _startValue : _endValue);
    if (_change == Change::once) {
        finish();
    } else if (_change == Change::backAndForth) {
        // The way back needs both the ends and the sign of the speed turned; with only one of them
        // the value would not travel toward its end.
        std::swap(_startValue, _endValue);
        _speed = -_speed;
    }
}

void EffectController::finish()
{
    _playing = false;
    // The callback is taken out before it is called, so one that calls `start` keeps the new
    // callback it has just stored.
    if (const Action callback = std::exchange(_callback, nullptr))
        callback();
}

SceneEffect* EffectController::getMovedEffect() const
{
    return _property == Property::moveEffect ? dynamic_cast<SceneEffect*>(&_target) : nullptr;
}

Point EffectController::getPoint() const
{
    const SceneEffect* effect = getMovedEffect();
    return effect ? effect->getScenePoint() : _target.getPosition();
}

void EffectController::setPoint(Point point)
{
    if (SceneEffect* effect = getMovedEffect())
        effect->move(point);
    else
        _target.setPosition(point);
}

void EffectController::setValue(double value)
{
    _currentValue = value;
    switch (_property) {
    case Property::x: return _target.setPositionX(value);
    case Property::y: return _target.setPositionY(value);
    case Property::alpha: return _target.setOpacity(value);
    case Property::rotation: return _target.setRotation(value);
    case Property::scaleX: return _target.setScaleX(value);
    case Property::scaleY: return _target.setScaleY(value);
    case Property::move:
    case Property::moveEffect: return;
    }
}

} // namespace nuvo
