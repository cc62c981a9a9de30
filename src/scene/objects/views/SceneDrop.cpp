/*
 * Shows goods on the ground through an effect chosen by the template's category, and sends a tap
 * by way of the controller to `walkTester`.
 */
#include "scene/objects/views/SceneDrop.h"

#include "scene/core/SceneModule.h"

namespace nuvo {

SceneDrop::SceneDrop(SceneDropInfo& info, SceneModule& sceneModule)
    : BaseSceneObj(info, sceneModule)
    , _drop(info)
{
}

void SceneDrop::doMouseClick()
{
    _module.controllerList->dropController->dropClick(_drop);
}

void SceneDrop::onDispose()
{
    // The effect was built with this view, so it goes before the base is taken down.
    _effect.reset();
    BaseSceneObj::onDispose();
}

void SceneDrop::initCharacter()
{
    _effect = makeOwned<DropEffect>(_drop.getTemplate().categoryId, *this);
}

SceneDropController::SceneDropController(SceneModule& sceneModule)
    : SceneViewController(sceneModule, sceneModule.sceneInfo->sceneDropList, GlobalEventType::sceneInfo_addDrop,
                          GlobalEventType::sceneInfo_removeDrop)
{
}

void SceneDropController::dropClick(SceneDropInfo& drop)
{
    _module.walkTester->walkToDrop(drop);
}

Owned<SceneDrop> SceneDropController::createView(SceneDropInfo& info)
{
    return makeOwned<SceneDrop>(info, _module);
}

bool SceneDropController::isShown(const SceneDrop&) const
{
    // One answer holds for every drop; the view itself plays no part.
    return _module.roleVisibleTester->checkDropShow();
}

} // namespace nuvo
