// A server clock that shows whatever the test sets.
#pragma once

#include "core/ServerClock.h"

namespace nuvo {

struct ManualServerClock final : ServerClock {
    double getSystemTime() const override { return time; }

    double time = 0;
};

} // namespace nuvo
