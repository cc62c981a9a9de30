// The game thread's heap allocations while the crowd only stands and animates.
#include "Crowd.h"

#include <cstdio>
#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;
/// The server shares the thread, and still hears the heartbeat.
thread_local const bool* isServerRunning = nullptr;

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (isServerRunning && !*isServerRunning)
        ++allocations;
    void* const memory = std::malloc(std::max<std::size_t>(size, 1));
    if (!memory)
        std::abort();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int main()
{
    using namespace nuvo;
    constexpr int FRAMES = 1200;

    Crowd crowd;
    // Without the server everyone walks to the end of its path and stands.
    crowd.world.wire.paused = true;
    crowd.world.frames(FRAMES);

    isServerRunning = &crowd.world.wire.isServerRunning;
    crowd.world.frames(FRAMES);
    isServerRunning = nullptr;
    std::printf("%zu allocations in %d frames among %zu standing monsters\n", allocations, FRAMES,
                Crowd::countMonsterViews());
    std::printf("steady_frame_allocations %g\n", static_cast<double>(allocations) / FRAMES);
}
