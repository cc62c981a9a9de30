// Announces events to listeners. Every record is one, and so is the global bus.
#pragma once

#include "core/FunctionData.h"
#include "data/types/GlobalEventType.h"

#include <vector>

namespace nuvo {

class EventDispatcher;
class TickManager;

struct BaseEvent {
    int type = 0;
    EventDispatcher* target = nullptr;
    const void* data = nullptr;
    /// Set by a listener to keep the event from the remaining ones.
    bool stopImmediately = false;
};

/// A listener is a member function that takes nothing, the event's data, or the `BaseEvent&`:
/// `record.addEventListener<&View::moveHandler>(GlobalEventType::sceneinfo_move, this)`.
/// Listeners run from the last added to the first, and end by themselves when their target does.
class EventDispatcher : public Object {
public:
    explicit EventDispatcher(TickManager& ticks);

    /// Adds the pair once. A pair that was removed but not yet purged comes back in its old place.
    template <auto Listener, class Data>
    void addEventListener(EventType<Data> type, ClassOf<Listener>* target)
    {
        add(type.code, &call<Listener, Data>, *target);
    }

    /// Only flags the pair; a one-shot tick purges it.
    template <auto Listener, class Data>
    void removeEventListener(EventType<Data> type, ClassOf<Listener>* target)
    {
        remove(type.code, &call<Listener, Data>, *target);
    }

    void dispatchEvent(EventType<void> type) { dispatch(type.code, nullptr); }

    template <class Data>
    void dispatchEvent(EventType<Data> type, std::type_identity_t<Data> data)
    {
        dispatch(type.code, &data);
    }

    /// The listeners that would be called, over all event types.
    std::size_t getListenerCount() const;

protected:
    void onDispose() override;

private:
    struct Entry : FunctionData<BaseEvent&> {
        int type;
    };

    template <auto Listener, class Data>
    static void call(Object& target, [[maybe_unused]] BaseEvent& event)
    {
        auto& self = static_cast<ClassOf<Listener>&>(target);
        if constexpr (std::is_invocable_v<decltype(Listener), decltype(self)>)
            (self.*Listener)();
        else if constexpr (std::is_invocable_v<decltype(Listener), decltype(self), BaseEvent&>)
            (self.*Listener)(event);
        else
            (self.*Listener)(*static_cast<std::remove_reference_t<Data>*>(const_cast<void*>(event.data)));
    }

    void add(int type, Entry::Function function, Object& target);
    void remove(int type, Entry::Function function, const Object& target);
    Entry* find(int type, Entry::Function function, const Object& target);
    void dispatch(int type, const void* data);
    void schedulePurge();
    void purge();

    Weak<TickManager> _ticks;
    std::vector<Entry> _listeners;
};

/// The global event bus.
class GameDispatcher final : public EventDispatcher {
public:
    using EventDispatcher::EventDispatcher;
};

} // namespace nuvo
