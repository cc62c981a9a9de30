/*
 * Runs a list of triggers group by group, starting with group 0. A waiting entry names the step
 * that must be reported on the bus before the next group runs. Starting a new list replaces the
 * groups and raises the run number, which tells a walk still in progress to stop.
 */
#include "core/TriggerManager.h"

#include "core/EventDispatcher.h"

namespace nuvo {

void TriggerManager::setup(EventDispatcher& bus)
{
    bus.addEventListener<&TriggerManager::gotoNextTriggerHandker>(GlobalEventType::trigger_next, this);
}

void TriggerManager::addTrigger(Owned<BaseTriggerHandler> handler)
{
    const TriggerEventType type = handler->getType();
    _triggerList[type] = std::move(handler);
}

void TriggerManager::handlerList(std::span<const TriggerInfo> list)
{
    decltype(_waitingList) groups;
    for (const TriggerInfo& info : list) {
        auto& group = groups[info.group];
        // Groups are walked from the back, so a waiting entry put in front is handled last: A,
        // wait, B is stored as wait, A, B and runs as B, A, wait.
        group.insert(info.actionType == TriggerInfo::waitToNext ? group.begin() : group.end(), info);
    }
    _waitingList = std::move(groups);
    _waitingIndex = 0;
    ++_runNumber;
    doHandlerList(0);
}

void TriggerManager::handler(const TriggerInfo& info)
{
    if (info.actionType == TriggerInfo::waitToNext)
        setWaitingActionType(info.getParam(0));
    else if (const auto found = _triggerList.find(info.type); found != _triggerList.end())
        found->second->handler(info);
}

void TriggerManager::onDispose()
{
    _triggerList.clear();
    Object::onDispose();
}

void TriggerManager::doHandlerList(int index)
{
    const unsigned run = _runNumber;
    // Taken out, because a handler may replace the groups.
    if (const auto group = _waitingList.extract(index)) {
        for (auto info = group.mapped().rbegin(); info != group.mapped().rend(); ++info) {
            handler(*info);
            // A handler started another list, so the rest of this group is dropped.
            if (run != _runNumber)
                return;
        }
    }
    // A handler that reported the awaited step has already moved the run on.
    if (_waitingIndex == index && !_waitingList.contains(index + 1)) {
        _waitingList.clear();
        _waitingIndex = 0;
        _waitingType = NOT_WAITING;
    }
}

void TriggerManager::gotoNextTriggerHandker(int step)
{
    if (_waitingType == NOT_WAITING || step != _waitingType)
        return;
    // Cleared first, because the next group may set an awaited step of its own.
    _waitingType = NOT_WAITING;
    doHandlerList(++_waitingIndex);
}

} // namespace nuvo
