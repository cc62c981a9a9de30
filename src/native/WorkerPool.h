// Does slow work off the game's thread and brings the results back to it, between frames.
#pragma once

#include "base/Object.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace nuvo {

class WorkerPool {
public:
    /// Without threads all work is done inside `pump`, in the order in which it was asked for.
    explicit WorkerPool(int threadCount);
    WorkerPool(const WorkerPool&) = delete;
    /// Waits for the work that is under way and drops the rest, and all completions.
    ~WorkerPool();

    /// Runs `work()` on a worker, then `done(result)` in a later `pump`. `work` must not touch the game's objects.
    template <class Work, class Done>
    void run(Work work, Done done)
    {
        enqueue([this, work = std::move(work), done = std::move(done)]() mutable {
            // Shared, because a stored function has to be copyable and the result may not be.
            post([result = std::make_shared<decltype(work())>(work()), done = std::move(done)]() mutable {
                done(std::move(*result));
            });
        });
    }

    /// Has the action run in a later `pump`. May be called from any thread.
    void post(Action action);
    /// Runs the completions that are due. Those that they give rise to wait for the next call.
    void pump();

    /// Long work asks this now and then, and gives up when it holds.
    bool isStopping() const { return _stopping; }

private:
    void enqueue(Action job);
    void serve();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Action> _jobs;
    std::vector<Action> _completions;
    std::atomic<bool> _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace nuvo
