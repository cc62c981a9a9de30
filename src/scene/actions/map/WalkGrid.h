// A map's walk cells, `GRID_SIZE` pixels a side.
#pragma once

#include "data/types/MapBlockType.h"

#include <vector>

namespace nuvo {

struct WalkGrid {
    /// Counted from 0. Outside the grid every cell is blocked.
    MapBlockType at(int column, int row) const
    {
        if (column < 0 || column >= columns || row < 0 || row >= rows)
            return MapBlockType::empty;
        return cells[static_cast<std::size_t>(row) * columns + column];
    }

    int columns = 0;
    int rows = 0;
    /// Row by row, from the top.
    std::vector<MapBlockType> cells;
};

} // namespace nuvo
