// The route that auto-fight follows through a dungeon, and how far along it the hero is.
#pragma once

#include "base/Geometry.h"

#include <optional>
#include <span>

namespace nuvo {

class AFKInfo {
public:
    /// Takes the current map's route, from its start.
    void initAfkPath();
    void clearAfkPath() { *this = {}; }

    std::optional<Point> getCurrentPathPoint() const { return pointAt(_afkPathIndex); }
    /// At the end of the route, its last point again.
    std::optional<Point> getNextPathPoint() const { return pointAt(_afkPathIndex + 1); }
    void setIndexAdd() { ++_afkPathIndex; }

private:
    std::optional<Point> pointAt(std::size_t index) const;

    /// The map row's own list.
    std::span<const Point> _afkPath;
    std::size_t _afkPathIndex = 0;
};

} // namespace nuvo
