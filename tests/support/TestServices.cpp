/*
 * The constructor points the global managers at services owned here and the destructor empties
 * them again, so only one such object can be in use at a time.
 */
#include "support/TestServices.h"

namespace nuvo {

TestServices::TestServices()
{
    globalManager.engine = &engine;
    globalManager.random = &random;
    globalManager.keyValueStore = &store;
    globalManager.loaderManager = &loader;
    globalManager.tickManager = &ticks;
    globalManager.pathManager = &paths;
    globalManager.soundManager = &sound;
    globalManager.ccCreator = &creator;
    globalManager.effectCreator = &effects;
    globalManager.astar = &astar;

    // The cache is given `*globalData.systemDateInfo`, so the game data must exist before it.
    data = makeOwned<GameData>();
    cache = makeOwned<SourceCacheManager>(engine, loader, *globalData.systemDateInfo);
    cache->setup(ticks);
    globalManager.sourceCacheManager = cache.get();
    layers = makeOwned<ContainerManager>(root);
    globalManager.containerManager = layers.get();
}

TestServices::~TestServices()
{
    // These go in the reverse order of their making, and disposed objects are freed while the
    // globals are still set.
    layers.reset();
    cache.reset();
    data.reset();
    freeDisposed();
    globalManager = {};
    globalData = {};
}

bool TestServices::load(const PackageBuilder& package)
{
    ByteArray in(package.bytes());
    return !globalData.allTemplates->load(in);
}

void TestServices::frames(int count, int tickCount)
{
    for (int frame = 0; frame < count; ++frame) {
        workers.pump();
        // Time moves on by `tickCount` intervals within a single call: `frames(1, 3)` enters one
        // frame three intervals later, `frames(3)` enters three.
        ticks.enterFrame(ticks.currentTime + 1000 * FRAME_INTERVAL * tickCount);
        freeDisposed();
    }
}

void TestServices::preload(const std::vector<std::string>& sheets)
{
    for (const std::string& sheet : sheets) {
        // The callback writes to this local, so the loop below must not be left before it has run.
        bool loaded = false;
        const SourceQuote quote = cache->addPlist(
            sheet + ".png", [&loaded] { loaded = true; }, SourceClearType::neverClear);
        while (!loaded)
            frames();
    }
}

} // namespace nuvo
