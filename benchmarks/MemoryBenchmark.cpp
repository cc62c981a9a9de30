// Whether memory grows from map change to map change. The server is in this process too.
#include "Crowd.h"

#include <cstdio>

int main()
{
    using namespace nuvo;
    constexpr int FRAMES_PER_MAP = 240;

    Crowd crowd;
    const auto measureAfter = [&](int changes) {
        for (int change = 0; change < changes; ++change) {
            crowd.moveOn();
            for (int frame = 0; frame < FRAMES_PER_MAP; ++frame) {
                crowd.fight();
                crowd.update();
                // Often enough for every text and picture to be drawn, and for the loader to keep up.
                if (frame % 8 == 0)
                    crowd.draw();
            }
        }
        return readMemory("VmRSS");
    };
    const double early = measureAfter(20);
    const double late = measureAfter(180);
    std::printf("Resident: %.1f MB after 20 map changes, %.1f MB after 200\n", early, late);
    std::printf("memory_growth %.3f\n", late / early);
}
