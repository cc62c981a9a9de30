// Runs the current map: its tiles and camera, the pruning of what is far away, and the player's taps on it.
#pragma once

#include "engine/Input.h"
#include "scene/actions/map/LibMapController.h"
#include "scene/actions/map/LibMapList.h"
#include "scene/actions/map/LibMapViewport.h"
#include "scene/core/MapEnterController.h"
#include "scene/objects/views/LibSceneObjController.h"

namespace nuvo {

class MapController final : public Object {
public:
    explicit MapController(SceneModule& sceneModule);

    LibSceneObjController& getSoController() { return _soController; }

    /// Starts the entry into the current map.
    void resetScene();
    /// Has the camera follow the hero.
    void setFocus();
    void clear(bool force);

private:
    void onDispose() override;
    void mapDataComplete(int mapPath);
    void setSelfComplete();
    void mapLoadComplete();
    /// Brings a camera that may be anywhere to the hero.
    void jumpToHero();

    void tick();
    void updateSurroundings();

    void touchHandler(const Touch& touch);
    void stageClick(Point location);

    SceneModule& _module;
    MapEnterController _mapEnter;
    LibMapList _mapList;
    LibMapViewport _viewport;
    LibMapController _viewController;
    LibSceneObjController _soController;
    bool _mapReady = false;
    bool _selfReady = false;
    bool _renderDue = false;
    int _frameCount = 0;
    Point _touchStart;
};

} // namespace nuvo
