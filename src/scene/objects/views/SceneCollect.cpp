/*
 * Draws a collectable and passes taps on it to its controller, which hands the record to
 * `walkTester`. The controller's base receives the record list together with the events for adding
 * and removing.
 */
#include "scene/objects/views/SceneCollect.h"

#include "scene/core/SceneModule.h"

namespace nuvo {

SceneCollect::SceneCollect(SceneCollectInfo& info, SceneModule& sceneModule)
    : BaseRole(info, sceneModule)
    , _collect(info)
{
}

void SceneCollect::doMouseClick()
{
    _module.controllerList->collectController->collectClick(_collect);
}

void SceneCollect::initCharacter()
{
    const CollectTemplateInfo& row = _collect.getTemplate();
    // Without a picture path no figure is made; otherwise its offset and scale come from the
    // template row.
    if (hasPicture())
        showCharacter(_collect.characterInfo, {static_cast<double>(row.offsetX), static_cast<double>(row.offsetY)},
                      row.scale);
}

SceneCollectController::SceneCollectController(SceneModule& sceneModule)
    : SceneViewController(sceneModule, sceneModule.sceneInfo->sceneCollectList, GlobalEventType::sceneInfo_addCollect,
                          GlobalEventType::sceneInfo_removeCollect)
{
}

void SceneCollectController::collectClick(SceneCollectInfo& collect)
{
    _module.walkTester->walkToCollect(collect);
}

Owned<SceneCollect> SceneCollectController::createView(SceneCollectInfo& info)
{
    return makeOwned<SceneCollect>(info, _module);
}

bool SceneCollectController::isShown(const SceneCollect&) const
{
    // The view is not looked at: one answer holds for all collectables.
    return _module.roleVisibleTester->checkCollectShow();
}

} // namespace nuvo
