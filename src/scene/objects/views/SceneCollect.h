// The view of a collectable, and the controller of all such views.
#pragma once

#include "scene/objects/records/SceneCollectInfo.h"
#include "scene/objects/views/BaseRole.h"
#include "scene/objects/views/SceneViewController.h"

namespace nuvo {

// A collectable whose template has no picture path still has a view, but one without figure or
// shadow that takes no taps. `hasPicture` is the one test behind all of this.
class SceneCollect final : public BaseRole {
public:
    SceneCollect(SceneCollectInfo& info, SceneModule& sceneModule);

    double getNameHeight() const override { return _collect.getTemplate().height + NAME_GAP; }
    Size getContentSize() const override { return hasPicture() ? BaseRole::getContentSize() : Size{}; }
    // Replaces the base's test of whether the record can be selected.
    bool responseMouse() const override { return hasPicture(); }
    void doMouseClick() override;

private:
    bool hasPicture() const { return !_collect.getTemplate().picPath.empty(); }
    void initCharacter() override;
    bool showShadow() const override { return hasPicture(); }

    SceneCollectInfo& _collect;
};

// Supplies the shared controller with what is special to collectables: how a view is made and
// whether it is shown.
class SceneCollectController final : public SceneViewController<SceneCollect, SceneCollectInfo> {
public:
    explicit SceneCollectController(SceneModule& sceneModule);

    /// Walks there and gathers it, or tells why not.
    void collectClick(SceneCollectInfo& collect);

private:
    Owned<SceneCollect> createView(SceneCollectInfo& info) override;
    bool isShown(const SceneCollect& view) const override;
};

} // namespace nuvo
