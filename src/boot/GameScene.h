// The start-up scene: splashes, the host's SDK, the hot update and the handover. It stays on as the root of the game.
#pragma once

#include "boot/NativeLayer.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace nuvo {

class BaseInterface;
class GameConfig;
class GameStart;
class GameUpdate;
class UpdateView;

class GameScene final : public Node {
public:
    /// `verCode` is the big version.
    GameScene(const NativeLayer& native, std::string verCode);
    ~GameScene() override;

    /// Ends the splash that is showing and shows the next, or goes on after the last. The first call starts the scene.
    void showNextFlash();
    void clearUpdateView();

    /// These two are there once the splashes are over.
    GameConfig& getConfig() const { return *_config; }
    BaseInterface& getSdkInterface() const { return *_sdkInterface; }

protected:
    void onDispose() override;

private:
    void start();
    void sdkReady();
    void startUpdate();
    void enterGame();
    void countHandoverFrame(double delta);

    NativeLayer _native;
    std::string _verCode;
    std::size_t _flashIdx = 0;
    Owned<Node> _flashImg;

    std::unique_ptr<GameConfig> _config;
    Weak<UpdateView> _updateView;
    Owned<BaseInterface> _sdkInterface;
    Owned<GameUpdate> _updateMgr;

    Scheduler::Id _handover = 0;
    int _handoverFrames = 0;
    Owned<GameStart> _game;
};

} // namespace nuvo
