// The values of a walk cell. A value without a name is walkable.
#pragma once

#include <cstdint>

namespace nuvo {

enum class MapBlockType : std::uint8_t {
    empty = 0,   ///< Blocked.
    full = 100,  ///< Walkable.
    alpha = 200, ///< Walkable, and figures are drawn semi-transparent.
};

} // namespace nuvo
