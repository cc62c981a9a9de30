/*
 * Brings up a signed-in client with a software renderer amid a crowd, then lets a benchmark step
 * it frame by frame. Construction runs the world until the crowd is on screen; after that the
 * caller repeats fight, update and, if it wants pictures, draw. Both timed methods read this
 * thread's processor time, and moveOn changes the map between frames.
 */
#include "Crowd.h"

#include "scene/core/SceneModule.h"
#include "scene/objects/views/SceneMonster.h"

#include <fstream>

namespace nuvo {

namespace {

constexpr Size SCREEN{960, 640};

TestSetup drawnBy(Renderer& renderer)
{
    // With the worker threads that the program has.
    return {.settings = {.showSplashes = false}, .renderer = &renderer};
}

} // namespace

Crowd::Crowd(int size)
    : _renderer(SdlRenderer::createOffscreen(SCREEN.width, SCREEN.height, SCREEN))
    , world({.crowd = size}, drawnBy(*_renderer))
{
    // Frames run far faster than files load, so their number says little.
    while (!world.arrive()) {}
    // The cap on other players is reached after two hundred frames.
    const SceneMonsterList& monsters = world.scene().sceneInfo->sceneMonsterList;
    // At least 300 frames run, and more while the monster views still lag behind the scene's
    // records.
    for (int frame = 0; frame < 300 || countMonsterViews() < monsters.records().size(); ++frame) {
        fight();
        world.scene().attackTester->stopAFK();
        update();
    }
    world.frames(60);
}

void Crowd::fight()
{
    world.hero().hp = world.hero().totalHp;
    const SelfScenePlayerInfo* const hero = world.scene().sceneInfo->getSelfPlayer();
    if (hero && !hero->stateInfo.getAfk())
        world.scene().attackTester->startAFK();
}

double Crowd::update()
{
    world.client.clock.advance(1000.0 / 60);
    // The server's seconds are taken off at both ends: if 10 ms pass and 4 of them are the
    // server's, 6 ms are answered.
    const double start = threadSeconds() - world.wire.serverSeconds;
    world.client.client.update();
    return threadSeconds() - world.wire.serverSeconds - start;
}

double Crowd::draw()
{
    const double start = threadSeconds();
    world.client.client.draw();
    return threadSeconds() - start;
}

void Crowd::moveOn()
{
    constexpr std::array ROUND{1201, 1001, 1003, 1001, 4001, 1001};
    world.realm().travel(world.hero(), ROUND[_moves++ % ROUND.size()]);
}

std::size_t Crowd::countMonsterViews()
{
    return TestWorld::scene().controllerList->monsterController->views().size();
}

// A line "VmRSS: 2048 kB" gives 2. A missing process or field gives 0.
double readMemory(std::string_view field, const std::string& process)
{
    std::ifstream status(concat("/proc/", process, "/status"));
    for (std::string line; std::getline(status, line);) {
        if (const auto words = split(line, ": \t"); words.size() > 1 && words[0] == field)
            return parseInt(words[1]).value_or(0) / 1024.0;
    }
    return 0;
}

} // namespace nuvo
