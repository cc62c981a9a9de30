// What a build, or whoever starts it, decides about a run of the client.
#pragma once

#include "base/Geometry.h"
#include "native/Host.h"

#include <cstdint>

namespace nuvo {

struct ClientSettings {
    Platform platform = Platform::Linux;
    /// Serves the update catalogue and the login, record, pay and bill services.
    std::string loginHost = "http://127.0.0.1:8080";
    /// Serves the extension packs of builds with SDK id 0.
    std::string resourceHost = "http://127.0.0.1:8080";
    /// The game server.
    std::string serverHost = "127.0.0.1";
    std::uint16_t serverPort = 8800;
    /// In seconds: how long the game server may take to answer the sign-in before the connection counts as lost.
    double signInDeadline = 15;

    bool showSplashes = true;
    /// In design pixels.
    Size winSize{960, 640};
    /// With 0, files and addresses are loaded on the game's thread, between frames, and every run is the same.
    int workerThreads = 3;
};

} // namespace nuvo
