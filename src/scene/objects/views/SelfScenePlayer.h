// The own hero's view. Beside drawing the hero it walks by the joystick, enters portals, keeps the target and the
// camera.
#pragma once

#include "scene/actions/behaviors/SelfPlayerBehaviorList.h"
#include "scene/actions/behaviors/SpriteFlyBehavior.h"
#include "scene/objects/views/ScenePlayer.h"

namespace nuvo {

class SelfScenePlayer final : public ScenePlayer {
public:
    SelfScenePlayer(SelfScenePlayerInfo& info, SceneModule& sceneModule);

    void init() override;

    bool responseMouse() const override { return false; }
    /// While the joystick is held, the walk animation goes on between its short walks.
    void cancelAnima(bool force = false) override;
    /// Shows the chant bar for so many milliseconds, or hides it for none.
    void doRoleReady(int time) { _selfBehaviorList->doRoleReady(time); }

private:
    void onDispose() override;
    void initEvent() override;
    bool showName() const override { return true; }
    void moveHandler() override;
    void walkCompleteHandler() override;
    void styleUpdateHandler() override;
    /// The hero's gathering has the shared bar.
    void otherCollectUpdateHandler() override {}
    void spriteChanged() override;
    void updateBuffStateHandler() override;
    void playDead() override;
    void inFightState() override;
    void outFightState() override;

    void clientStateUpdateHandler();
    void controllPadResetHandler() { cancelAnima(); }
    void levelUpdateHandler() { _hasUpgrade = true; }
    void taskAcceptHandler() { _acceptTask = true; }
    void taskSubmitHandler() { _submitTask = true; }

    void tick();
    void playWaitingEffects();
    void walkByJoystick();
    void pickUpInPassing();
    void enterPortal();
    void selectAtarget();

    SelfScenePlayerInfo& _hero;
    Owned<SelfPlayerBehaviorList> _selfBehaviorList;
    SpriteFlyBehavior _spriteFlyBehavior;
    std::uint64_t _frameCount = 0;
    bool _hasUpgrade = false;
    bool _acceptTask = false;
    bool _submitTask = false;
    bool _hadSendChangeScene = false;
    /// The hero has been away from every portal, so arriving on one does not send it straight back.
    bool _isFarawayGate = false;
    bool _lastFightState = false;
};

} // namespace nuvo
