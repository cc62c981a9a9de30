/*
 * Runs the SDL window, the audio player and the frame pacer without needing a display or audible
 * sound. Window tests push events into SDL's queue and let `pollEvents` carry them to the
 * director, whose listeners record what arrives. Audio tests write silent MP3 files, play them,
 * and call `update` so that decoded sounds can start. Some tests wait in real time, others move a
 * `ManualClock` by hand, which makes the limits on lateness exact. SDL's hints are set for the
 * whole process, so they must be in place before the device they choose is opened.
 */
#include "base/Clock.h"
#include "desktop/FramePacer.h"
#include "desktop/SdlAudioPlayer.h"
#include "desktop/Window.h"
#include "engine/Sprite.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <thread>

namespace nuvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A window of SDL's driver that needs no display.
class WindowTest : public testing::Test {
protected:
    static std::unique_ptr<Window> open()
    {
        // The override priority makes the hint win over an environment variable of the same name.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return Window::open(600, 320, false);
    }

    // Returns what `pollEvents` returns: false once the program is asked to quit. SDL copies the
    // pushed event, so the local one may go.
    bool send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        return window->pollEvents(engine.director);
    }

    // Takes window coordinates, with y from the top, while listeners get design coordinates with y
    // from the bottom.
    void click(int x, int y)
    {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    // Only the scancode is filled in, so a key is known by its place on the keyboard and not by
    // its letter.
    void key(Uint32 type, SDL_Scancode code) { send({.key = {.type = type, .keysym = {code}}}); }

    ResourceFiles files{"."};
    RecordingAudio audio;
    // Declared before `engine`, which draws with this window's renderer and so has to be destroyed
    // first.
    std::unique_ptr<Window> window = open();
    Engine engine{window->getRenderer(), audio, files, window->getDesignSize()};
    ColorLayer& scene = engine.director.runScene(makeOwned<ColorLayer>());
};

TEST_F(WindowTest, AResizeScalesThePictureAndTheTouchesAlike)
{
    EXPECT_EQ(window->getDesignSize(), (Size{1200, 640}));
    std::vector<Point> taps;
    // Far wider than the design and half as high, so the picture's own borders show at the sides
    // and the layer's edge shows at half height.
    scene.setSize({5000, 320});
    scene.setTouchArea(TouchArea::everywhere);
    scene.setTouchListener([&](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            taps.push_back({std::round(touch.location.x), std::round(touch.location.y)});
    });
    // The window is half the design size: 150,80 from the top is 300,160, and so 300,480 from the
    // bottom.
    click(150, 80);

    SDL_Window* shown = nullptr;
    // `Window` hands out no SDL window here, so the ids, which SDL counts from 1, are tried in
    // turn.
    for (Uint32 id = 1; !shown; ++id)
        shown = SDL_GetWindowFromID(id);
    // The smaller ratio decides: 160 / 640 is 0.25, so the picture is 300 wide, with a bar of 100
    // on either side. The new size is noticed in the `pollEvents` that follows.
    SDL_SetWindowSize(shown, 500, 160);
    window->pollEvents(engine.director);
    engine.director.drawScene();
    // 175 less the bar of 100 is 75, and 75 / 0.25 is 300, the same place as before. The next
    // click falls on the bar and reaches nobody.
    click(175, 40);
    click(50, 40);
    EXPECT_THAT(taps, ElementsAre(Point{300, 480}, Point{300, 480}));

    const Image screen = window->getRenderer().readPixels();
    const auto lit = [&](int x, int y) { return screen.at(x, y) == 0xFFFFFFFF; };
    // The layer fills the lower half of the picture, columns 100 to 399 and rows 80 to 159. The
    // three points after it lie one pixel outside.
    EXPECT_TRUE(lit(100, 80) && lit(399, 159));
    EXPECT_FALSE(lit(99, 80) || lit(100, 79) || lit(400, 159));
}

TEST_F(WindowTest, AKeyIsHeldOnceHoweverItIsPressed)
{
    std::vector<std::string> heard;
    engine.director.addKeyListener(scene, [&](const KeyEvent& event) {
        heard.push_back(concat(event.key == Key::left ? "left" : concat(event.digit), event.pressed ? '+' : '-'));
    });
    // A and the left arrow are the same key to listeners, so the repeated A and the arrow add no
    // second press. F1 is not reported.
    for (const SDL_Scancode code : {SDL_SCANCODE_A, SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_SCANCODE_F1})
        key(SDL_KEYDOWN, code);
    // The arrow still holds the key down, so this release is not heard. The one that counts is the
    // arrow's own.
    key(SDL_KEYUP, SDL_SCANCODE_A);
    key(SDL_KEYDOWN, SDL_SCANCODE_3);
    key(SDL_KEYUP, SDL_SCANCODE_LEFT);
    // The listener belongs to the scene and goes with it, so the release of 3 finds no one.
    engine.director.endScene();
    key(SDL_KEYUP, SDL_SCANCODE_3);
    EXPECT_THAT(heard, ElementsAre("left+", "3+", "left-"));
}

TEST_F(WindowTest, ClosingAndSignalsAskToQuit)
{
    EXPECT_FALSE(send({.type = SDL_QUIT}));
    for (const int signal : {SIGINT, SIGTERM}) {
        // Opened anew for each signal: the first poll must return true, so an earlier request to
        // quit may not carry over.
        const auto headless = Window::open(96, 64, true);
        EXPECT_TRUE(headless->pollEvents(engine.director));
        std::raise(signal);
        EXPECT_FALSE(headless->pollEvents(engine.director));
    }
}

