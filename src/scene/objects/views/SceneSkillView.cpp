/*
 * Pops up the picture of a skill's name near a scene position. Each view starts at six times its
 * size and at opacity 0, then shrinks and fades in as its own tick counts up. At the 64th tick it
 * disposes itself, so a caller of show has nothing to hold or clean up.
 */
#include "scene/objects/views/SceneSkillView.h"

#include "base/Random.h"
#include "core/PathManager.h"
#include "core/SourceCacheManager.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/views/LibSceneObjController.h"
#include "ui/ContainerManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr int LIFE_TICKS = 64;
constexpr double SHRINK_TICKS = 17;
constexpr double FADE_TICKS = 20;
constexpr double FIRST_SCALE = 6;

} // namespace

void SceneSkillView::show(int skillId, Point scenePos, BlowKind kind)
{
    Random& random = *globalManager.random;
    // The random part spreads names shown at the same spot, so that they seldom cover each other
    // exactly.
    const Point offset{60.0 + random.upTo(80), 20.0 + random.upTo(100)};
    globalManager.containerManager->effectContainer.addChild(makeOwned<SceneSkillView>(skillId, kind))
        .setPosition(toLayerPosition(scenePos) + offset);
}

SceneSkillView::SceneSkillView(int skillId, BlowKind kind)
{
    addChild(globalManager.ccCreator->newImageView("board/skillNameBg.png", TextureKind::frame));
    ImageView& name = addChild(globalManager.ccCreator->newImageView());
    name.setColor(getBlowColor(kind));
    _namePicture = globalManager.sourceCacheManager->setImage(name, PathManager::getSkillNamePath(skillId));

    // Sets the state of tick 0, scale 6 and opacity 0, before the first tick comes; otherwise the
    // name could be drawn once at its full look.
    applyStep();
    ticks().addTick<&SceneSkillView::tick>(this);
}

void SceneSkillView::onDispose()
{
    _namePicture.reset();
    Node::onDispose();
}

void SceneSkillView::tick()
{
    if (++_tickCount >= LIFE_TICKS)
        dispose();
    else
        applyStep();
}

void SceneSkillView::applyStep()
{
    // The scale falls in a straight line and stays at 1 from tick 17 on. At tick 8 it is 6 - 5 * 8
    // / 17, about 3.6.
    setScale(std::lerp(FIRST_SCALE, 1, std::min(1.0, _tickCount / SHRINK_TICKS)));
    setOpacity(255 * _tickCount / FADE_TICKS);
}

} // namespace nuvo
