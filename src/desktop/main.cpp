// The client as a desktop program.
#include "base/Log.h"
#include "base/Random.h"
#include "boot/Client.h"
#include "desktop/DesktopHost.h"
#include "desktop/FramePacer.h"
#include "desktop/Options.h"
#include "desktop/SdlAudioPlayer.h"
#include "desktop/Window.h"
#include "engine/Image.h"
#include "native/ErrorHandler.h"
#include "native/ResourceFiles.h"
#include "native/Transport.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

namespace nuvo {

namespace {

// The objects are declared in order of dependence, so at the end the client goes first and the
// window it draws to goes last.
int run(Options options)
{
    const auto window = Window::open(options.width, options.height, options.headless);
    if (!window)
        return EXIT_FAILURE;
    SdlRenderer& renderer = window->getRenderer();
    // The design width is known only once the window is open, and the client needs it when it is
    // built.
    options.client.winSize = window->getDesignSize();

    ResourceFiles files(options.resources, options.writable);
    FramePacer pacer;
    SdlAudioPlayer audio(files, pacer, options.headless);
    // The fallback counts whole seconds, so two runs started within the same second draw the same
    // numbers.
    SeededRandom random(options.seed.value_or(static_cast<std::uint64_t>(std::time(nullptr))));
    const auto transport = makeTcpTransport();
    DesktopHost host(options.sdkId, options.bigVersion);
    Client client({files, renderer, audio, pacer, random, *transport, &host}, options.client);

    // Without a frame limit this runs until something asks to stop; a limit of 0 draws no frame at
    // all.
    for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        // An exit requested during a frame takes effect here, after that frame has been shown.
        if (!window->pollEvents(client.getEngine().director) || client.isExitRequested() || host.isExitRequested())
            break;
        client.frame();
        renderer.present();
        pacer.waitForNextFrame();
    }

    if (!options.screenshot.empty()) {
        // What has been presented cannot be read back.
        client.draw();
        if (!savePng(renderer.readPixels(), options.screenshot)) {
            logLine("Cannot write the screenshot ", options.screenshot);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

} // namespace nuvo

int main(int argc, char** argv)
{
    nuvo::installErrorHandler();
    // A peer that has gone is an error of one transfer, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);

    // Holds either the options or an exit status with which the program ends before anything is
    // opened.
    auto parsed = nuvo::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    return nuvo::run(std::get<nuvo::Options>(std::move(parsed)));
}
