// The task table.
#pragma once

#include "data/templates/TemplateList.h"

namespace nuvo {

/// One step of a task.
struct TaskMissionInfo {
    /// Where the step is handed in.
    int finishNpc = 0;
    int needCount = 0;
};

struct TaskTemplateInfo {
    static TaskTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return taskId; }

    int taskId = 0;
    std::string name;
    int acceptNpc = 0;
    int minLevel = 0;
    /// The task that has to be finished first, or 0.
    int preTaskId = 0;
    std::vector<TaskMissionInfo> missions;
};

using TaskTemplateList = TemplateList<TaskTemplateInfo>;

} // namespace nuvo
