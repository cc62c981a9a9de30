// An opaque colour.
#pragma once

#include <cstdint>

namespace nuvo {

// Holds one byte per channel, white by default; intToColor3b fills it by shifts and narrowing
// casts, so 0x12ABCD gives r 0x12, g 0xAB, b 0xCD.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend bool operator==(Color, Color) = default;
};

/// The colour 0xRRGGBB.
constexpr Color intToColor3b(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

} // namespace nuvo
