/*
 * Runs the start-up as a chain of callbacks: each splash calls for the next, the last leads to
 * `start`, and the end of the update leads to `enterGame`. With a host SDK the update waits for
 * the SDK's callback; without one it begins at once. The config, the host interface and later the
 * game belong to this node, and callbacks are bound weakly to it.
 */
#include "boot/GameScene.h"

#include "base/Log.h"
#include "boot/BaseInterface.h"
#include "boot/GameConfig.h"
#include "boot/GameStart.h"
#include "boot/GameUpdate.h"
#include "boot/UpdateView.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <array>

namespace nuvo {

namespace {

/// Its times are in seconds.
struct FlashInfo {
    const char* path;
    double time = 2;
    double fadeInTime = 1;
    double fadeOutTime = 1;
};

constexpr std::array FLASHES{FlashInfo{"flash.png"}, FlashInfo{"flash1.png"}};

/// Explains the marks of the start-up tip.
constexpr std::array LEGEND{
    "#正在为您启动游戏(*):(空):正在初始化，(!):初始化sdk完成",
    "#(.):正在获取url，(!.):获取url成功",
    "#(..):正在获取version.txt，(!..):获取version.txt成功",
    "#(...):准备开始更新",
};

constexpr int HANDOVER_FRAME = 11;

} // namespace

GameScene::GameScene(const NativeLayer& native, std::string verCode)
    : _native(native)
    , _verCode(std::move(verCode))
{
}

GameScene::~GameScene() = default;

void GameScene::showNextFlash()
{
    Engine& engine = _native.engine;
    _flashImg.reset();
    // The index moves on before loading, so a splash whose picture is missing is skipped and not
    // tried again. With splashes off the loop is passed over and the start follows directly.
    while (_native.settings.showSplashes && _flashIdx < FLASHES.size()) {
        const FlashInfo& flash = FLASHES[_flashIdx++];
        const TexturePtr texture = engine.textures.load(flash.path);
        if (!texture)
            continue;
        // Only the sprite holds it, so it goes with the splash.
        engine.textures.remove(flash.path);

        const Size screen = engine.director.getWinSize();
        _flashImg = makeOwned<Sprite>(wholeFrame(texture));
        _flashImg->setOpacity(0);
        _flashImg->setPosition(screen.width / 2, screen.height / 2);
        attach(*_flashImg);
        // With the default times a splash takes 1 + 2 + 1 = 4 seconds before the last step calls
        // this method again.
        engine.scheduler.runAction(*_flashImg, {ActionStep::fadeIn(flash.fadeInTime), ActionStep::delay(flash.time),
                                                ActionStep::fadeOut(flash.fadeOutTime),
                                                ActionStep::call(bindWeak(this, &GameScene::showNextFlash))});
        return;
    }
    start();
}

void GameScene::clearUpdateView()
{
    if (_updateView)
        _updateView->dispose();
}

void GameScene::onDispose()
{
    // The game goes first because it holds references to the config and the host interface.
    _game.reset();
    _updateMgr.reset();
    _sdkInterface.reset();
    _flashImg.reset();
    Node::onDispose();
}

void GameScene::start()
{
    _config = std::make_unique<GameConfig>(_native.settings, _native.engine.files, _native.store);
    _config->bigVersion = _verCode;
    logLine("#self.config.bigVersion ", _verCode);

    const auto bridge = HostBridge::create(_native.host, _config->platformId);
    _config->setSdkId(bridge ? bridge->getSDKID() : std::nullopt);
    for (const char* line : LEGEND)
        logLine(line);

    _updateView = addChild(makeOwned<UpdateView>(_native.engine, *_config));
    _updateView->setProgress(100);
    _updateView->setTips(START_UP_TIP);

    // The bridge is passed on only for a build with a host SDK, so with id 0 or 9999999 the
    // interface has no host even if a bridge exists.
    _sdkInterface = makeOwned<BaseInterface>(_config->inSDK() ? bridge : std::nullopt);
    // Must exist before `initSdk` is called, since `sdkReady` finds nothing to start without it.
    _updateMgr = makeOwned<GameUpdate>(_native, *_config, *_updateView, bindWeak(this, &GameScene::enterGame));
    if (_config->inSDK()) {
        _sdkInterface->setCallback(bindWeak(this, &GameScene::sdkReady));
        _sdkInterface->callHost(HostCall::initSdk);
    } else {
        startUpdate();
    }
}

void GameScene::sdkReady()
{
    if (_updateView)
        _updateView->setTips(concat(START_UP_TIP, '!'));
    startUpdate();
}

void GameScene::startUpdate()
{
    if (_updateMgr)
        _updateMgr->checkUpdate();
}

void GameScene::enterGame()
{
    logLine("#GameScene:enterGame");
    // This is called from inside `GameUpdate`, so the updater must not be destroyed here; that
    // waits for the scheduled handover.
    _handover = _native.engine.scheduler.schedule(*this, bindWeak(this, &GameScene::countHandoverFrame));
}

void GameScene::countHandoverFrame(double)
{
    // The first ten calls only count; the eleventh builds the game.
    if (++_handoverFrames < HANDOVER_FRAME)
        return;
    _game = makeOwned<GameStart>(_native, *this);
    _game->setup();
    _updateMgr.reset();
    _native.engine.scheduler.unschedule(_handover);
}

} // namespace nuvo
