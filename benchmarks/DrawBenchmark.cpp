// A whole frame of the fight in the crowd, against replaying that frame's calls straight into SDL.
#include "Crowd.h"

#include <SDL.h>
#include <cstdio>

namespace {

bool recording = false;
std::vector<std::function<void()>> calls;

/// An argument as it is kept for the replay: rectangles and points by value, the rest as they are.
template <class T>
struct Kept {
    T get() const { return value; }

    T value;
};

// The caller's rectangle may be gone or changed by the time of the replay, so what the pointer
// leads to is copied. A null pointer becomes an empty optional and comes back as null, which has
// its own meaning to SDL.
template <class T>
struct Kept<const T*> {
    Kept(const T* pointer)
        : value(pointer ? std::optional(*pointer) : std::nullopt)
    {
    }
    // Points into this object, so it holds only as long as the recorded call does.
    const T* get() const { return value ? &*value : nullptr; }

    std::optional<T> value;
};

// Notes the call while recording is on, and makes it either way. Args are deduced from the
// function alone: type_identity_t keeps the arguments out of deduction, so they convert as in a
// plain call.
template <class... Args>
int pass(int (*real)(Args...), std::type_identity_t<Args>... args)
{
    if (recording)
        calls.emplace_back([real, ... kept = Kept<Args>{args}] { real(kept.get()...); });
    return real(args...);
}

} // namespace

// With the linker's --wrap option a call to SDL_name lands in __wrap_SDL_name, while
// __real_SDL_name reaches SDL itself. A function without a line below is neither noted nor
// replayed.
#define WRAP(name, parameters, ...)                                                                                    \
    extern "C" int __real_SDL_##name parameters;                                                                       \
    extern "C" int __wrap_SDL_##name parameters                                                                        \
    {                                                                                                                  \
        return pass(__real_SDL_##name, __VA_ARGS__);                                                                   \
    }

// clang-format off
WRAP(RenderClear, (SDL_Renderer* to), to)
WRAP(RenderFlush, (SDL_Renderer* to), to)
WRAP(RenderCopy, (SDL_Renderer* to, SDL_Texture* texture, const SDL_Rect* part, const SDL_Rect* area),
     to, texture, part, area)
WRAP(RenderCopyExF, (SDL_Renderer* to, SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect* area, double angle,
                     const SDL_FPoint* pivot, SDL_RendererFlip flip), to, texture, part, area, angle, pivot, flip)
WRAP(RenderFillRect, (SDL_Renderer* to, const SDL_Rect* area), to, area)
WRAP(RenderSetClipRect, (SDL_Renderer* to, const SDL_Rect* area), to, area)
WRAP(SetRenderDrawBlendMode, (SDL_Renderer* to, SDL_BlendMode mode), to, mode)
WRAP(SetRenderDrawColor, (SDL_Renderer* to, Uint8 r, Uint8 g, Uint8 b, Uint8 a), to, r, g, b, a)
WRAP(SetTextureAlphaMod, (SDL_Texture* texture, Uint8 alpha), texture, alpha)
WRAP(SetTextureBlendMode, (SDL_Texture* texture, SDL_BlendMode mode), texture, mode)
WRAP(SetTextureColorMod, (SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b), texture, r, g, b)
// clang-format on

int main()
{
    using namespace nuvo;
    constexpr int FRAMES = 1200;

    Crowd crowd;
    double logic = 0;
    double drawing = 0;
    double replay = 0;
    std::size_t callCount = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        crowd.fight();
        logic += crowd.update();
        drawing += crowd.draw();

        // Drawn once more, off the clock, to note the calls. That leaves every texture as the replay has to find it.
        calls.clear();
        recording = true;
        crowd.draw();
        recording = false;
        callCount += calls.size();

        // The noted calls hold the real functions, so the replay bypasses the wrappers and
        // measures SDL with little more than the cost of a std::function.
        const double start = threadSeconds();
        for (const auto& call : calls)
            call();
        replay += threadSeconds() - start;
    }

    // Turns seconds summed over the run into milliseconds a frame: 2.4 s over 1200 frames is 2 ms.
    constexpr double MILLISECONDS = 1000.0 / FRAMES;
    std::printf("A frame among %zu monsters: %.3f ms of logic and %.3f ms of drawing; its %zu calls alone: %.3f ms\n",
                Crowd::countMonsterViews(), logic * MILLISECONDS, drawing * MILLISECONDS, callCount / FRAMES,
                replay * MILLISECONDS);
    std::printf("frame_over_raw_draw %.3f\n", (logic + drawing) / replay);
}
