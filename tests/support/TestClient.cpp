/*
 * The client runs on doubles and a manual clock, one frame per call, while input goes straight to
 * the engine's director.
 */
#include "support/TestClient.h"

#include "core/GlobalManager.h"
#include "core/LMessageManager.h"
#include "support/TestEngine.h"

namespace nuvo {

std::optional<std::string> RecordingHost::call(const std::string& text)
{
    // The text is noted even when `answers` has an entry for it. An entry that holds nothing is
    // returned as nothing and does not fall back to the desktop's host.
    calls.push_back(text);
    const auto found = answers.find(text);
    return found == answers.end() ? DesktopHost::call(text) : found->second;
}

// Members are built in the order of their declaration, so `client` comes last and finds the others
// ready.
TestClient::TestClient(const TestSetup& setup)
    : files(setup.resources, setup.writable)
    , random(setup.seed)
    , host(setup.sdkId, setup.bigVersion)
    , client({files, setup.renderer ? *setup.renderer : renderer, setup.audio ? *setup.audio : audio, clock, random,
              setup.transport ? *setup.transport : server, &host},
             setup.settings)
{
}

void TestClient::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        clock.advance(1000.0 / 60);
        client.frame();
    }
}

bool TestClient::runUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (int i = 0; !condition(); ++i) {
        if (i == maxFrames)
            return false;
        frames();
    }
    return true;
}

bool TestClient::start()
{
    return runUntil([] { return globalManager.messageManager && globalManager.messageManager->isConnect(); });
}

void TestClient::touch(TouchPhase phase, Point location)
{
    engine().director.handleTouch({phase, location});
}

void TestClient::tap(Point location)
{
    // The qualified name is needed because the member `tap` hides the free function.
    nuvo::tap(engine(), location);
}

void TestClient::tap(const Node& node)
{
    nuvo::tap(engine(), node);
}

void TestClient::key(const KeyEvent& event)
{
    engine().director.handleKey(event);
}

void TestClient::press(Key which, int digit)
{
    key({which, true, digit});
    key({which, false, digit});
}

} // namespace nuvo
