// The command line of the client.
#pragma once

#include "boot/ClientSettings.h"

namespace nuvo {

struct Options {
    ClientSettings client;
    std::string resources;
    std::string writable;

    /// What the stand-in for the host answers.
    int sdkId = 0;
    std::string bigVersion = "0.1";

    /// Of the window, in pixels.
    int width = 960;
    int height = 640;
    bool headless = false;

    std::optional<std::uint64_t> seed;
    std::optional<int> frames;
    std::string screenshot;
};

/// The options, with both folders there. Or else the status to exit with, after the help or one line on what is wrong.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

} // namespace nuvo
