/*
 * Opens an SDL window, or a renderer in memory when headless, and turns SDL's events into touches
 * and keys for the director. `open` builds the parts in order and gives up at the first that
 * fails. After that `pollEvents` drains the event queue on each call, sending mouse events through
 * the renderer's mapping to design points and keys through a table of scancodes. Two flags end the
 * program, one set by SDL's quit event and one by a signal handler, and `pollEvents` reads both.
 */
#include "desktop/Window.h"

#include "base/Log.h"
#include "desktop/Subsystem.h"
#include "engine/Director.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <csignal>

namespace nuvo {

namespace {

// A signal handler is given no context, so the flag lives at namespace scope and is shared by
// every window of the process.
std::atomic<bool> quitSignalled = false;

// A row's index is also its bit in `_heldKeys`, so the table must not outgrow the 32 bits there;
// it has 20 rows.
struct KeyRow {
    SDL_Scancode code;
    Key key;
    // Tells apart the rows that share `Key::digit`; the other keys leave it at 0.
    int digit = 0;
};

/// By place on the keyboard, whatever its layout.
constexpr auto KEYS = std::to_array<KeyRow>({
    {SDL_SCANCODE_LEFT, Key::left},     {SDL_SCANCODE_A, Key::left},     {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_D, Key::right},       {SDL_SCANCODE_UP, Key::up},      {SDL_SCANCODE_W, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},     {SDL_SCANCODE_S, Key::down},     {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_ESCAPE, Key::escape}, {SDL_SCANCODE_0, Key::digit, 0}, {SDL_SCANCODE_1, Key::digit, 1},
    {SDL_SCANCODE_2, Key::digit, 2},    {SDL_SCANCODE_3, Key::digit, 3}, {SDL_SCANCODE_4, Key::digit, 4},
    {SDL_SCANCODE_5, Key::digit, 5},    {SDL_SCANCODE_6, Key::digit, 6}, {SDL_SCANCODE_7, Key::digit, 7},
    {SDL_SCANCODE_8, Key::digit, 8},    {SDL_SCANCODE_9, Key::digit, 9},
});

/// Null, with SDL's error set, without a display.
std::shared_ptr<SDL_Window> createWindow(int width, int height)
{
    auto video = startSubsystem(SDL_INIT_VIDEO);
    if (!video)
        return nullptr;

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by the hint is accepted, even one that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // Video is stopped before the message is set, so that the shutdown cannot replace the
        // error that `open` logs.
        video.reset();
        SDL_SetError("no display");
        return nullptr;
    }

    // An input method would take the letter keys.
    SDL_StopTextInput();
    // The click that brings the window to the front then also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* const window = SDL_CreateWindow("nuvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        return nullptr;
    // The deleter owns the video subsystem, so video keeps running until the window has been
    // destroyed.
    return {window, [video = std::move(video)](SDL_Window* ended) { SDL_DestroyWindow(ended); }};
}

} // namespace

std::unique_ptr<Window> Window::open(int width, int height, bool headless)
{
    // A signal left over from an earlier window would otherwise close this one at its first poll.
    quitSignalled = false;
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { quitSignalled = true; });

    std::shared_ptr<SDL_Window> window;
    if (!headless) {
        window = createWindow(width, height);
        if (!window) {
            logLine("Cannot open a window (", SDL_GetError(), "); --headless runs without a display");
            return nullptr;
        }
    }

    // The height is fixed and the width follows the window's shape: 1280 by 720 gives 640 * 1280 /
    // 720 = 1137.8, rounded to 1138. A very narrow window still gets a width of 1.
    const Size designSize{std::max(1.0, std::round(DESIGN_HEIGHT * width / height)), DESIGN_HEIGHT};
    auto renderer = window ? SdlRenderer::createForWindow(window, designSize)
                           : SdlRenderer::createOffscreen(width, height, designSize);
    if (!renderer) {
        logLine("Cannot draw: ", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Window>(std::move(window), std::move(renderer), designSize);
}

Window::Window(std::shared_ptr<SDL_Window> window, std::unique_ptr<SdlRenderer> renderer, Size designSize)
    : _window(std::move(window))
    , _renderer(std::move(renderer))
    , _designSize(designSize)
{
}

bool Window::pollEvents(Director& director)
{
    // Without a window the loop ends at once, and only the signals can stop the program from here.
    // `_closed` is not reset, so after a quit event every later call answers false too.
    for (SDL_Event event; _window && SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: handleMouse(event, director); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event, director); break;
        default: break;
        }
    }
    return !_closed && !quitSignalled;
}

void Window::handleMouse(const SDL_Event& event, Director& director)
{
    // Mouse positions come in window units, while a high-density target has more pixels than that,
    // so the position is passed on as a share: x = 400 in a window 800 wide is 0.5. The size is
    // asked for each time because the window can be resized, and `std::max` keeps a size of zero
    // from dividing.
    const auto send = [&](TouchPhase phase, double x, double y) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window.get(), &width, &height);
        const Point location = _renderer->toDesign({x / std::max(width, 1), y / std::max(height, 1)});
        // The bars beside a picture that does not fill the window take no touches.
        if (phase != TouchPhase::began || Rect{0, 0, _designSize.width, _designSize.height}.contains(location))
            director.handleTouch({phase, location});
    };

    // Motion is sent even when no button is down; the director drops it while no node holds a
    // touch.
    if (event.type == SDL_MOUSEMOTION)
        send(TouchPhase::moved, event.motion.x, event.motion.y);
    else if (event.button.button == SDL_BUTTON_LEFT)
        send(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, event.button.x, event.button.y);
}

void Window::handleKey(const SDL_Event& event, Director& director)
{
    const auto row = std::ranges::find(KEYS, event.key.keysym.scancode, &KeyRow::code);
    if (row == KEYS.end())
        return;

    // Two keys may mean the same, which is then held as long as either is.
    const auto isHeld = [&] {
        for (std::size_t i = 0; i < KEYS.size(); ++i) {
            if (_heldKeys[i] && KEYS[i].key == row->key && KEYS[i].digit == row->digit)
                return true;
        }
        return false;
    };
    // Has to be read before the bit changes. If A goes down while the left arrow is held, both
    // answers are true and nothing is sent; the release is sent when the second of the two goes
    // up. Repeats of a held key change nothing either and are swallowed here.
    const bool wasHeld = isHeld();
    _heldKeys[static_cast<std::size_t>(row - KEYS.begin())] = event.type == SDL_KEYDOWN;
    if (isHeld() != wasHeld)
        director.handleKey({row->key, !wasHeld, row->digit});
}

} // namespace nuvo
