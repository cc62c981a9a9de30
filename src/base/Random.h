// The source of chance.
#pragma once

#include <cstdint>

namespace nuvo {

class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double real() = 0;

    /// Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * real(); }
    /// A whole number from 1 to `n`, each with the same chance. `n` is at least 1.
    int upTo(int n) { return 1 + static_cast<int>(real() * n); }
};

/// SplitMix64: one seed gives the same numbers with every compiler and library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed)
        : _state(seed)
    {
    }

    double real() override
    {
        std::uint64_t z = _state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t _state;
};

} // namespace nuvo
