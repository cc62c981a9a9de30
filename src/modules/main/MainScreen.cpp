/*
 * Puts the head views and the skill bar over the world and connects them with the scene. News of
 * the hero comes through an event, targets and panels through the `SceneHud` overrides, and keys
 * through the director's listener. `tick` keeps the joystick steering and removes the revive panel
 * once it is no longer needed. `takesKeys` is the one place that decides whether keys count.
 */
#include "modules/main/MainScreen.h"

#include "engine/Engine.h"
#include "modules/arena/ArenaResultPanel.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

/// Between the head views and the edges of the screen.
constexpr Point HEAD_GAP{10, 6};
/// Above the pop-ups.
constexpr int RELIVE_DEPTH = 1;

} // namespace

MainScreen::MainScreen(SceneModule& sceneModule)
    : _module(sceneModule)
    , _selfHead(makeOwned<HeadView>())
    , _targetHead(makeOwned<HeadView>())
    , _skillBar(makeOwned<SkillBar>(bindWeak(this, &MainScreen::selectSkill)))
{
    // The nodes are attached by reference and stay owned by this class, so `onDispose` has to
    // release them.
    Node& layer = globalManager.containerManager->fixUIContainer;
    _selfHead->setName("selfHead");
    _selfHead->setAnchorPoint(Anchor::topLeft);
    // Heights count from the bottom of the screen, so the gap is taken off `GAME_HEIGHT`.
    _selfHead->setPosition(HEAD_GAP.x, globalData.GAME_HEIGHT - HEAD_GAP.y);
    layer.attach(*_selfHead);

    _targetHead->setName("targetHead");
    _targetHead->setAnchorPoint(Anchor::topCentre);
    _targetHead->setPosition(globalData.GAME_WIDTH / 2, globalData.GAME_HEIGHT - HEAD_GAP.y);
    layer.attach(*_targetHead);
    layer.attach(*_skillBar);

    _module.sceneInfo->scenePlayerList.addEventListener<&MainScreen::selfInfoHandler>(
        GlobalEventType::sceneInfo_selfInfo, this);
    globalManager.engine->director.addKeyListener(*this, bindWeak(this, &MainScreen::keyHandler));
    ticks().addTick<&MainScreen::tick>(this);
}

void MainScreen::changeTargetInfo(SceneObjInfo* target)
{
    const auto* monster = dynamic_cast<const SceneMonsterInfo*>(target);
    // An ordinary monster clears the target head, as null does. Bosses and targets that are not
    // monsters are shown.
    _targetHead->setInfo(monster && !monster->getTemplate().isBoss ? nullptr : target);
}

void MainScreen::showRelivePanel()
{
    // A repeated call keeps the panel that is already up.
    if (_relivePanel)
        return;
    _relivePanel = makeOwned<RelivePanel>();
    globalManager.containerManager->panelContainer.attach(*_relivePanel, RELIVE_DEPTH);
}

void MainScreen::showArenaResultPanel(const ArenaFightResult& result)
{
    globalData.uiClickContainer->open(makeOwned<ArenaResultPanel>(result));
}

void MainScreen::onDispose()
{
    _relivePanel.reset();
    _skillBar.reset();
    _targetHead.reset();
    _selfHead.reset();
    SceneHud::onDispose();
}

void MainScreen::selfInfoHandler()
{
    // Without a hero this hands over null, which hides the head view.
    _selfHead->setInfo(_module.sceneInfo->getSelfPlayer());
    _skillBar->updateSkills();
}

void MainScreen::keyHandler(const KeyEvent& event)
{
    // Recorded even while keys are not taken. Otherwise a key let go during an arena movie would
    // still count as held afterwards, and the hero would walk on.
    _joystick.keyHandler(event);
    _joystick.update(takesKeys());
    // Releases matter to the joystick alone; skills and hang-up act on the press.
    if (!event.pressed || !takesKeys())
        return;
    if (event.key == Key::digit)
        _skillBar->pressSkill(event.digit);
    else if (event.key == Key::space)
        _skillBar->pressHangUp();
}

void MainScreen::selectSkill(SkillItemInfo& skill)
{
    _module.controllerList->selectSkill(skill);
}

void MainScreen::tick()
{
    _joystick.update(takesKeys());
    const SelfScenePlayerInfo* hero = _module.sceneInfo->getSelfPlayer();
    // A missing hero also takes the panel away, so it does not outlast the scene's player.
    if (!hero || !hero->stateInfo.getIsDead())
        _relivePanel.reset();
}

bool MainScreen::takesKeys() const
{
    // The hero must exist, no arena movie may be playing, and the lost-connection alert must not
    // be up.
    return _module.sceneInfo->getSelfPlayer() && !_module.sceneInfo->playArenaMovie
           && !globalManager.containerManager->isLostConnectionAlertShown();
}

} // namespace nuvo
