/*
 * Spaces out retries with a growing, slightly random delay, counted by a scheduled callback that
 * removes itself when it fires.
 */
#include "boot/RetryPause.h"

#include "base/Random.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace nuvo {

namespace {

constexpr double FIRST_SECONDS = 1;
constexpr double LONGEST_SECONDS = 30;
constexpr double MOST_TAKEN_OFF = 0.2;

} // namespace

RetryPause::RetryPause(Scheduler& scheduler, Random& random)
    : _scheduler(scheduler)
    , _random(random)
{
}

void RetryPause::wait(Object& owner, Action retry)
{
    // Failures 0, 1 and 2 give 1, 2 and 4 seconds; 5 would give 32 and is cut to 30.
    const double base = std::min(LONGEST_SECONDS, FIRST_SECONDS * std::pow(2.0, _failures));
    const double seconds = base * (1 - MOST_TAKEN_OFF * _random.real());
    // The count stops at 4 + 1 = 5, the first at which the cap applies.
    _failures = std::min(_failures + 1, static_cast<int>(std::log2(LONGEST_SECONDS / FIRST_SECONDS)) + 1);

    // Shared with the callback, which needs an id that exists only after `schedule` returns.
    const auto id = std::make_shared<Scheduler::Id>();
    *id = _scheduler.schedule(
        owner, [&scheduler = _scheduler, id, seconds, retry = std::move(retry), elapsed = 0.0](double delta) mutable {
            elapsed += delta;
            if (elapsed < seconds)
                return;
            scheduler.unschedule(*id);
            retry();
        });
}

} // namespace nuvo
