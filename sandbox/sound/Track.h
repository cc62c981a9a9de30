// A stretch of sound and the few instruments that play into it. Times are in seconds and pitches in hertz.
#pragma once

#include "base/Bytes.h"
#include "base/Random.h"

namespace nuvo::sandbox {

struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    double volume = 1;
};

/// What sounds past the end comes round to the beginning, so that music loops without a seam.
class Track {
public:
    explicit Track(double length);

    /// A zither's string.
    void pluck(Note note);
    void flute(Note note);
    void bell(Note note);
    void drum(Note note);
    /// A rush of air that sweeps from the note's pitch to another.
    void rush(Note note, double lastPitch);
    /// Adds the echoes of a wide valley.
    void echo();

    /// Scaled so that its loudest sample is `peak`, out of 1.
    Bytes toMp3(double peak) const;

private:
    /// Adds `wave(seconds since the note's start)`, with both ends eased so that they do not click.
    template <class Wave>
    void add(Note note, Wave wave);

    std::vector<float> _samples;
    SeededRandom _noise{1};
};

} // namespace nuvo::sandbox
