/*
 * Reads a map's size and walk cells from its binary file and finds the cell under a point.
 */
#include "scene/actions/map/SceneMapInfo.h"

#include "base/Text.h"
#include "data/records/GlobalData.h"

namespace nuvo {

void SceneMapInfo::initData(ByteArray& in)
{
    path = in.readInt();
    width = in.readInt();
    height = in.readInt();
    const int columns = in.readShort();
    const int rows = in.readShort();
    if (std::min({width, height, columns, rows}) <= 0)
        in.fail("a size or a count of 0 or below");
    else if (std::max(columns, rows) > MAX_GRID_SIDE)
        in.fail(concat("a grid of ", columns, " by ", rows, " cells, more than ", MAX_GRID_SIDE, " a side"));
    const auto cells = in.readBytes(std::int64_t{columns} * rows);
    // After a failure the grid is still empty although the path and sizes may be filled in, so
    // callers have to ask the reader whether the map is usable.
    if (!in.ok())
        return;

    maxServerGridCountX = ceilToInt(static_cast<double>(width) / BROST_WIDTH);
    maxServerGridCountY = ceilToInt(static_cast<double>(height) / BROST_HEIGHT);
    gridSource = {columns, rows, std::vector<MapBlockType>(cells.size())};
    std::ranges::transform(cells, gridSource.cells.begin(), [](std::uint8_t value) { return MapBlockType{value}; });
}

MapBlockType SceneMapInfo::cellAt(Point point) const
{
    // With `x` equal to `GRID_SIZE` the column is 1 - 1 = 0, and just beyond it 1. An `x` of 0
    // gives column -1, which the grid reports as `empty`.
    return gridSource.at(truncateToInt(std::ceil(point.x / GRID_SIZE) - 1),
                         truncateToInt(std::ceil(point.y / GRID_SIZE) - 1));
}

} // namespace nuvo
