/*
 * Tracks held and finished tasks, and sorts them by what an NPC can do with them. A task enters
 * through `updateTask`, which ties it to its table row, and leaves through `finishTask`, whose
 * record then unlocks the tasks that follow it. What an NPC offers is worked out anew on each
 * call.
 */
#include "data/records/TaskItemList.h"

#include "data/records/GlobalData.h"
#include "data/records/SelfPlayerInfo.h"
#include "data/templates/AllTemplates.h"

namespace nuvo {

const TaskMissionInfo* TaskItemInfo::getCurrentMission() const
{
    // A step below 0 or past the last mission gives null, which `checkMissionComplete` takes as
    // not complete.
    return step >= 0 && step < std::ssize(taskTemplate->missions) ? &taskTemplate->missions[step] : nullptr;
}

bool TaskItemInfo::checkMissionComplete() const
{
    const TaskMissionInfo* mission = getCurrentMission();
    return mission && count >= mission->needCount;
}

const TaskItemInfo* TaskItemList::updateTask(int taskId, int step, int count)
{
    const TaskTemplateInfo* row = globalData.allTemplates->taskTemplateList.getTemplate(taskId);
    if (!row)
        return nullptr;
    // Assigning to an entry that exists keeps its address, so pointers handed out earlier see the
    // new step and count.
    return &(_held[taskId] = {row, step, count});
}

void TaskItemList::finishTask(int taskId)
{
    // Ends the life of pointers to this task. An id that was not held is still recorded as
    // finished.
    _held.erase(taskId);
    _finished.insert(taskId);
}

void TaskItemList::clear()
{
    _held.clear();
    _finished.clear();
}

const TaskItemInfo* TaskItemList::getTask(int taskId) const
{
    const auto found = _held.find(taskId);
    return found != _held.end() ? &found->second : nullptr;
}

std::vector<const TaskTemplateInfo*> TaskItemList::getCanAcceptByNpcId(int npcId) const
{
    return globalData.allTemplates->taskTemplateList.select(
        [this, npcId](const TaskTemplateInfo& row) { return row.acceptNpc == npcId && canAccept(row); });
}

NotSubmittedTasks TaskItemList::getTaskNotSubmitByNpcId(int npcId) const
{
    NotSubmittedTasks tasks;
    for (const auto& [id, task] : _held) {
        // A task whose step has no mission lands in neither list.
        if (const TaskMissionInfo* mission = task.getCurrentMission(); mission && mission->finishNpc == npcId)
            (task.checkMissionComplete() ? tasks.canSubmit : tasks.cantSubmit).push_back(&task);
    }
    return tasks;
}

bool TaskItemList::canAccept(const TaskTemplateInfo& row) const
{
    // A `preTaskId` of 0 means that no other task has to be finished first.
    return !_held.contains(row.taskId) && !isFinished(row.taskId) && globalData.selfPlayerInfo->level >= row.minLevel
           && (row.preTaskId == 0 || isFinished(row.preTaskId));
}

} // namespace nuvo
