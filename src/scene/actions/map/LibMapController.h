// Applies the camera to the tiles and to the screen layers that move with the map.
#pragma once

#include "base/Geometry.h"

namespace nuvo {

class LibMapList;
class LibMapViewport;

class LibMapController {
public:
    /// Both have to outlive the controller.
    LibMapController(LibMapList& mapList, const LibMapViewport& viewport);

    void update();
    /// Where the last `update` put the moving layers.
    Point getLayerPosition() const { return _layerPosition; }

private:
    LibMapList& _mapList;
    const LibMapViewport& _viewport;
    Point _layerPosition;
};

} // namespace nuvo
