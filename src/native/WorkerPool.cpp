/*
 * Passes jobs to the threads through one queue and their completions back through another, which
 * `pump` empties on its caller's thread. Jobs and completions run with the mutex released, so they
 * may ask for more work.
 */
#include "native/WorkerPool.h"

namespace nuvo {

WorkerPool::WorkerPool(int threadCount)
{
    for (int i = 0; i < threadCount; ++i)
        _threads.emplace_back(&WorkerPool::serve, this);
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock, or a worker between its test and its sleep could miss the wake-up
        // and `join` would wait forever.
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::post(Action action)
{
    const std::lock_guard lock(_mutex);
    _completions.push_back(std::move(action));
}

void WorkerPool::pump()
{
    while (_threads.empty() && !_jobs.empty()) {
        // It runs before it is popped. A job that adds another appends to the deque, which leaves
        // the reference to the front valid.
        _jobs.front()();
        _jobs.pop_front();
    }

    std::vector<Action> due;
    {
        const std::lock_guard lock(_mutex);
        due.swap(_completions);
    }
    for (const Action& completion : due)
        completion();
}

void WorkerPool::enqueue(Action job)
{
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::serve()
{
    while (true) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping)
            return;
        const Action job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace nuvo
