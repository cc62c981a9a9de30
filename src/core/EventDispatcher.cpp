/*
 * Keeps listeners in one list for all event types and calls the matching ones from the back.
 * Removal only flags an entry, and a later tick erases it, so removing a listener does not shift
 * the indexes of a running dispatch.
 */
#include "core/EventDispatcher.h"

#include "core/TickManager.h"

#include <algorithm>

namespace nuvo {

EventDispatcher::EventDispatcher(TickManager& ticks)
    : _ticks(ticks)
{
}

std::size_t EventDispatcher::getListenerCount() const
{
    return _listeners.size() - static_cast<std::size_t>(std::ranges::count_if(_listeners, &Entry::isRemoved));
}

void EventDispatcher::onDispose()
{
    // A pending purge tick has ended with its target.
    _listeners.clear();
}

void EventDispatcher::add(int type, Entry::Function function, Object& target)
{
    if (isDisposed())
        return;
    if (Entry* entry = find(type, function, target)) {
        // Revives a flagged entry and changes nothing on a live one, so a pair is not added twice.
        entry->removeFlag = false;
        return;
    }
    // Targets that ended without removing themselves must not pile up on a dispatcher that lives long.
    if (std::ranges::any_of(_listeners, &Entry::isRemoved))
        schedulePurge();
    // Goes to the end, which a running dispatch has already passed, so the new listener first
    // hears the next event.
    _listeners.push_back({{function, target}, type});
}

void EventDispatcher::remove(int type, Entry::Function function, const Object& target)
{
    if (Entry* entry = find(type, function, target)) {
        entry->removeFlag = true;
        schedulePurge();
    }
}

EventDispatcher::Entry* EventDispatcher::find(int type, Entry::Function function, const Object& target)
{
    const auto found = std::ranges::find_if(
        _listeners, [&](const Entry& entry) { return entry.type == type && entry.isFor(function, target); });
    return found == _listeners.end() ? nullptr : &*found;
}

void EventDispatcher::dispatch(int type, const void* data)
{
    BaseEvent event{type, this, data};
    // By index, because a listener may add another.
    for (auto i = _listeners.size(); i-- > 0 && !event.stopImmediately && !isDisposed();) {
        // Not to be used after the call below: a listener that adds another may make the vector
        // move its entries.
        const Entry& entry = _listeners[i];
        if (entry.type == type && !entry.isRemoved())
            entry.func(*entry.target, event);
    }
}

void EventDispatcher::schedulePurge()
{
    // Without the tick manager, flagged entries stay in the list but are still skipped.
    if (_ticks)
        _ticks->addTick<&EventDispatcher::purge>(this);
}

void EventDispatcher::purge()
{
    // Makes the tick one-shot; a later removal schedules it anew.
    _ticks->removeTick<&EventDispatcher::purge>(this);
    std::erase_if(_listeners, [](const Entry& entry) { return entry.isRemoved(); });
}

} // namespace nuvo
