// What the start-up scene and the game stand on. `Client` owns all of it, and it outlives them.
#pragma once

namespace nuvo {

class Engine;
class Host;
class KeyValueStore;
class LoaderManager;
class MessageManager;
class Random;
class WorkerPool;
struct ClientSettings;

struct NativeLayer {
    const ClientSettings& settings;
    Engine& engine;
    MessageManager& socket;
    LoaderManager& loader;
    WorkerPool& workers;
    KeyValueStore& store;
    Random& random;
    /// Null when there is no host app.
    Host* host;
};

} // namespace nuvo
