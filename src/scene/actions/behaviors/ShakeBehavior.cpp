/*
 * Jolts three world layers up and down by a short table of steps, one step per tick, and then
 * unregisters itself. The running sum of the steps is laid over the scene-effect layer's position,
 * read anew each time, so camera movement during a shake is kept.
 */
#include "scene/actions/behaviors/ShakeBehavior.h"

#include "scene/objects/records/SceneGlobals.h"
#include "ui/ContainerManager.h"

#include <array>

namespace nuvo {

namespace {

// Each entry is added to the offset, which so goes -10, 0, 0, -4, 0, -4, 0 and ends at rest.
constexpr std::array STEPS{-10, 10, 0, -4, 4, -4, 4};

} // namespace

void ShakeBehavior::init()
{
    if (_currentIndex > 0)
        stop();
    ticks().addTick<&ShakeBehavior::tick>(this);
}

void ShakeBehavior::stop()
{
    // The offset must be zero before setObjPos, which then puts the layers level with the
    // scene-effect layer.
    _currentIndex = 0;
    _currentDy = 0;
    setObjPos();
    ticks().removeTick<&ShakeBehavior::tick>(this);
}

void ShakeBehavior::onDispose()
{
    if (_currentIndex > 0)
        stop();
}

void ShakeBehavior::tick()
{
    if (_currentIndex == STEPS.size()) {
        stop();
        return;
    }
    _currentDy += STEPS[_currentIndex++];
    setObjPos();
}

void ShakeBehavior::setObjPos() const
{
    // The scene-effect layer follows the camera and is never shaken, so it tells where the others belong.
    ContainerManager& layers = *globalManager.containerManager;
    const Point position = layers.seContainer.getPosition() + Point{0, _currentDy};
    for (Node* layer : {&layers.mapContainer, &layers.sceneObjContainer, &layers.effectContainer})
        layer->setPosition(position);
}

} // namespace nuvo
