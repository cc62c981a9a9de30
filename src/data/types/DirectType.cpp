/*
 * Chooses diagonal facings, either from the angle between two points or at random.
 */
#include "data/types/DirectType.h"

#include "base/Random.h"

#include <array>
#include <numbers>

namespace nuvo {

DirectType getDir(Point from, Point to)
{
    constexpr double QUARTER_TURN = std::numbers::pi / 2;
    const double radian = getRadian(from, to);
    // Scene y grows downwards, so positive angles face down. Angles of exactly 0 or a quarter turn
    // either way count as right.
    if (radian >= 0)
        return radian <= QUARTER_TURN ? DirectType::rightBottom : DirectType::leftBottom;
    return radian >= -QUARTER_TURN ? DirectType::rightTop : DirectType::leftTop;
}

DirectType getRandomDir(Random& random)
{
    constexpr std::array DIAGONALS{DirectType::leftTop, DirectType::rightTop, DirectType::leftBottom,
                                   DirectType::rightBottom};
    // `upTo` counts from 1, array places from 0.
    return DIAGONALS[random.upTo(DIAGONALS.size()) - 1];
}

} // namespace nuvo
