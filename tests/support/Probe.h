// A target for ticks and listeners that counts its calls.
#pragma once

#include "core/EventDispatcher.h"

namespace nuvo {

struct Probe : Object {
    Probe() = default;

    explicit Probe(Action onCall)
        : action(std::move(onCall))
    {
    }

    template <class Data>
    Probe(EventDispatcher& dispatcher, EventType<Data> type, Action onCall = {})
        : action(std::move(onCall))
    {
        dispatcher.addEventListener<&Probe::call>(type, this);
    }

    void call()
    {
        ++calls;
        if (action)
            action();
    }

    Action action;
    int calls = 0;
};

} // namespace nuvo
