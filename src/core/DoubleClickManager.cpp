/*
 * Holds back one click until a second one or the delay settles what it was. `add` stores it and
 * starts a tick; the tick delivers a single click once the delay is over.
 */
#include "core/DoubleClickManager.h"

#include "core/ServerClock.h"
#include "core/TickManager.h"

namespace nuvo {

DoubleClickManager::DoubleClickManager(TickManager& ticks, const ServerClock& clock)
    : _ticks(ticks)
    , _clock(clock)
{
}

void DoubleClickManager::clear()
{
    _held = {};
    _ticks.removeTick<&DoubleClickManager::checkIsSingleClick>(this);
}

void DoubleClickManager::add(Click click)
{
    // A click elsewhere settles the held one as single. With nothing held, `deliver` does nothing.
    if (_held.object.get() != click.object.get())
        deliver(&ClickReceiver::singleClick);
    else if (checkIsDoubleClick())
        return;
    _held = std::move(click);
    _lastClickTime = _clock.getSystemTime();
    _ticks.addTick<&DoubleClickManager::checkIsSingleClick>(this);
}

void DoubleClickManager::checkIsSingleClick()
{
    if (isOverdue())
        deliver(&ClickReceiver::singleClick);
}

bool DoubleClickManager::checkIsDoubleClick()
{
    if (isOverdue())
        return false;
    deliver(&ClickReceiver::doubleClick);
    return true;
}

bool DoubleClickManager::isOverdue() const
{
    // A second click after 299 ms is a double click; at 300 ms it is too late.
    return _clock.getSystemTime() - _lastClickTime >= doubleClickDelay;
}

void DoubleClickManager::deliver(void (ClickReceiver::*kind)(Object&))
{
    // Let go first: the receiver may click or clear.
    const Click click = _held;
    clear();
    // The receiver is a raw pointer, valid only while `receiverObject` lives.
    if (click.object && click.receiverObject)
        (click.receiver->*kind)(*click.object);
}

} // namespace nuvo
