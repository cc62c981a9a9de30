// The main loop: one ordered list of callbacks that is walked once per frame, from the last added to the first.
#pragma once

#include "core/FunctionData.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace nuvo {

class LMessageManager;

/// The nominal frame, in seconds.
inline constexpr double FRAME_INTERVAL = 0.0166667;

struct Tick {
    /// Seconds since the previous frame.
    double delta = FRAME_INTERVAL;
    /// The nominal frames that `delta` stands for. It is not clamped: it may be 0, negative or large.
    int tickCount = 1;
};

/// A tick is a member function that takes a `Tick` or nothing: `ticks.addTick<&Walker::tick>(this)`.
/// It ends by itself when its target is disposed or destroyed.
class TickManager : public Object {
public:
    ~TickManager() override;

    /// Has the socket object drive the list from its present time on.
    void init(LMessageManager& messageManager, bool isAndroid);

    /// Appends the tick, or revives it in its old place when it is still listed. A new tick first runs next frame.
    template <auto Method>
    void addTick(ClassOf<Method>* target)
    {
        add(&call<Method>, *target);
    }

    /// Only flags the tick; the walk drops it when it gets there.
    template <auto Method>
    void removeTick(ClassOf<Method>* target)
    {
        if (Entry* entry = find(&call<Method>, *target))
            entry->removeFlag = true;
    }

    /// A flagged tick still counts, here and in `getTickCount`.
    template <auto Method>
    bool containTick(ClassOf<Method>* target)
    {
        return find(&call<Method>, *target) != nullptr;
    }

    std::size_t getTickCount() const { return _ticks.size(); }

    /// Keeps something that outlives its maker and ends by disposing itself.
    template <class T>
    T& adopt(Owned<T> object)
    {
        T& adopted = *object;
        _adopted.push_back(std::move(object));
        return adopted;
    }

    void enterFrame(double time);

    /// The native clock at the last frame, in milliseconds.
    double currentTime = 0;

protected:
    void onDispose() override;

private:
    using Entry = FunctionData<Tick>;
    using Key = std::pair<Entry::Function, const Life*>;

    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    template <auto Method>
    static void call(Object& target, [[maybe_unused]] Tick tick)
    {
        auto& self = static_cast<ClassOf<Method>&>(target);
        if constexpr (std::is_invocable_v<decltype(Method), decltype(self), Tick>)
            (self.*Method)(tick);
        else
            (self.*Method)();
    }

    void add(Entry::Function function, Object& target);
    Entry* find(Entry::Function function, const Object& target);

    std::list<Entry> _ticks;
    std::unordered_map<Key, Entry*, KeyHash> _index;
    std::vector<Owned<Object>> _adopted;
};

} // namespace nuvo
