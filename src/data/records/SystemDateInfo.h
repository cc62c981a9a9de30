// The server's clock, carried on by the client's own between the server's messages.
#pragma once

#include "core/ServerClock.h"
#include "data/records/Record.h"

namespace nuvo {

class SystemDateInfo final : public Record, public ServerClock {
public:
    SystemDateInfo();

    /// In milliseconds.
    void setServerTime(double time);
    double getSystemTime() const override { return _systemTime; }

private:
    void tick();

    /// The server's clock less the client's.
    double _lead = 0;
    double _systemTime = 0;
};

} // namespace nuvo
