/*
 * Hands the current view to the tile list and then places four layers at one common offset, so
 * that they move together.
 */
#include "scene/actions/map/LibMapController.h"

#include "core/GlobalManager.h"
#include "scene/actions/map/LibMapList.h"
#include "scene/actions/map/LibMapViewport.h"
#include "ui/ContainerManager.h"

namespace nuvo {

LibMapController::LibMapController(LibMapList& mapList, const LibMapViewport& viewport)
    : _mapList(mapList)
    , _viewport(viewport)
{
}

void LibMapController::update()
{
    const Rect& view = _viewport.getViewRect();
    _mapList.updateMaps(_viewport.getMaxRect(), view);

    // Adding 0.5 before the floor rounds to whole units: a view.x of 10.4 gives floor(-9.9), which
    // is -10.
    const Point position{std::floor(-view.x + 0.5), std::floor(view.y + 0.5)};
    ContainerManager& layers = *globalManager.containerManager;
    for (Node* layer : {&layers.mapContainer, &layers.seContainer, &layers.sceneObjContainer, &layers.effectContainer})
        layer->setPosition(position);
}

} // namespace nuvo
