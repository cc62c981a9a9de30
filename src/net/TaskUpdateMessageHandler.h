// Applies the server's task updates, and tells the bus which NPCs they concern.
#pragma once

#include "net/MessageHandler.h"

namespace nuvo {

struct TaskTemplateInfo;

class TaskUpdateMessageHandler final : public MessageHandler {
public:
    TaskUpdateMessageHandler();

private:
    void tasksUpdated(MessageIn& in);
    static void advance(const TaskTemplateInfo& row, int step, int count);
};

} // namespace nuvo
