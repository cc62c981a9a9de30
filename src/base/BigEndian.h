// The byte order of every packet and file.
#pragma once

#include <cstdint>
#include <span>

namespace nuvo {

/// The unsigned number that up to eight bytes make; 0 for none.
constexpr std::uint64_t readBigEndian(std::span<const std::uint8_t> bytes)
{
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

} // namespace nuvo