/// MPEG-1 layer III frames of silence, 26 ms each.
std::string silentMp3(int frames)
{
    // The zeros are added by count because a literal would end at the first of them. Eight frames
    // last about 0.2 s and 800 about 21 s.
    std::string bytes;
    for (int i = 0; i < frames; ++i)
        bytes += "\xFF\xFB\x90\x64" + std::string(413, '\0');
    return bytes;
}

TEST(AudioTest, EffectsPlayOnceAndMusicLoops)
{
    const TempFolder folder;
    folder.write("short.mp3", silentMp3(8));
    folder.write("long.mp3", silentMp3(800));
    folder.write("corrupt.mp3", "no sound");
    const ResourceFiles files(folder.path());
    const LogCapture log;
    const FramePacer clock;
    SdlAudioPlayer player(files, clock, true);
    // Decoding may run beside the test, so this calls `update` until the effect starts. It gives
    // up after 1000 rounds and then returns false.
    const auto decodedAndPlaying = [&player](AudioPlayer::Handle handle) {
        for (int i = 0; i < 1000 && !player.isEffectPlaying(handle); ++i) {
            std::this_thread::sleep_for(1ms);
            player.update();
        }
        return player.isEffectPlaying(handle);
    };

    player.playMusic("short.mp3");
    const auto ended = player.playEffect("short.mp3");
    ASSERT_TRUE(decodedAndPlaying(ended));
    for (int i = 0; i < 1000 && player.isEffectPlaying(ended); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(player.isEffectPlaying(ended));
    // The music is the same 0.2 s file as the effect that has just ended, so it can only be
    // playing still if it loops.
    EXPECT_TRUE(player.isMusicPlaying());

    // It takes the voice of the effect that has ended, whose handle must not reach it.
    const auto playing = player.playEffect("long.mp3");
    ASSERT_TRUE(decodedAndPlaying(playing));
    player.stopEffect(ended);
    EXPECT_TRUE(player.isEffectPlaying(playing));
    player.stopEffect(playing);
    EXPECT_FALSE(player.isEffectPlaying(playing));
    EXPECT_TRUE(log.lines.empty());

    player.preloadEffect("missing.mp3");
    // Asked for twice, by the preload and by this call, the missing file is logged once.
    EXPECT_FALSE(decodedAndPlaying(player.playEffect("missing.mp3")));
    player.playMusic("corrupt.mp3");
    // The music that played before does not go on when the new file cannot be decoded.
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_EQ(log.count("missing.mp3"), 1);
    EXPECT_EQ(log.count("corrupt.mp3"), 1);
}

TEST(AudioTest, DecodesBetweenFramesAndPlaysWhatIsNotTooLateOrStopped)
{
    const TempFolder folder;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        folder.write(name, silentMp3(800));
    const ResourceFiles files(folder.path());
    ManualClock clock;
    // Without a thread of its own the decoding waits for `update`, so the call that asks for it cannot have done it.
    SdlAudioPlayer player(files, clock, true, 0);

    const auto first = player.playEffect("a.mp3");
    const auto second = player.playEffect("a.mp3");
    const auto stopped = player.playEffect("b.mp3");
    player.stopEffect(stopped);
    player.preloadEffect("c.mp3");
    EXPECT_FALSE(player.isEffectPlaying(first));
    // Exactly the greatest lateness is still in time. One more, as for "late.mp3" below, and the
    // effect is dropped.
    clock.advance(SdlAudioPlayer::MAX_LATENESS);
    player.update();
    EXPECT_TRUE(player.isEffectPlaying(first));
    EXPECT_TRUE(player.isEffectPlaying(second));
    EXPECT_FALSE(player.isEffectPlaying(stopped));

    // Decoded: at once, in the call.
    const auto preloaded = player.playEffect("c.mp3");
    EXPECT_TRUE(player.isEffectPlaying(preloaded));
    // The stopped call never sounded, but its file was decoded all the same, so a new call starts
    // at once.
    const auto again = player.playEffect("b.mp3");
    EXPECT_TRUE(player.isEffectPlaying(again));

    folder.write("late.mp3", silentMp3(800));
    const auto late = player.playEffect("late.mp3");
    clock.advance(SdlAudioPlayer::MAX_LATENESS + 1);
    player.update();
    EXPECT_FALSE(player.isEffectPlaying(late));
    EXPECT_TRUE(player.isEffectPlaying(player.playEffect("late.mp3")));
}

TEST(AudioTest, WithoutADeviceItIsSilent)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such driver", SDL_HINT_OVERRIDE);
    const ResourceFiles files(".");
    const LogCapture log;
    const ManualClock clock;
    SdlAudioPlayer player(files, clock, false);
    player.setMusicVolume(0.2);
    player.playMusic("a.mp3");
    // Even without a device `playEffect` gives a handle that `stopEffect` accepts.
    player.stopEffect(player.playEffect("a.mp3"));
    // One line for the whole player, not one for each call.
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST(FramePacerTest, SleepsOutEachFrameAndDoesNotRaceAfterAStall)
{
    FramePacer pacer;
    std::this_thread::sleep_for(200ms);
    const double start = pacer.now();
    const std::clock_t cpuStart = std::clock();
    // Thirteen waits: the first may return at once after the stall, the other twelve take about
    // 16.7 ms each, 200 ms in all. A pacer that made up for lost frames would be through far
    // sooner.
    for (int frame = 0; frame <= 12; ++frame)
        pacer.waitForNextFrame();
    EXPECT_GE(pacer.now() - start, 199);
    // At most a twentieth of a second of processor time, which a loop that spins through the 200
    // ms would exceed.
    EXPECT_LT(std::clock() - cpuStart, CLOCKS_PER_SEC / 20);
}

} // namespace
} // namespace nuvo
