// The named colours, and the colours of qualities and growth stages.
#pragma once

#include "base/Color.h"

#include <optional>

namespace nuvo::ColorType {

inline constexpr Color COLORRED{255, 0, 0};
inline constexpr Color COLORWHITE{255, 255, 255};
inline constexpr Color COLORYELLOW{255, 244, 92};
inline constexpr Color COLORBLUE{0, 255, 255};
inline constexpr Color COLORGREEN{0, 255, 0};
inline constexpr Color COLORPURPLE{240, 0, 214};
inline constexpr Color COLORORANGE{255, 153, 0};
inline constexpr Color COLORBLACK{0, 0, 0};
inline constexpr Color ITEMCOLOR7{255, 0, 0};
inline constexpr Color DEFAULT_COLOR{87, 51, 24};
inline constexpr Color TRIGGER_COLOR{0, 255, 0};
inline constexpr Color NICK_COLOR{255, 204, 0};
inline constexpr Color CHAT_COLOR{255, 255, 255};

Color getColorByQuality(int quality);
/// The tint of a magic circle, if its stage has one.
std::optional<Color> getFazhenEffectColor(int stage);

/// The tint of a dragon soul. No stage has one.
constexpr std::optional<Color> getBodyEffectColor(int /*stage*/)
{
    return std::nullopt;
}

} // namespace nuvo::ColorType
