// The tasks that the player holds and has finished.
#pragma once

#include "data/records/Record.h"
#include "data/templates/TaskTemplateList.h"

#include <map>
#include <set>

namespace nuvo {

/// A held task.
struct TaskItemInfo {
    /// Null for a step that the row does not have.
    const TaskMissionInfo* getCurrentMission() const;
    bool checkMissionComplete() const;

    /// Never null.
    const TaskTemplateInfo* taskTemplate = nullptr;
    /// Counted from 0.
    int step = 0;
    int count = 0;
};

struct NotSubmittedTasks {
    std::vector<const TaskItemInfo*> canSubmit;
    std::vector<const TaskItemInfo*> cantSubmit;
};

/// A pointer to a held task is good until that task is finished.
class TaskItemList final : public Record {
public:
    /// Holds the task, or moves it on. Null for an id without a row.
    const TaskItemInfo* updateTask(int taskId, int step, int count);
    /// The task is handed in, and held no more.
    void finishTask(int taskId);
    void clear();

    const std::map<int, TaskItemInfo>& getTaskList() const { return _held; }
    const TaskItemInfo* getTask(int taskId) const;
    bool isFinished(int taskId) const { return _finished.contains(taskId); }
    std::vector<const TaskTemplateInfo*> getCanAcceptByNpcId(int npcId) const;
    NotSubmittedTasks getTaskNotSubmitByNpcId(int npcId) const;

private:
    bool canAccept(const TaskTemplateInfo& row) const;

    std::map<int, TaskItemInfo> _held;
    std::set<int> _finished;
};

} // namespace nuvo
