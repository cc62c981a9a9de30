// How a frame's logic grows when the crowd is ten times as large.
#include "Crowd.h"

#include <cstdio>

namespace {

double measureLogic(int size)
{
    constexpr int FRAMES = 3600;

    nuvo::Crowd crowd(size);
    double seconds = 0;
    std::size_t views = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        crowd.fight();
        seconds += crowd.update();
        views += nuvo::Crowd::countMonsterViews();
    }
    std::printf("A crowd of %d, with %zu monsters shown on average: %.4f ms of logic a frame\n", size, views / FRAMES,
                1000 * seconds / FRAMES);
    return seconds;
}

} // namespace

int main()
{
    const double small = measureLogic(100);
    const double large = measureLogic(1000);
    std::printf("logic_growth_10x %.2f\n", large / small);
}
