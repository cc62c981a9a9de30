// The scene that the benchmarks measure: the real client among the sandbox's crowd, drawn in software.
#pragma once

#include "desktop/SdlRenderer.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace nuvo {

class Crowd {
public:
    /// Signs in, and waits until every monster of the crowd is shown.
    explicit Crowd(int size = 100);

    /// Keeps the hero alive and in auto-fight. To be called before each frame.
    void fight();
    /// Runs a frame's logic and answers its processor time in seconds, without the server's.
    double update();
    /// The same for its drawing.
    double draw();

    /// Has the server move the hero to the next map of a round that comes back to the crowd every second time.
    void moveOn();
    static std::size_t countMonsterViews();

private:
    LogCapture _log;
    std::unique_ptr<SdlRenderer> _renderer;
    std::size_t _moves = 0;

public:
    TestWorld world;
};

/// A line of a process's status, such as "VmRSS", in megabytes.
double readMemory(std::string_view field, const std::string& process = "self");

} // namespace nuvo
