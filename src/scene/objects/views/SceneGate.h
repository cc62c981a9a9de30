// The view of a portal, and the controller of all such views.
#pragma once

#include "scene/objects/records/SceneGateList.h"
#include "scene/objects/views/BaseSceneObj.h"
#include "scene/objects/views/SceneViewController.h"

namespace nuvo {

class SceneGate final : public BaseSceneObj {
public:
    using BaseSceneObj::BaseSceneObj;

    void doMouseClick() override;

private:
    void initCharacter() override;
    /// It has a label of its own.
    bool showName() const override { return false; }
};

class SceneGateController final : public SceneViewController<SceneGate, SceneGateInfo> {
public:
    explicit SceneGateController(SceneModule& sceneModule);

    /// Walks to the portal and through it.
    void gateClick(const SceneGate& gate);
    void updateGateVisibleByPos(Point position);
    /// Keeps every view when the map entered is the map left.
    void clear() override;

private:
    Owned<SceneGate> createView(SceneGateInfo& info) override;
    bool isShown(const SceneGate& view) const override;
};

} // namespace nuvo
