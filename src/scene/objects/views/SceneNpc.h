// The view of an NPC with its task mark, and the controller of all such views.
#pragma once

#include "scene/objects/records/SceneNpcInfo.h"
#include "scene/objects/views/BaseRole.h"
#include "scene/objects/views/SceneViewController.h"

namespace nuvo {

class SceneNpc final : public BaseRole {
public:
    SceneNpc(SceneNpcInfo& info, SceneModule& sceneModule);

    double getNameHeight() const override { return _npc.getTemplate().getPicHeight() + NAME_GAP; }
    Size getContentSize() const override;
    void doMouseClick() override;

private:
    void initEvent() override;
    void initCharacter() override { taskStateUpdate(); }
    /// The figure is built here, so an NPC that the hero never comes near loads no sheet.
    void showFigure() override;
    void buildFigure();
    bool showName() const override;
    void selectChangeHandler() override { updateSelectView("icon/selected2.png"); }
    void taskStateUpdate();

    SceneNpcInfo& _npc;
    Weak<ImageView> _stateImage;
    bool _figureBuilt = false;
};

class SceneNpcController final : public SceneViewController<SceneNpc, SceneNpcInfo> {
public:
    explicit SceneNpcController(SceneModule& sceneModule);

    /// Makes it the target, walks to it and opens its panel.
    void npcClick(SceneNpc& npc);
    /// Keeps every view when the map entered is the map left.
    void clear() override;

private:
    Owned<SceneNpc> createView(SceneNpcInfo& info) override;
    /// Near the hero.
    bool isShown(const SceneNpc& view) const override;
};

} // namespace nuvo
