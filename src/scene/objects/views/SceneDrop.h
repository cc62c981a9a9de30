// The view of goods on the ground, and the controller of all such views.
#pragma once

#include "scene/objects/figures/DropEffect.h"
#include "scene/objects/records/SceneDropList.h"
#include "scene/objects/views/BaseSceneObj.h"
#include "scene/objects/views/SceneViewController.h"

namespace nuvo {

// Goods on the ground, drawn by an effect rather than a figure. Name, tap box and tap test are
// those of `BaseSceneObj`.
class SceneDrop final : public BaseSceneObj {
public:
    SceneDrop(SceneDropInfo& info, SceneModule& sceneModule);

    void doMouseClick() override;

private:
    void onDispose() override;
    void initCharacter() override;

    SceneDropInfo& _drop;
    Owned<DropEffect> _effect;
};

// Makes the views of drop records, decides by one shared test whether they are shown, and receives
// their taps.
class SceneDropController final : public SceneViewController<SceneDrop, SceneDropInfo> {
public:
    explicit SceneDropController(SceneModule& sceneModule);

    void dropClick(SceneDropInfo& drop);

private:
    Owned<SceneDrop> createView(SceneDropInfo& info) override;
    bool isShown(const SceneDrop& view) const override;
};

} // namespace nuvo
