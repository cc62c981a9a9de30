// The peak memory of the real headless client in the crowd, against the real server.
#include "Crowd.h"

#include "support/Program.h"

#include <cstdio>
#include <thread>

int main()
{
    using namespace nuvo;
    using namespace std::chrono_literals;
    constexpr std::string_view LISTENING = "listening on ";

    Program server(
        {concat(Program::CLIENT, "-sandbox"), "serve", "--resources", NUVO_WORLD_DIR, "--port", "0", "--crowd", "100"});
    if (!server.waitForOutput(LISTENING))
        return EXIT_FAILURE;
    const std::string address = split(server.output().substr(LISTENING.size()), "\n").front();
    const TempFolder writable;
    const Program client({Program::CLIENT, "--headless", "--resources", NUVO_WORLD_DIR, "--writable", writable.path(),
                          "--server", address});
    // The splashes, and the crowd's appearing. Nothing can press its keys, so its hero only stands in the crowd.
    std::this_thread::sleep_for(25s);
    const double standing = readMemory("VmHWM", concat(client.pid()));
    if (standing == 0)
        return EXIT_FAILURE;

    // So the fight is measured here, with the server's memory counted against the client.
    Crowd crowd;
    for (int frame = 0; frame < 3600; ++frame) {
        crowd.fight();
        crowd.update();
        crowd.draw();
    }
    const double fighting = readMemory("VmHWM");
    std::printf("Peak resident: %.1f MB for the program in the crowd, %.1f MB for a minute's fight in this process\n",
                standing, fighting);
    std::printf("peak_memory_mb %.1f\n", std::max(standing, fighting));
}
