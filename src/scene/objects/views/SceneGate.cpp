/*
 * Shows each gate as an effect with a name, and sends a tap on it to `walkTester` by the gate's
 * id. Visibility is decided gate by gate, and `updateGateVisibleByPos` decides it again for a
 * given position.
 */
#include "scene/objects/views/SceneGate.h"

#include "data/types/ColorType.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/figures/EffectCreator.h"
#include "scene/objects/records/SceneGlobals.h"
#include "util/CCCreator.h"

namespace nuvo {

void SceneGate::doMouseClick()
{
    _module.controllerList->gateController->gateClick(*this);
}

void SceneGate::initCharacter()
{
    // `create` may return nothing, and then no effect is added.
    if (auto effect = globalManager.effectCreator->create(EffectTemplateList::gate, {}, {}, true))
        addChild(std::move(effect), ViewOrder::PLATE).play();

    BMFontLabel& name = addChild(globalManager.ccCreator->newBMFont(getObjInfo().getName()), ViewOrder::PLATE);
    name.setColor(ColorType::COLORYELLOW);
    name.setScale(0.85);
    name.setPosition(0, 100);
}

SceneGateController::SceneGateController(SceneModule& sceneModule)
    : SceneViewController(sceneModule, sceneModule.sceneInfo->sceneGateList, GlobalEventType::sceneInfo_addGate,
                          GlobalEventType::sceneInfo_removeGate)
{
}

void SceneGateController::gateClick(const SceneGate& gate)
{
    _module.walkTester->walkToGate(static_cast<int>(gate.getObjId()));
}

void SceneGateController::updateGateVisibleByPos(Point position)
{
    // Gates whose answer is unchanged cost no layer work, because `setFigureVisible` returns early
    // for them.
    for (const auto& view : views())
        view->setFigureVisible(_module.roleVisibleTester->checkGateShow(view->getObjInfo(), position));
}

void SceneGateController::clear()
{
    // While `isSameMapAgain` holds, the views are kept instead of being cleared.
    if (!isSameMapAgain())
        SceneViewController::clear();
}

Owned<SceneGate> SceneGateController::createView(SceneGateInfo& info)
{
    // A template marked as hidden gives null, so the caller must accept a gate without a view.
    return info.getTemplate().isHide ? nullptr : makeOwned<SceneGate>(info, _module);
}

bool SceneGateController::isShown(const SceneGate& view) const
{
    return _module.roleVisibleTester->checkGateShow(view.getObjInfo());
}

} // namespace nuvo
