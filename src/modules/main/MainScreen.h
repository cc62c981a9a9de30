// What lies over the world: the head views, the skill bar, the keys, and the panels that the scene calls for.
#pragma once

#include "modules/main/HeadView.h"
#include "modules/main/KeyJoystick.h"
#include "modules/main/RelivePanel.h"
#include "modules/main/SkillBar.h"
#include "scene/core/SceneHud.h"

namespace nuvo {

class SceneModule;

class MainScreen final : public SceneHud {
public:
    explicit MainScreen(SceneModule& sceneModule);

    void changeTargetInfo(SceneObjInfo* target) override;
    void setHangUpBtnState(bool isAfk) override { _skillBar->setHangUpBtnState(isAfk); }
    void showRelivePanel() override;
    void showArenaResultPanel(const ArenaFightResult& result) override;

private:
    void onDispose() override;
    void selfInfoHandler();
    void keyHandler(const KeyEvent& event);
    void selectSkill(SkillItemInfo& skill);
    void tick();
    /// Whether the hero is there to be played.
    bool takesKeys() const;

    SceneModule& _module;
    Owned<HeadView> _selfHead;
    Owned<HeadView> _targetHead;
    Owned<SkillBar> _skillBar;
    Owned<RelivePanel> _relivePanel;
    KeyJoystick _joystick;
};

} // namespace nuvo
