// The desktop's window, or its stand-in in memory, with the mouse, the keys and the ways to quit.
#pragma once

#include "desktop/SdlRenderer.h"

#include <bitset>

union SDL_Event;

namespace nuvo {

class Director;

class Window {
public:
    /// Null, after a log line that says why, when there is no display or it refuses. From here on SIGINT and SIGTERM
    /// ask to quit.
    static std::unique_ptr<Window> open(int width, int height, bool headless);

    Window(std::shared_ptr<SDL_Window> window, std::unique_ptr<SdlRenderer> renderer, Size designSize);

    SdlRenderer& getRenderer() { return *_renderer; }
    /// 640 high, and as wide as the window's shape at the start asks.
    Size getDesignSize() const { return _designSize; }

    /// Hands the input since the last call to the director. Answers false once the program is asked to quit.
    bool pollEvents(Director& director);

private:
    void handleMouse(const SDL_Event& event, Director& director);
    void handleKey(const SDL_Event& event, Director& director);

    /// Null when headless.
    std::shared_ptr<SDL_Window> _window;
    std::unique_ptr<SdlRenderer> _renderer;
    Size _designSize;
    /// By row of the key table.
    std::bitset<32> _heldKeys;
    bool _closed = false;
};

} // namespace nuvo
