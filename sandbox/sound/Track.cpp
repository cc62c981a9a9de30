/*
 * Synthesizes notes into one buffer of mono samples and encodes it as MP3. Each instrument gives
 * add a function of time, which add fades at both ends and mixes into the buffer. What runs past
 * the end wraps round to the start. echo repeats only what is already mixed, so it comes after the
 * notes, and toMp3 scales the whole to a given peak.
 */
#include "sandbox/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <lame/lame.h>
#include <memory>
#include <mutex>
#include <numbers>

namespace nuvo::sandbox {

namespace {

constexpr int RATE = 22050;
constexpr int KILOBITS = 56;
constexpr double TURN = 2 * std::numbers::pi;

std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(seconds * RATE);
}

using Encoder = std::unique_ptr<lame_global_flags, int (*)(lame_t)>;

Encoder makeEncoder(float gain)
{
    // Setting up an encoder fills tables that all encoders share.
    static std::mutex tables;
    const std::scoped_lock lock(tables);

    Encoder lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), RATE);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), KILOBITS);
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 0);
    // The encoder does the scaling, so the samples themselves stay as they are.
    lame_set_scale(lame.get(), gain);
    lame_init_params(lame.get());
    return lame;
}

} // namespace

Track::Track(double length)
    : _samples(samplesIn(length))
{
}

template <class Wave>
void Track::add(Note note, Wave wave)
{
    const std::size_t first = samplesIn(note.start);
    for (std::size_t i = 0, count = samplesIn(note.length); i < count; ++i) {
        const double time = static_cast<double>(i) / RATE;
        // Fades in over 3 ms and out over 80 ms, against clicks. The wave is called once per
        // sample, in order, which the instruments that keep state rely on.
        const double eased = std::min(std::min(time / 0.003, (note.length - time) / 0.08), 1.0);
        _samples[(first + i) % _samples.size()] += static_cast<float>(wave(time) * eased * note.volume);
    }
}

void Track::pluck(Note note)
{
    // The string starts as a triangle with a little grit; each round trip is a smoothed copy of the one before.
    constexpr double PLUCKED_AT = 0.18;
    const double period = RATE / note.pitch;
    // The smoothing below delays by half a sample more. At 440 Hz the period is 50.11 samples: 49
    // whole, 0.61 of a fraction and that half.
    const double delay = period - 0.5;
    const auto whole = static_cast<std::size_t>(delay);
    const double fraction = delay - std::floor(delay);
    // Over the note's length the round trips multiply to exp(-3.5), about 3 percent. It is halved
    // because the three weights below add up to 2.
    const double sustain = std::exp(-3.5 / note.length / note.pitch) / 2;
    std::vector<double> string;
    add(note, [&](double) {
        const std::size_t i = string.size();
        // The loop reads back `whole + 2` samples, so that many must exist first.
        if (i < whole + 2) {
            const double along = std::fmod(static_cast<double>(i) / period, 1);
            string.push_back(2 * std::min(along / PLUCKED_AT, (1 - along) / (1 - PLUCKED_AT)) - 1
                             + _noise.between(-0.15, 0.15));
        } else {
            const double* past = &string[i - whole - 2];
            string.push_back(sustain * (past[2] * (1 - fraction) + past[1] + past[0] * fraction));
        }
        return string.back();
    });
}

void Track::flute(Note note)
{
    double phase = 0;
    double breath = 0;
    add(note, [&](double time) {
        // It slides up into the note, and the vibrato grows as the note is held.
        const double bend = 0.007 * std::min(time, 1.0) * std::sin(time * 5 * TURN) - std::max(0.0, 0.03 - time / 2);
        // The pitch changes with each sample, so the phase is summed up; time multiplied by pitch
        // would make it jump.
        phase += note.pitch * (1 + bend) * TURN / RATE;
        breath += (_noise.between(-1, 1) - breath) * 0.3;
        const double swell = std::min(time / 0.09, 1.0) * (1 - 0.5 * time / note.length);
        return swell * (std::sin(phase + 0.45 * std::sin(phase)) + 0.04 * breath);
    });
}

void Track::bell(Note note)
{
    add(note, [&](double time) {
        const double ring = std::exp(-5 * time / note.length);
        // The overtone is multiplied by `ring` twice, so it dies away twice as fast as the base
        // note.
        return ring * (std::sin(time * note.pitch * TURN) + 0.35 * ring * std::sin(time * note.pitch * 2.76 * TURN));
    });
}

void Track::drum(Note note)
{
    add(note, [&](double time) {
        const double ring = std::exp(-6 * time / note.length);
        // The extra term makes the pitch fall: it starts at 2.2 times the note's, 176 Hz for 80,
        // and soon settles on it.
        return ring * std::sin(note.pitch * TURN * (time + 0.04 * (1 - std::exp(-30 * time))));
    });
}

void Track::rush(Note note, double lastPitch)
{
    double low = 0;
    double band = 0;
    add(note, [&](double time) {
        const double along = time / note.length;
        const double tuning = std::lerp(note.pitch, lastPitch, along) * TURN / RATE;
        // A resonant filter on noise, whose centre slides from the note's pitch to `lastPitch`.
        // `low` takes the old `band`, and `band` the new `low`.
        low += tuning * band;
        band += tuning * (_noise.between(-1, 1) - low - 0.5 * band);
        // Loudest a quarter of the way through, and silent at both ends.
        return band * std::sin(std::sqrt(along) * TURN / 2);
    });
}

void Track::echo()
{
    const std::size_t count = _samples.size();
    for (const double delay : {0.043, 0.107, 0.251, 0.419}) {
        // A fresh copy for each delay: a pass does not feed on itself, but it does repeat the
        // echoes of the passes before it.
        const std::vector<float> dry = _samples;
        const std::size_t shift = samplesIn(delay);
        float muffled = 0;
        for (std::size_t i = 0; i < count; ++i) {
            muffled += (dry[i] - muffled) * 0.4F;
            _samples[(i + shift) % count] += muffled * 0.24F;
        }
    }
}

Bytes Track::toMp3(double peak) const
{
    const auto [lowest, highest] = std::ranges::minmax(_samples);
    // Samples from -1.5 to 1.2 with a peak of 0.9 give a gain of 0.6. The track must hold some
    // sound, since the gain divides by its largest sample.
    const Encoder lame = makeEncoder(static_cast<float>(peak) / std::max(-lowest, highest));

    // The most that the encoder's documentation says it may write.
    const int count = static_cast<int>(_samples.size());
    const int room = count * 5 / 4 + 2 * 7200;
    Bytes bytes(room);
    const int body = lame_encode_buffer_ieee_float(lame.get(), _samples.data(), nullptr, count, bytes.data(), room);
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    // A negative result from either call is an error, and leaves the bytes empty.
    bytes.resize(tail < 0 ? 0 : body + tail);
    return bytes;
}

} // namespace nuvo::sandbox
