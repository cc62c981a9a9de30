// The view of a pet, a partner or the escort car, and the controller of the pets' or the partners' views.
#pragma once

#include "scene/objects/records/SceneCompanionList.h"
#include "scene/objects/views/SceneAttackableRole.h"
#include "scene/objects/views/SceneViewController.h"

namespace nuvo {

class ScenePlayer;
class SelfCompanionAFKBehavior;

class SceneCompanion final : public SceneAttackableRole {
public:
    SceneCompanion(SceneCompanionInfo& info, SceneModule& sceneModule);
    ~SceneCompanion() override;

    void init() override;

    ObjectId getOwnerId() const { return _companion.ownerId; }
    /// The player's own pet or partner, which joins the hero's fights. The escort car is not.
    bool isOwnFighter() const;
    /// False also while the setting hides other players' companions.
    bool getFigureVisible() const override;
    /// For a view that the setting has kept off the layer although it was to be drawn.
    void returnToLayer() { showFigure(); }

    double getNameHeight() const override;
    Size getContentSize() const override { return {}; }
    bool responseMouse() const override { return false; }
    void cancelAnima(bool force = false) override;
    void playAttack() override;

private:
    void onDispose() override;
    void initEvent() override;
    void initCharacter() override;
    bool showName() const override { return !_isHideFigure; }
    bool showShadow() const override { return !_isHideFigure; }
    bool showBloodLabel() const override { return false; }
    void walkStartHandler() override { doAnima(AnimaInfoList::petWalk); }
    void walkCompleteHandler() override { cancelAnima(true); }
    void styleUpdateHandler();

    SceneCompanionInfo& _companion;
    const bool _isHideFigure;
    const bool _isCar;
    Owned<SelfCompanionAFKBehavior> _afkBehavior;
};

class SceneCompanionController final : public SceneViewController<SceneCompanion, SceneCompanionInfo> {
public:
    SceneCompanionController(SceneModule& sceneModule, SceneCompanionList& list);

    /// The view that plays the attacks of the own pet or partner.
    SceneCompanion* getSelfCompanion() const { return _selfCompanion.get(); }
    /// Applies the setting and the owners' visibility to every view.
    void updateFigureList();
    /// Has one player's companions follow that player's visibility.
    void updateAFigure(const ScenePlayer& owner);

private:
    Owned<SceneCompanion> createView(SceneCompanionInfo& info) override;
    bool isShown(const SceneCompanion& view) const override;

    Weak<SceneCompanion> _selfCompanion;
};

} // namespace nuvo
