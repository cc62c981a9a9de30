// The instructions of a frame's logic in a crowd of the size given, with nothing drawn. Unlike time they do not change
// with the machine's load. `benchmarks/run` runs it under Callgrind, which then counts only the client's updates: the
// program switches the count on around them, and Callgrind is told to switch it off while the server steps.
#include "Crowd.h"

#include <valgrind/callgrind.h>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace nuvo;
    constexpr int FRAMES = 600;

    const std::optional<int> size = argc == 2 ? parseInt(argv[1]) : std::nullopt;
    if (!size || *size < 1 || !RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "Usage: valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no %s CROWD\n",
                     argv[0]);
        return EXIT_FAILURE;
    }
    Crowd crowd(*size);
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < FRAMES; ++frame) {
        crowd.fight();
        crowd.world.client.clock.advance(1000.0 / 60);
        CALLGRIND_TOGGLE_COLLECT;
        crowd.world.client.client.update();
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("A crowd of %d, with %zu monsters shown: %d frames counted\n", *size, Crowd::countMonsterViews(),
                FRAMES);
}
