// A map's data file: its size, and where figures may stand.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "scene/actions/map/WalkGrid.h"

namespace nuvo {

struct SceneMapInfo {
    /// A file that is short or has no cells fails the reader.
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
