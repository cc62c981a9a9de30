/*
 * Brings the held tasks in line with a reply that may name many of them. Each entry is skipped if
 * its template is missing, finished if it was handed in, and otherwise passed to `advance`, which
 * updates the task and sends events for the NPCs involved.
 */
#include "net/TaskUpdateMessageHandler.h"

#include "data/records/GlobalData.h"
#include "data/records/TaskItemList.h"
#include "data/templates/AllTemplates.h"

namespace nuvo {

namespace {

struct TaskEntry {
    static TaskEntry read(MessageIn& in) { return {in.readInt(), in.readBoolean(), in.readUByte(), in.readShort()}; }

    int taskId;
    bool handedIn;
    int step;
    int count;
};

} // namespace

TaskUpdateMessageHandler::TaskUpdateMessageHandler()
{
    listen<&TaskUpdateMessageHandler::tasksUpdated>(MessageType::TASK_UPDATE);
}

void TaskUpdateMessageHandler::tasksUpdated(MessageIn& in)
{
    const auto tasks = readList<TaskEntry>(in, in.readShort());
    if (!in.ok())
        return;

    // Remembered so that the event goes out once, after the loop: three tasks handed in together
    // give one event, and its listeners find all three finished.
    bool anyHandedIn = false;
    for (const TaskEntry& entry : tasks) {
        const TaskTemplateInfo* const row = globalData.allTemplates->taskTemplateList.getTemplate(entry.taskId);
        if (!row) {
            logMissingRow(in, "task", entry.taskId);
        } else if (entry.handedIn) {
            globalData.taskItemList->finishTask(entry.taskId);
            anyHandedIn = true;
        } else {
            advance(*row, entry.step, entry.count);
        }
    }
    if (anyHandedIn)
        globalManager.gameDispatcher->dispatchEvent(GlobalEventType::playerInfo_taskSubmit);
}

void TaskUpdateMessageHandler::advance(const TaskTemplateInfo& row, int step, int count)
{
    using namespace GlobalEventType;
    GameDispatcher& bus = *globalManager.gameDispatcher;

    // The old mission must be fetched before `updateTask`, which may change the held task.
    // Afterwards only the two mission pointers are compared.
    const TaskItemInfo* const held = globalData.taskItemList->getTask(row.taskId);
    const bool isNew = !held;
    const TaskMissionInfo* const previous = held ? held->getCurrentMission() : nullptr;
    const TaskItemInfo& task = *globalData.taskItemList->updateTask(row.taskId, step, count);
    const TaskMissionInfo* const current = task.getCurrentMission();

    // A new task whose first mission is incomplete sends `playerInfo_taskAccept` twice, for the
    // NPC that gives it and for the one that ends the mission. Moving on to another mission sends
    // it for the NPC of the mission left behind.
    if (isNew)
        bus.dispatchEvent(playerInfo_taskAccept, row.acceptNpc);
    if (previous && previous != current)
        bus.dispatchEvent(playerInfo_taskAccept, previous->finishNpc);
    // A complete mission takes precedence, even on a new task. Progress within an incomplete
    // mission sends nothing.
    if (current && task.checkMissionComplete())
        bus.dispatchEvent(playerInfo_canSubmit, current->finishNpc);
    else if (current && isNew)
        bus.dispatchEvent(playerInfo_taskAccept, current->finishNpc);
}

} // namespace nuvo
