// Shakes the world on the screen for seven ticks.
#pragma once

#include "base/Object.h"

namespace nuvo {

class ShakeBehavior : public Object {
public:
    /// Starts a shake, ending one that still runs.
    void init();
    void stop();

private:
    /// Puts the world back where a shake under way has moved it.
    void onDispose() override;
    void tick();
    void setObjPos() const;

    std::size_t _currentIndex = 0;
    double _currentDy = 0;
};

} // namespace nuvo
