// Moves a node, or changes one of its values, at a steady speed. Its owner ticks it.
#pragma once

#include "engine/Node.h"

namespace nuvo {

class SceneEffect;

class EffectController {
public:
    /// `move` goes by the node's position, `moveEffect` by the scene point of a `SceneEffect`.
    enum class Property { x = 1, y, alpha, move, moveEffect, rotation, scaleX, scaleY };
    enum class Change { once = 1, restart, backAndForth };

    /// The target has to outlive the controller. Where it is now is where a repeated run starts.
    EffectController(Node& target, Property property, Change change = Change::once);

    /// For the two moves. `speed` is pixels a tick; the callback hears the end of a single run.
    void start(Point endPoint, double speed, Action callback = {});
    /// For the other properties. `speed` is negative for a value that falls.
    void start(double endValue, double speed, Action callback = {});
    void tick(int tickCount);

    bool isPlaying() const { return _playing; }

private:
    void run(double speed, Action callback);
    void moveHandler(int counts);
    void valueHandler(int counts);
    void finish();

    SceneEffect* getMovedEffect() const;
    Point getPoint() const;
    void setPoint(Point point);
    void setValue(double value);

    Node& _target;
    Property _property;
    Change _change;
    bool _playing = false;
    double _speed = 0;
    Action _callback;

    Point _velocity;
    Point _startPoint;
    Point _endPoint;

    double _startValue = 0;
    double _currentValue = 0;
    double _endValue = 0;
};

} // namespace nuvo
