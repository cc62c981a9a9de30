// Colours to paint with, and the palette that keeps all pictures in one style.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace nuvo::sandbox {

// Channels are fractions of full strength, not bytes, and nothing clamps them, so a share or
// opacity outside 0 to 1 can push a colour out of range.
struct Ink {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    /// Clear.
    constexpr Ink() = default;
    // Left implicit so that a bare 0xRRGGBB number can stand wherever an Ink is wanted. Bits above
    // the low 24 are masked off: 0xFF8F33 gives r 1, g 0.56 and b 0.2.
    constexpr Ink(std::uint32_t rgb, double alpha = 1)
        : r((rgb >> 16 & 255) / 255.0)
        , g((rgb >> 8 & 255) / 255.0)
        , b((rgb & 255) / 255.0)
        , a(alpha)
    {
    }

    /// Keeps its own opacity.
    constexpr Ink mixed(Ink other, double share) const
    {
        Ink ink = *this;
        ink.r += (other.r - r) * share;
        ink.g += (other.g - g) * share;
        ink.b += (other.b - b) * share;
        return ink;
    }

    constexpr Ink faded(double opacity) const
    {
        Ink ink = *this;
        // Multiplies instead of replacing, so fading adds up: 0.5 and then 0.4 leaves 0.2.
        ink.a *= opacity;
        return ink;
    }

    /// Light is warm and shade is cool.
    constexpr Ink lighter(double share) const { return mixed(0xFFFBE8, share); }
    constexpr Ink darker(double share) const { return mixed(0x1E1A2A, share); }
};

/// From "RRGGBB".
inline Ink toInk(const std::string& digits)
{
    // Text that does not start with a hex number reads as 0, which is opaque black and not clear.
    return static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
}

constexpr Ink WHITE = 0xFFFFFF;
constexpr Ink SOOT = 0x2C2530;
// Translucent, so it darkens what lies beneath instead of covering it.
constexpr Ink SHADE = {0x1C2E34, 0.24};
constexpr Ink PAPER = 0xF5EBD2;
constexpr Ink GOLD = 0xEDBE5A;
constexpr Ink OCHRE = 0xCE9A52;
constexpr Ink WOOD = 0x86593A;
constexpr Ink CINNABAR = 0xCB4835;
constexpr Ink LACQUER = 0x842A24;
constexpr Ink FLAME = 0xFF8F33;
constexpr Ink BLOSSOM = 0xF5A9BA;
constexpr Ink PLUM = 0x8A5CA8;
constexpr Ink JADE = 0x55A58A;
constexpr Ink DEEP_JADE = 0x275C55;
constexpr Ink LEAF = 0x6FA35C;
constexpr Ink AZURE = 0x4A86BE;
constexpr Ink FROST = 0x8FDDF5;
constexpr Ink SLATE = 0x587482;
constexpr Ink STONE = 0xBDB9A9;
constexpr Ink SKIN = 0xFCDDBE;

} // namespace nuvo::sandbox
