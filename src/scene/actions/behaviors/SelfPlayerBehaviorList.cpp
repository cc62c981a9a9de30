/*
 * Runs the small per-tick routines of the own hero: claiming drops outside auto-fight, running
 * about in fear, and showing a chant bar. SelfPlayerBehaviorList holds them as members, passes
 * outside calls on to them and disposes of them with itself. Drop claiming registers its tick on
 * construction, whereas the fear walk ticks only between start and stop. Gathering follows the
 * hero's collect id, which is read again at each collect event.
 */
#include "scene/actions/behaviors/SelfPlayerBehaviorList.h"

#include "base/Random.h"
#include "core/YuyanbaoManager.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"

namespace nuvo {

SelfGetDropBehavior::SelfGetDropBehavior(SelfScenePlayerInfo& hero, SceneModule& sceneModule)
    : _hero(hero)
    , _module(sceneModule)
{
    ticks().addTick<&SelfGetDropBehavior::tick>(this);
}

void SelfGetDropBehavior::tick()
{
    constexpr int TICKS_PER_CLAIM = 20;

    // The count stands still during auto-fight and goes on from where it was afterwards.
    if (_hero.stateInfo.getAfk())
        return;
    // The count runs 1 to 19 and then wraps to 0, so the first claim comes on the twentieth
    // counted tick.
    _frameCount = (_frameCount + 1) % TICKS_PER_CLAIM;
    if (_frameCount != 0)
        return;
    if (SceneDropInfo* const drop = _module.sceneInfo->sceneDropList.getNearlyCanPickItem(_hero.getPosition()))
        _module.walkTester->doDrop(*drop);
}

RoleFareBehavior::RoleFareBehavior(SelfScenePlayerInfo& hero, SceneModule& sceneModule)
    : _hero(hero)
    , _module(sceneModule)
{
}

void RoleFareBehavior::start()
{
    ticks().addTick<&RoleFareBehavior::tick>(this);
}

void RoleFareBehavior::stop()
{
    ticks().removeTick<&RoleFareBehavior::tick>(this);
}

void RoleFareBehavior::tick()
{
    constexpr int TICKS_PER_RUN = 20;
    constexpr double REACH = 100;

    // Neither start nor stop resets this count: a fear stopped at 15 makes the next one run on its
    // fifth tick.
    _currentTick = (_currentTick + 1) % TICKS_PER_RUN;
    if (_currentTick != 0)
        return;
    Random& random = *globalManager.random;
    const Point offset{random.between(REACH, -REACH), random.between(REACH, -REACH)};
    _module.walkTester->doWalk(globalData.currentMapId, _hero.getPosition() + offset, 0, {}, /*force=*/true);
}

void RoleReadyBehavior::start(int time)
{
    const std::string& title = globalManager.yuyanbaoManager->getYuyanbao("scene.attackTips5");
    globalManager.containerManager->showProgressBar(time, ProgressKind::chanting, title);
}

void RoleReadyBehavior::stop()
{
    globalManager.containerManager->hideProgressBar(ProgressKind::chanting);
}

SelfPlayerBehaviorList::SelfPlayerBehaviorList(SelfScenePlayerInfo& hero, SceneModule& sceneModule)
    : _hero(hero)
    , _afk(hero, sceneModule)
    , _collect(hero, sceneModule)
    , _getDrop(hero, sceneModule)
    , _fare(hero, sceneModule)
{
    hero.addEventListener<&SelfPlayerBehaviorList::collectUpdateHandler>(GlobalEventType::sceneInfo_collect, this);
}

void SelfPlayerBehaviorList::doRoleReady(int time)
{
    // There is one bar, and a gathering ends only when its own time on it has run out.
    if (time <= 0)
        _ready.stop();
    else if (_hero.getCollectId() == NO_COLLECT)
        _ready.start(time);
}

void SelfPlayerBehaviorList::onDispose()
{
    _afk.dispose();
    _collect.dispose();
    _ready.dispose();
    _fare.dispose();
    _getDrop.dispose();
}

// Another event that still carries an id calls init again, even when a gathering is already under
// way.
void SelfPlayerBehaviorList::collectUpdateHandler()
{
    if (_hero.getCollectId() == NO_COLLECT)
        _collect.stop();
    else
        _collect.init();
}

} // namespace nuvo
