// Things to do once per frame, and timed sequences on nodes.
#pragma once

#include "engine/Node.h"

#include <list>

namespace nuvo {

/// One step of a node's action.
struct ActionStep {
    static ActionStep delay(double seconds) { return {seconds, std::nullopt, {}}; }
    static ActionStep fadeIn(double seconds) { return {seconds, 255, {}}; }
    static ActionStep fadeOut(double seconds) { return {seconds, 0, {}}; }
    static ActionStep call(Action action) { return {0, std::nullopt, std::move(action)}; }

    double seconds;
    std::optional<double> opacity;
    Action completion;
};

/// What is added while a frame's callbacks run starts with the next frame.
class Scheduler {
public:
    using Id = int;

    /// Calls back once per frame with the seconds since the last one, until `unschedule` or the owner's end.
    Id schedule(Object& owner, std::function<void(double delta)> callback);
    void unschedule(Id id);

    /// Runs the steps one after the other. It stops with the node's end.
    Id runAction(Node& node, std::vector<ActionStep> steps);

    void update(double delta);

private:
    struct Entry {
        Id id;
        Weak<Object> owner;
        std::function<void(double)> callback;
    };

    std::list<Entry> _entries;
    Id _lastId = 0;
};

} // namespace nuvo
