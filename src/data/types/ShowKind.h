// The kinds of celebration that `scene_flyflower` asks for.
#pragma once

namespace nuvo {

namespace ShowKind {

inline constexpr int RISING_FLOWERS = 1;
inline constexpr int PEACH_BLOSSOM = 2;
inline constexpr int GOLDEN_PETALS = 3;

// From here on they are fireworks.
inline constexpr int SMALL_FIREWORKS = 97;
inline constexpr int LARGE_FIREWORKS = 98;
inline constexpr int GRAND_FIREWORKS = 99;

} // namespace ShowKind

} // namespace nuvo
