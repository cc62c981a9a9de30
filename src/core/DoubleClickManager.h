// Click routing, for controls that answer both a single and a double click.
#pragma once

#include "base/Object.h"

namespace nuvo {

class ServerClock;
class TickManager;

/// What a click is delivered to. The class that implements it is an `Object` too.
class ClickReceiver {
public:
    virtual ~ClickReceiver() = default;

    virtual void singleClick(Object& clickObj) = 0;
    virtual void doubleClick(Object& clickObj) = 0;
};

/// Tells a single click from a double click by holding the first one back.
class DoubleClickManager : public Object {
public:
    /// In milliseconds.
    static constexpr double doubleClickDelay = 300;

    DoubleClickManager(TickManager& ticks, const ServerClock& clock);

    /// A held click whose object or receiver has gone is not delivered.
    template <class Receiver>
    void addClick(Object& clickObj, Receiver& receiver)
    {
        add({clickObj, static_cast<Object&>(receiver), &receiver});
    }

    /// Drops a held click without delivering it.
    void clear();

private:
    struct Click {
        Weak<Object> object;
        Weak<Object> receiverObject;
        ClickReceiver* receiver = nullptr;
    };

    void add(Click click);
    /// The tick while a click is held.
    void checkIsSingleClick();
    /// For a second click on the held object. Answers whether it was in time, and so delivered.
    bool checkIsDoubleClick();
    bool isOverdue() const;
    void deliver(void (ClickReceiver::*kind)(Object&));

    TickManager& _ticks;
    const ServerClock& _clock;
    Click _held;
    double _lastClickTime = 0;
};

} // namespace nuvo
