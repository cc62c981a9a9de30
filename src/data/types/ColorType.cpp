/*
 * Maps item qualities and magic circle stages to colours. A quality out of range is pulled to the
 * nearest end, while a stage out of range has no colour.
 */
#include "data/types/ColorType.h"

#include <algorithm>
#include <iterator>

namespace nuvo::ColorType {

Color getColorByQuality(int quality)
{
    static constexpr Color COLORS[] = {COLORWHITE,    {40, 183, 40},  {52, 193, 236}, COLORPURPLE,
                                       {255, 162, 0}, {255, 202, 18}, ITEMCOLOR7};
    // Seven colours: -1 gives white, 9 gives `ITEMCOLOR7`.
    return COLORS[std::clamp<int>(quality, 0, std::size(COLORS) - 1)];
}

std::optional<Color> getFazhenEffectColor(int stage)
{
    constexpr int STAGES_PER_TINT = 10;
    static constexpr std::uint32_t TINTS[] = {0x56C928, 0x11C2C2, 0xD41ECB, 0x11C2C2, 0xD41ECB,
                                              0xCFA025, 0x11C2C2, 0xD41ECB, 0xCFA025, 0xD41ECB,
                                              0xCFA025, 0xE2FF00, 0xCFA025, 0xE2FF00, 0xE32600};
    // Keeps the index below inside the table: 15 tints cover stages 1 to 150.
    if (stage <= 0 || stage > STAGES_PER_TINT * std::ssize(TINTS))
        return std::nullopt;
    // Stages 1 to 10 share the first tint, and 11 starts the second.
    return intToColor3b(TINTS[(stage - 1) / STAGES_PER_TINT]);
}

} // namespace nuvo::ColorType
