// How a frame's logic grows when the crowd is ten times as large.
#include "Crowd.h"

#include <cstdio>

namespace {

/// Milliseconds of logic a frame.
struct Logic {
    /// In whole frames, as the game runs them.
    double drawn = 0;
    /// With the drawing left out. A small crowd then never leaves the processor's cache, and a large one does.
    double undrawn = 0;
};

Logic measureLogic(int size)
{
    constexpr int FRAMES = 900;

    nuvo::Crowd crowd(size);
    const auto measure = [&](bool draw) {
        double seconds = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            crowd.fight();
            seconds += crowd.update();
            if (draw)
                crowd.draw();
        }
        return 1000 * seconds / FRAMES;
    };
    const Logic logic{measure(true), measure(false)};
    std::printf("A crowd of %d, with %zu monsters shown: %.4f ms of logic a frame, %.4f ms when nothing is drawn\n",
                size, nuvo::Crowd::countMonsterViews(), logic.drawn, logic.undrawn);
    return logic;
}

} // namespace

int main()
{
    const Logic small = measureLogic(100);
    const Logic large = measureLogic(1000);
    std::printf("When nothing is drawn it grows %.2f times\n", large.undrawn / small.undrawn);
    std::printf("logic_growth_10x %.2f\n", large.drawn / small.drawn);
}
