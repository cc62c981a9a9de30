/*
 * Places an NPC as its row says and works out which task mark it shows. The mark comes from the
 * player's tasks, and a change is announced on the record itself.
 */
#include "scene/objects/records/SceneNpcInfo.h"

#include "data/records/GlobalData.h"
#include "data/records/TaskItemList.h"
#include "data/types/ColorType.h"

namespace nuvo {

SceneNpcInfo::SceneNpcInfo(const NpcTemplateInfo& row)
    : SceneObjInfo(row.templateId)
    , _template(row)
{
    characterInfo.setBodyPicture(row.getPicPath());
    characterInfo.setDefaultAnima(AnimaInfoList::npcStand);
    setScenePos({static_cast<double>(row.sceneX), static_cast<double>(row.sceneY)});
}

Color SceneNpcInfo::getNameColor() const
{
    return ColorType::COLORGREEN;
}

void SceneNpcInfo::fleshState()
{
    const TaskItemList& tasks = *globalData.taskItemList;
    const NotSubmittedTasks held = tasks.getTaskNotSubmitByNpcId(_template.templateId);
    // The order sets the priority: an NPC with one task to hand in and another to accept shows
    // canSubmit, and a task under way counts only if neither applies.
    if (!held.canSubmit.empty())
        setTaskState(NpcTaskState::canSubmit);
    else if (!tasks.getCanAcceptByNpcId(_template.templateId).empty())
        setTaskState(NpcTaskState::canAccept);
    else
        setTaskState(held.cantSubmit.empty() ? NpcTaskState::none : NpcTaskState::underWay);
}

void SceneNpcInfo::onDispose()
{
    characterInfo.dispose();
    SceneObjInfo::onDispose();
}

void SceneNpcInfo::setTaskState(NpcTaskState state)
{
    // Only a real change is announced, so the states can be worked out again as often as needed.
    if (std::exchange(_taskState, state) != state)
        dispatchEvent(GlobalEventType::sceneInfo_npcState);
}

} // namespace nuvo
