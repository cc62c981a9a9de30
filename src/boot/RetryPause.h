// The pause before a failed fetch is tried again.
#pragma once

#include "base/Object.h"

namespace nuvo {

class Random;
class Scheduler;

/// One second at first, doubled after each failure up to 30 seconds, and shorter by a random share of up to a fifth,
/// so that the clients of a host that fails fall out of step.
class RetryPause {
public:
    RetryPause(Scheduler& scheduler, Random& random);

    /// Runs `retry` once the pause is over, on the scheduler's clock, unless the owner has ended by then.
    void wait(Object& owner, Action retry);
    /// The next pause is the first again.
    void reset() { _failures = 0; }

private:
    Scheduler& _scheduler;
    Random& _random;
    int _failures = 0;
};

} // namespace nuvo
