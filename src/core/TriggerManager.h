// Runs lists of data-driven actions, in stages that wait for guide steps.
#pragma once

#include "base/Object.h"
#include "data/types/TriggerInfo.h"

#include <map>

namespace nuvo {

class EventDispatcher;

/// Runs the actions of one main type.
class BaseTriggerHandler : public Object {
public:
    virtual TriggerEventType getType() const = 0;
    virtual void handler(const TriggerInfo& info) = 0;
};

class TriggerManager : public Object {
public:
    /// Listens on the bus for the guide steps that are done.
    void setup(EventDispatcher& bus);
    /// A second handler for a main type replaces the first.
    void addTrigger(Owned<BaseTriggerHandler> handler);

    /// Runs group 0 of the list, from its last action to its first. The list replaces one that is waiting or running.
    void handlerList(std::span<const TriggerInfo> list);
    /// Runs one action.
    void handler(const TriggerInfo& info);
    void setWaitingActionType(int value) { _waitingType = value; }

protected:
    void onDispose() override;

private:
    static constexpr int NOT_WAITING = -1;

    void doHandlerList(int index);
    void gotoNextTriggerHandker(int step);

    std::map<TriggerEventType, Owned<BaseTriggerHandler>> _triggerList;
    std::map<int, std::vector<TriggerInfo>> _waitingList;
    int _waitingIndex = 0;
    int _waitingType = NOT_WAITING;
    /// Counts the lists started, so that a run can tell that one of its handlers has replaced it.
    unsigned _runNumber = 0;
};

} // namespace nuvo
