/*
 * Keeps where an object stands, which way it faces and whether it is selected. A setter stores the
 * value first and sends its event only on a real change, so listeners read the new state.
 */
#include "scene/objects/records/SceneObjInfo.h"

#include "data/types/ColorType.h"

namespace nuvo {

void SceneObjInfo::setScenePos(Point value)
{
    if (std::exchange(_position, value) != value)
        dispatchEvent(GlobalEventType::sceneinfo_move);
}

void SceneObjInfo::updateDir(DirectType value)
{
    if (std::exchange(_dir, value) != value)
        dispatchEvent(GlobalEventType::sceneinfo_direct);
}

void SceneObjInfo::setIsSelect(bool value)
{
    if (std::exchange(_isselect, value) != value)
        dispatchEvent(GlobalEventType::sceneinfo_target);
}

Color SceneObjInfo::getNameColor() const
{
    return ColorType::COLORWHITE;
}

void SceneObjInfo::onDispose()
{
    dispatchEvent(GlobalEventType::sceneinfo_dispose);
    Record::onDispose();
}

} // namespace nuvo
