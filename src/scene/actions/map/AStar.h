// Finds walks over the current map's grid: an A* search over its cells, straightened into a few legs.
#pragma once

#include "base/Geometry.h"
#include "scene/actions/map/WalkGrid.h"

#include <optional>

namespace nuvo {

class AStar {
public:
    static constexpr int MAX_EXPANSIONS = 8000;

    /// Lays the grid out for searching. The grid itself is not needed afterwards.
    void setSource(const WalkGrid& grid);

    /// The start itself, then cell centres, up to the goal's cell or the walkable one that stands in for it.
    std::optional<Path> findPath(Point start, Point goal, double stopDistance = 0, int maxCount = MAX_EXPANSIONS);
    /// The joystick's step: the target, or when that is blocked a cell centre near it on the hero's side.
    std::optional<Point> getAroundIndex2(Point target, Point hero, int firstRing = 1, int lastRing = 5) const;
    /// Whether the cell under the point is blocked.
    bool isScenePosEmpty(Point point) const;
};

} // namespace nuvo
