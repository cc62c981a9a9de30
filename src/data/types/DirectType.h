// The directions that a figure can face.
#pragma once

#include "base/Geometry.h"

namespace nuvo {

class Random;

enum class DirectType { none = 0, leftTop, top, rightTop, left, right, leftBottom, bottom, rightBottom };

constexpr bool isLeft(DirectType dir)
{
    return dir == DirectType::leftTop || dir == DirectType::left || dir == DirectType::leftBottom;
}

/// The diagonal that faces from one scene point to another.
DirectType getDir(Point from, Point to);
/// One of the four diagonals.
DirectType getRandomDir(Random& random);

} // namespace nuvo
