// Real time: the monotonic clock, and the wait that holds the frame loop at 60 Hz.
#pragma once

#include "base/Clock.h"

#include <chrono>

namespace nuvo {

/// As a clock it counts from its own creation.
class FramePacer final : public Clock {
public:
    double now() const override;

    /// Sleeps until the next frame is due. Time lost to a long stall is not made up for.
    void waitForNextFrame();

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    TimePoint _start = std::chrono::steady_clock::now();
    TimePoint _due = _start;
};

} // namespace nuvo
