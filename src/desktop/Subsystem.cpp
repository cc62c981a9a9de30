#include "desktop/Subsystem.h"

#include <SDL.h>

namespace nuvo {

namespace {

struct Running {
    ~Running()
    {
        SDL_QuitSubSystem(flag);
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
    }

    std::uint32_t flag = 0;
};

} // namespace

std::shared_ptr<void> startSubsystem(std::uint32_t flag)
{
    // The window has its own handlers, which work without a display too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flag) != 0)
        return nullptr;
    auto running = std::make_shared<Running>();
    running->flag = flag;
    return running;
}

} // namespace nuvo
