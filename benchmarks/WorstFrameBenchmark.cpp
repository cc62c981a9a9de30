// The game thread's worst frames against its usual one, through map changes and fights in the crowd.
#include "Crowd.h"

#include <cstdio>

int main()
{
    using namespace nuvo;
    constexpr int ROUND_TRIPS = 6;
    constexpr int FRAMES_IN_CROWD = 1500;
    constexpr int FRAMES_AWAY = 300;

    Crowd crowd;
    std::vector<double> times;
    for (int trip = 0; trip < ROUND_TRIPS; ++trip) {
        // The hero starts in the crowd, and the move after each stay takes it away or back. The
        // calls to moveOn are not timed, but the frames that follow them are.
        for (const int frames : {FRAMES_IN_CROWD, FRAMES_AWAY}) {
            for (int frame = 0; frame < frames; ++frame) {
                crowd.fight();
                const double logic = crowd.update();
                times.push_back(1000 * (logic + crowd.draw()));
            }
            crowd.moveOn();
        }
    }

    std::ranges::sort(times);
    const double median = times[times.size() / 2];
    // Multiplied before dividing, to keep the precision: 10800 frames give index 10789, which
    // leaves ten frames above it.
    const double worst = times[times.size() * 999 / 1000];
    std::printf("Of %zu frames the median takes %.2f ms, the 99.9th percentile %.2f ms and the longest %.2f ms\n",
                times.size(), median, worst, times.back());
    std::printf("worst_frame_over_median %.2f\n", worst / median);
}
