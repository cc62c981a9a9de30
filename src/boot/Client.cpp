/*
 * Ties the devices to the store, socket, engine, workers and loader, and moves them all on by one
 * frame at a time. `update` first lets waiting callbacks run, then the scheduler, then the
 * socket's own frame step, and frees disposed objects last. `gameRestart` serves both the first
 * start and later ones.
 */
#include "boot/Client.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "boot/BaseInterface.h"
#include "boot/GameConfig.h"
#include "boot/GameScene.h"
#include "native/Heap.h"
#include "native/ResourceFiles.h"

namespace nuvo {

namespace {

KeyValueStore openStore(const std::string& writablePath)
{
    return writablePath.empty() ? KeyValueStore() : KeyValueStore(concat(writablePath, Client::STORE_FILE));
}

} // namespace

Client::Client(const Devices& devices, ClientSettings settings)
    : _devices(devices)
    , _settings(std::move(settings))
    , _store(openStore(devices.files.getWritablePath()))
    , _socket(devices.transport, devices.clock, devices.files)
    , _engine(devices.renderer, devices.audio, devices.files, _settings.winSize)
    , _workers(_settings.workerThreads)
    , _loader(_workers, devices.files, _engine.textures, _engine.spriteFrames)
    , _lastFrameTime(devices.clock.now())
{
    returnLargeBlocksToSystem();
    gameRestart();
}

Client::~Client()
{
    // Members are destroyed after this body, so the scene ends while the engine, socket and loader
    // it uses still exist.
    _engine.director.endScene();
    freeDisposed();
}

void Client::gameRestart()
{
    const NativeLayer native{_settings, _engine, _socket, _loader, _workers, _store, _devices.random, _devices.host};
    // `setAppPaths` runs as an argument, so the socket has its version folder before the scene
    // exists.
    _engine.director.runScene(makeOwned<GameScene>(native, setAppPaths())).showNextFlash();
}

void Client::frame()
{
    update();
    draw();
}

void Client::update()
{
    if (_devices.host)
        _devices.host->pump();
    _workers.pump();
    _devices.audio.update();
    // A reply of a few bytes can make and end a thousand nodes, and thousands of replies can come in one frame.
    _socket.pump(freeDisposed);

    const double now = _devices.clock.now();
    // `std::exchange` yields the previous time while storing the new one: 5000 followed by 5016
    // gives a step of 0.016 seconds.
    _engine.scheduler.update((now - std::exchange(_lastFrameTime, now)) / 1000);
    _socket.enterFrame();
    freeDisposed();
}

std::string Client::setAppPaths()
{
    const auto bridge = HostBridge::create(_devices.host, _settings.platform);
    std::string bigVersion = toBigVersion(bridge ? bridge->call(concat(HostCall::getBigVersion)) : std::nullopt);
    const std::string folderName = getVersionFolderName(bigVersion);
    logLine("#bigVersion ", bigVersion, ' ', folderName);
    _socket.setVersion(folderName);
    return bigVersion;
}

} // namespace nuvo
