// The frames in which a sheet and a sound are first used, against the usual frame of the same run, in the crowd.
#include "core/GlobalManager.h"
#include "core/SoundManager.h"
#include "core/SourceCacheManager.h"
#include "desktop/FramePacer.h"
#include "desktop/SdlAudioPlayer.h"
#include "desktop/SdlRenderer.h"
#include "scene/core/SceneModule.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <cstdio>
#include <filesystem>

int main()
{
    using namespace nuvo;
    constexpr Size SCREEN{960, 640};
    constexpr int WARM_UP_FRAMES = 300;
    constexpr int FRAMES_BETWEEN = 60;
    constexpr int FRAMES_AFTER_ARRIVAL = 1;
    // The client's own sounds, which no fight plays.
    const std::vector<std::string> sounds{"Sound1003", "Sound1007", "Sound1008", "Sound2005", "Sound5006"};

    const LogCapture log;
    const auto renderer = SdlRenderer::createOffscreen(SCREEN.width, SCREEN.height, SCREEN);
    const ResourceFiles files(NUVO_WORLD_DIR);
    const FramePacer realTime;
    SdlAudioPlayer audio(files, realTime, true);
    // The world is given plain pointers to the renderer and the audio player, so both are declared
    // before it and outlive it.
    TestWorld world({.crowd = 100}, {.settings = {.showSplashes = false}, .renderer = renderer.get(), .audio = &audio});
    while (!world.arrive()) {}

    std::vector<double> times;
    std::vector<double> firstUses;
    std::vector<double> calmFrames;
    // Runs one frame of the fight and returns its logic and drawing time in milliseconds, less the
    // server's share. Each result also goes into times, whose size serves below as a count of
    // frames.
    const auto frame = [&] {
        world.hero().hp = world.hero().totalHp;
        if (const auto* hero = world.scene().sceneInfo->getSelfPlayer(); hero && !hero->stateInfo.getAfk())
            world.scene().attackTester->startAFK();
        world.client.clock.advance(1000.0 / 60);
        const double start = threadSeconds() - world.wire.serverSeconds;
        world.client.client.update();
        world.client.client.draw();
        times.push_back(1000 * (threadSeconds() - world.wire.serverSeconds - start));
        return times.back();
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame();

    // Sheets that nothing has asked for yet.
    std::vector<std::string> sheets;
    const std::string effects = concat(NUVO_WORLD_DIR, "/res/image/effects");
    for (const auto& entry : std::filesystem::directory_iterator(effects)) {
        // For a file fire.plist this asks about res/image/effects/fire.png. Sheets that the
        // warm-up has already cached are left out, as their use would not be a first one.
        const std::string path = concat("res/image/effects/", entry.path().stem().string(), ".png");
        if (entry.path().extension() == ".plist" && !globalManager.sourceCacheManager->contains(path))
            sheets.push_back(path);
    }
    // A directory is listed in no set order, so sorting keeps the choice of sheets the same from
    // run to run.
    std::ranges::sort(sheets);

    std::vector<SourceQuote> quotes;
    // Each use takes a new sheet and a new sound, so the shorter list sets the number.
    const std::size_t uses = std::min(sheets.size(), sounds.size());
    for (std::size_t use = 0; use < uses; ++use) {
        for (int i = 0; i < FRAMES_BETWEEN; ++i)
            frame();
        bool loaded = false;
        // The callback writes to loaded by reference, so this pass of the loop must not end before
        // it has run. The quotes stay in the vector until main ends.
        quotes.push_back(globalManager.sourceCacheManager->addPlist(sheets[use], [&loaded] { loaded = true; }));
        globalManager.soundManager->playSound(sounds[use]);
        // Marks where this use begins in times. If the sheet arrives in the third frame, the use
        // is 4 frames long with the one after, and the calm stretch below is then judged by 4
        // frames too.
        const std::size_t usesStart = times.size();
        // The frame that asks, the one in which the sheet arrives, and the one after, by which the sound plays.
        double longest = frame();
        while (!loaded)
            longest = std::max(longest, frame());
        for (int i = 0; i < FRAMES_AFTER_ARRIVAL; ++i)
            longest = std::max(longest, frame());
        firstUses.push_back(longest);

        // As many frames again, in which nothing is new, for comparison.
        const std::size_t used = times.size() - usesStart;
        for (int i = 0; i < FRAMES_BETWEEN; ++i)
            frame();
        double calm = 0;
        for (std::size_t i = 0; i < used; ++i)
            calm = std::max(calm, frame());
        calmFrames.push_back(calm);
    }

    // The median is taken over all frames since the warm-up began, first uses included.
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    const double median = sorted[sorted.size() / 2];
    const double longest = std::ranges::max(firstUses);
    std::printf("Of %zu frames the median takes %.2f ms; of %zu first uses of a sheet and a sound the longest frame "
                "takes %.2f ms\n",
                times.size(), median, firstUses.size(), longest);
    std::printf("In as many frames without a first use the longest takes %.2f ms\n", std::ranges::max(calmFrames));
    std::printf("first_use_frame_over_median %.2f\n", longest / median);
}
