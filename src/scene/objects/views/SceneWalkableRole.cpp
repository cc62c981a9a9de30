/*
 * Keeps the opacity of a walking figure in step with the map cell it stands on. The cell is judged
 * once at init and again after each move, and the parts are touched when the answer changes. It
 * also routes the record's walk start and walk complete events to the handlers of the subclasses.
 */
#include "scene/objects/views/SceneWalkableRole.h"

#include "scene/core/SceneModule.h"

namespace nuvo {

void SceneWalkableRole::init()
{
    BaseRole::init();
    updateAlpha();
}

void SceneWalkableRole::initEvent()
{
    BaseRole::initEvent();
    getObjInfo().addEventListener<&SceneWalkableRole::walkStartHandler>(GlobalEventType::sceneinfo_walkStart, this);
    getObjInfo().addEventListener<&SceneWalkableRole::walkCompleteHandler>(GlobalEventType::sceneInfo_walkComplete,
                                                                           this);
}

void SceneWalkableRole::moveHandler()
{
    BaseRole::moveHandler();
    updateAlpha();
}

bool SceneWalkableRole::isTranslucent() const
{
    const SceneInfo& scene = *_module.sceneInfo;
    // While an arena movie plays, nothing is translucent, whatever the cell says.
    return !scene.playArenaMovie && scene.sceneMapList.mapCellIsAlpha(getScenePos());
}

void SceneWalkableRole::setAlpha(double value)
{
    // A part may be missing at this moment, hence the null check.
    for (Node* part : std::initializer_list<Node*>{_nameField.get(), _selectView.get(), getCharacter()}) {
        if (part)
            part->setOpacity(value);
    }
}

void SceneWalkableRole::updateAlpha()
{
    constexpr double TRANSLUCENT = 100;
    constexpr double OPAQUE = 255;

    const bool inMask = isTranslucent();
    // The flag starts false, so a figure that begins on an open cell keeps the opacity it was made
    // with.
    if (std::exchange(_isInMask, inMask) != inMask)
        setAlpha(inMask ? TRANSLUCENT : OPAQUE);
}

} // namespace nuvo
