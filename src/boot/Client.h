// The whole client, over the few devices that it needs. Whoever has one calls `frame` sixty times a second.
#pragma once

#include "boot/ClientSettings.h"
#include "engine/Engine.h"
#include "native/KeyValueStore.h"
#include "native/LoaderManager.h"
#include "native/MessageManager.h"
#include "native/WorkerPool.h"

namespace nuvo {

class Random;

/// They must outlive the client.
struct Devices {
    ResourceFiles& files;
    Renderer& renderer;
    AudioPlayer& audio;
    const Clock& clock;
    Random& random;
    Transport& transport;
    /// Null when there is no host app.
    Host* host = nullptr;
};

/// There is one at a time. Without a writable path its key-value store is kept in memory.
class Client {
public:
    /// Under the writable path.
    static constexpr std::string_view STORE_FILE = "store.json";

    /// Starts with the start-up scene.
    Client(const Devices& devices, ClientSettings settings);
    ~Client();

    /// Ends whatever runs, and starts again with a new start-up scene.
    void gameRestart();

    void frame();
    /// A frame without its drawing: the callbacks that are due, the scheduler, the tick list, and freeing.
    void update();
    void draw() { _engine.director.drawScene(); }

    Engine& getEngine() { return _engine; }
    KeyValueStore& getKeyValueStore() { return _store; }
    MessageManager& getSocket() { return _socket; }
    bool isExitRequested() const { return _socket.isExitRequested(); }

private:
    std::string setAppPaths();

    Devices _devices;
    ClientSettings _settings;
    KeyValueStore _store;
    MessageManager _socket;
    Engine _engine;
    WorkerPool _workers;
    LoaderManager _loader;
    double _lastFrameTime;
};

} // namespace nuvo
