/*
 * Ties one scene record to its node on the scene-object layer. `init` builds the name label,
 * subscribes to the record's events and calls the hook for the figure. From then on a move of the
 * record goes to the layer controller, which places the node later. `setFigureVisible` puts the
 * node on that layer or takes it off.
 */
#include "scene/objects/views/BaseSceneObj.h"

#include "scene/core/MapController.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/views/LibSceneObjController.h"
#include "util/CCCreator.h"

namespace nuvo {

BaseSceneObj::BaseSceneObj(SceneObjInfo& info, SceneModule& sceneModule)
    : _module(sceneModule)
    , _info(info)
    , _soController(sceneModule.controllerList->mapController->getSoController())
{
}

// Kept out of the constructor because it calls virtual hooks, which would not reach a derived
// class from there.
void BaseSceneObj::init()
{
    updateNameFieldVisible();
    initEvent();
    initCharacter();
}

void BaseSceneObj::setFigureVisible(bool value)
{
    // The new value is stored before `showFigure` runs, because the layer asks `getFigureVisible`
    // before it attaches the view.
    if (std::exchange(_figureVisible, value) == value)
        return;
    if (value)
        showFigure();
    else
        hideFigure();
}

void BaseSceneObj::updateNameFieldVisible()
{
    // Selection overrides a false `showName`, but not `forceHideName` or an empty name.
    if (forceHideName() || !(showName() || _info.getIsSelect()) || _info.getName().empty()) {
        if (_nameField)
            _nameField->removeFromParent();
        return;
    }
    if (!_nameField)
        _nameField = makeOwned<SceneNameLabel>(_info);
    _nameField->move({0, getPlateHeight()});
    attach(*_nameField, ViewOrder::PLATE);
}

void BaseSceneObj::onDispose()
{
    _module.sceneInfo->deselect(_info);
    _nameField.reset();
    _selectView.reset();
    // The layer's lists hold plain pointers to this view, so it must leave them before it ends.
    hideFigure();
    Node::onDispose();
}

void BaseSceneObj::initEvent()
{
    _info.addEventListener<&BaseSceneObj::moveHandler>(GlobalEventType::sceneinfo_move, this);
    _info.addEventListener<&BaseSceneObj::dirUpdateHandler>(GlobalEventType::sceneinfo_direct, this);
    _info.addEventListener<&BaseSceneObj::selectChangeHandler>(GlobalEventType::sceneinfo_target, this);
}

void BaseSceneObj::showFigure()
{
    _soController.addSceneObj(*this);
}

void BaseSceneObj::hideFigure()
{
    _soController.removeSceneObj(*this);
}

void BaseSceneObj::nameUpdateHandler()
{
    if (_nameField) {
        _nameField->updateName();
        _nameField->move({0, getPlateHeight()});
    }
}

void BaseSceneObj::moveHandler()
{
    _soController.moveSceneObj(*this);
}

void BaseSceneObj::updateSelectView(const char* picture)
{
    if (_info.getIsSelect()) {
        if (!_selectView)
            _selectView = globalManager.ccCreator->newImageView(picture, TextureKind::frame);
        attach(*_selectView, ViewOrder::GROUND);
    } else if (_selectView) {
        _selectView->removeFromParent();
    }
}

} // namespace nuvo
