// The services below the scene, behind `globalManager` and `globalData`, without start-up, socket or modules.
#pragma once

#include "base/Random.h"
#include "core/PathManager.h"
#include "core/SoundManager.h"
#include "core/SourceCacheManager.h"
#include "core/TickManager.h"
#include "data/records/GameData.h"
#include "data/records/GlobalData.h"
#include "native/KeyValueStore.h"
#include "native/LoaderManager.h"
#include "native/WorkerPool.h"
#include "scene/actions/map/AStar.h"
#include "scene/objects/figures/EffectCreator.h"
#include "support/PackageBuilder.h"
#include "support/TestEngine.h"
#include "ui/ContainerManager.h"
#include "util/CCCreator.h"

namespace nuvo {

class TestServices : public TestEngine {
public:
    TestServices();
    ~TestServices();

    /// Once only. Answers whether the package was sound.
    bool load(const PackageBuilder& package);
    /// Each frame covers `tickCount` sixtieths of a second.
    void frames(int count = 1, int tickCount = 1);
    /// Runs frames until the sheets, named without an extension, are in the texture cache for good.
    void preload(const std::vector<std::string>& sheets);

    SeededRandom random{1};
    KeyValueStore store;
    WorkerPool workers{0};
    LoaderManager loader{workers, files, engine.textures, engine.spriteFrames};
    TickManager ticks;
    PathManager paths;
    SoundManager sound{audio, random, [] { return std::optional(1); }, false};
    CCCreator creator{engine};
    EffectCreator effects;
    AStar astar;
    Node root;
    Owned<GameData> data;
    Owned<SourceCacheManager> cache;
    Owned<ContainerManager> layers;
};

} // namespace nuvo
