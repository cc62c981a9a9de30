// The clock that frames are timed by.
#pragma once

namespace nuvo {

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since some fixed moment.
    virtual double now() const = 0;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double now() const override { return _now; }
    void advance(double milliseconds) { _now += milliseconds; }

private:
    double _now = 0;
};

} // namespace nuvo
