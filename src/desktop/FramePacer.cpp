#include "desktop/FramePacer.h"

#include <thread>

namespace nuvo {

namespace {

constexpr std::chrono::nanoseconds FRAME{16'666'667};

} // namespace

double FramePacer::now() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

void FramePacer::waitForNextFrame()
{
    // Counting from when the last frame was due keeps the rate true however late a sleep ends.
    _due += FRAME;
    if (const TimePoint current = std::chrono::steady_clock::now(); current > _due + FRAME)
        _due = current;
    else
        std::this_thread::sleep_until(_due);
}

} // namespace nuvo
