// Tweens of a node's properties, one after the other, counted in ticks.
#pragma once

#include "engine/Node.h"

namespace nuvo {

enum class PropKind { x = 1, y = 2, opacity = 3, wait = 4 };

/// One step. With a `tickCount` above 0 it only counts, and ends on the tick after that many.
struct PropInfo {
    Weak<Node> target;
    PropKind kind = PropKind::wait;
    int tickCount = 0;
    /// Where it starts; it moves on by `speed` each tick.
    double value = 0;
    double end = 0;
    double speed = 0;
    double acceleration = 0;
    int ticksDone = 0;

    /// Answers whether the step has ended.
    bool tick();
};

class PropController : public Object {
public:
    void setInfo(std::vector<PropInfo> steps);
    /// Runs after the last step. It may dispose the controller.
    void setCallBack(Action callback) { _callback = std::move(callback); }
    void pStart();

private:
    void tick();

    std::vector<PropInfo> _steps;
    std::size_t _current = 0;
    Action _callback;
};

} // namespace nuvo
