// The goods categories that the scene tells apart, and the bags that goods go into.
#pragma once

namespace nuvo {

namespace CategoryType {

inline constexpr int copperType = 270;

constexpr bool IsFiveEquip(int category)
{
    return category == 235;
}

} // namespace CategoryType

enum class BagType { item = 0, equipment = 52, material = 53 };

} // namespace nuvo
