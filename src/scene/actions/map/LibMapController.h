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

private:
    LibMapList& _mapList;
    const LibMapViewport& _viewport;
};

} // namespace nuvo
