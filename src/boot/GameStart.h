// Builds the game proper, owns all that `globalManager` and `globalData` point to, and ends it again.
#pragma once

#include "base/Object.h"
#include "boot/NativeLayer.h"

#include <vector>

namespace nuvo {

class GameConfig;
class GameScene;

/// There is one at a time.
class GameStart final : public Object {
public:
    GameStart(const NativeLayer& native, GameScene& scene);

    void setup();

protected:
    void onDispose() override;

private:
    /// Makes a service that lives until the game ends. Services end in the reverse order of their making.
    template <class Service, class... Args>
    Service* make(Args&&... args);

    void createManagers();
    void copyConfig();
    void initData();
    void initManagers();
    void registerModules();
    void updateExtensionPacks(const Action& goOn);
    void tick();

    NativeLayer _native;
    GameScene& _scene;
    GameConfig& _config;
    std::vector<std::shared_ptr<void>> _services;
};

} // namespace nuvo
