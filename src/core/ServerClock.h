// The game server's time, as far as the client knows it.
#pragma once

namespace nuvo {

class ServerClock {
public:
    virtual ~ServerClock() = default;

    /// In milliseconds. It moves once per frame, so all reads within a frame agree.
    virtual double getSystemTime() const = 0;
};

} // namespace nuvo
