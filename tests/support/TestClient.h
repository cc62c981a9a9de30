// The real client, in this process: on a clock of its own, with a fixed seed, and with the test as its server.
#pragma once

#include "base/Clock.h"
#include "base/Random.h"
#include "boot/Client.h"
#include "desktop/DesktopHost.h"
#include "native/ResourceFiles.h"
#include "support/CountingRenderer.h"
#include "support/MemoryTransport.h"
#include "support/RecordingAudio.h"

namespace nuvo {

/// The desktop's host, noting each text that its general call entry gets.
class RecordingHost final : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    std::vector<std::string> calls;
    /// Answers, by the call's text, that take the place of the host's own.
    std::map<std::string, std::optional<std::string>> answers;

protected:
    std::optional<std::string> call(const std::string& text) override;
};

struct TestSetup {
    std::string resources = NUVO_WORLD_DIR;
    /// Without one the client stores nothing.
    std::string writable;
    ClientSettings settings{.showSplashes = false, .workerThreads = 0};
    std::uint64_t seed = 1;
    /// Takes the place of the client's `renderer`, which draws nothing.
    Renderer* renderer = nullptr;
    /// Takes the place of the client's `audio`, which plays nothing.
    AudioPlayer* audio = nullptr;
    /// Takes the place of the client's `server`.
    Transport* transport = nullptr;
    /// What the host answers, on a platform that has one.
    int sdkId = 0;
    std::string bigVersion = "0.1";
};

/// One at a time. Once it has started, the game is reached through `globalManager` and `globalData`.
class TestClient {
public:
    explicit TestClient(const TestSetup& setup);

    /// Each is a sixtieth of a second.
    void frames(int count = 1);
    /// Runs frames until the condition holds, and answers whether it came to that.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600);
    /// Runs the start-up until the client has connected and sent `ACCOUNT_LOGIN`, which is left to be taken.
    bool start();

    /// On the screen, y upward.
    void touch(TouchPhase phase, Point location);
    void tap(Point location);
    /// In its middle.
    void tap(const Node& node);
    void key(const KeyEvent& event);
    /// Presses and releases.
    void press(Key which, int digit = 0);

    Engine& engine() { return client.getEngine(); }
    /// The first node of that name on the screen.
    template <class T = Node>
    T* find(std::string_view name)
    {
        return engine().director.getRunningScene()->findChild<T>(name);
    }

    ResourceFiles files;
    CountingRenderer renderer;
    RecordingAudio audio;
    ManualClock clock;
    SeededRandom random;
    MemoryTransport server;
    RecordingHost host;
    Client client;
};

} // namespace nuvo
