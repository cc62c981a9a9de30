// A map's data file: its size, and where figures may stand.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "scene/actions/map/WalkGrid.h"

namespace nuvo {

struct SceneMapInfo {
    /// Columns or rows. Far more than a map needs (the sandbox's largest has 64 by 52), and the path finder's records
    /// of the largest grid still take only some 35 MB.
    static constexpr int MAX_GRID_SIDE = 1000;

    /// A file that is short, has no cells or more than `MAX_GRID_SIDE` a side fails the reader.
    void initData(ByteArray& in);

    /// A point on a grid line belongs to the cell on its left or above it.
    bool isCanWalk(Point point) const { return cellAt(point) != MapBlockType::empty; }
    bool isAlpha(Point point) const { return cellAt(point) == MapBlockType::alpha; }

    int path = 0;
    int width = 0;
    int height = 0;
    /// The server's broadcast cells across and down.
    int maxServerGridCountX = 0;
    int maxServerGridCountY = 0;
    WalkGrid gridSource;

private:
    MapBlockType cellAt(Point point) const;
};

} // namespace nuvo
