/*
 * Runs callbacks once per frame and builds timed node actions on top of them. An ended entry only
 * loses its owner and keeps its place until update sweeps the list, so callbacks may unschedule
 * while it runs.
 */
#include "engine/Scheduler.h"

namespace nuvo {

Scheduler::Id Scheduler::schedule(Object& owner, std::function<void(double)> callback)
{
    _entries.push_back({++_lastId, owner, std::move(callback)});
    return _lastId;
}

void Scheduler::unschedule(Id id)
{
    for (Entry& entry : _entries) {
        if (entry.id == id)
            entry.owner = nullptr;
    }
}

Scheduler::Id Scheduler::runAction(Node& node, std::vector<ActionStep> steps)
{
    // The entry is only called while the node lives.
    return schedule(node, [this, &node, id = _lastId + 1, steps = std::move(steps), current = std::size_t{0},
                           elapsed = 0.0, from = static_cast<double>(node.getOpacity())](double delta) mutable {
        elapsed += delta;
        for (; current < steps.size() && !node.isDisposed(); ++current) {
            const ActionStep& step = steps[current];
            const double share = elapsed < step.seconds ? elapsed / step.seconds : 1;
            if (step.opacity)
                node.setOpacity(from + (*step.opacity - from) * share);
            if (share < 1)
                return;

            // Time left over goes to the next step: after a step of 0.5 s, a frame at 0.7 s starts
            // the next one at 0.2 s.
            elapsed -= step.seconds;
            if (step.completion)
                step.completion();
            from = node.getOpacity();
        }
        unschedule(id);
    });
}

void Scheduler::update(double delta)
{
    auto entry = _entries.begin();
    // Counted beforehand, so that entries appended by callbacks wait for the next frame.
    for (std::size_t left = _entries.size(); left > 0; --left, ++entry) {
        if (entry->owner)
            entry->callback(delta);
    }
    _entries.remove_if([](const Entry& ended) { return !ended.owner; });
}

} // namespace nuvo
