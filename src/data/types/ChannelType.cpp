/*
 * Looks up a chat channel's name key and colour tag in one table. Both public functions go through
 * `styleOf`, which falls back to no name and white.
 */
#include "data/types/ChannelType.h"

#include <algorithm>

namespace nuvo {

namespace {

struct ChannelStyle {
    ChannelType channel;
    std::string_view nameKey;
    std::string_view color;
};

// ALLIANCE, FRIEND, GRIDDLE, SYSTEM and EVENT have no row and get the fallback. PRIVATE has a
// colour but an empty name key.
constexpr ChannelStyle STYLES[] = {
    {ChannelType::WORLD, "ChannelType.text1", "[0x2FECDC]"},
    {ChannelType::WORLD_NOTICE, "ChannelType.text2", "[0xFFF45C]"},
    {ChannelType::TEAM_NOTICE, "ChannelType.text2", "[0xFFF45C]"},
    {ChannelType::CLUB_NOTICE, "ChannelType.text2", "[0xFFF45C]"},
    {ChannelType::CLUB, "ChannelType.text3", "[0x00E820]"},
    {ChannelType::TEAM, "ChannelType.text4", "[0xB4F000]"},
    {ChannelType::NEARLY, "ChannelType.text5", "[0x88DCE1]"},
    {ChannelType::SPEAKER, "ChannelType.text6", "[0xFFE500]"},
    {ChannelType::SYSTEM_NOTICE, "ChannelType.text8", "[0xFFF45C]"},
    {ChannelType::PRIVATE, "", "[0xCCFFFF]"},
};

ChannelStyle styleOf(ChannelType channel)
{
    const auto* style = std::ranges::find(STYLES, channel, &ChannelStyle::channel);
    // Returned by value, since the fallback is a temporary. The views inside point at string
    // literals and stay valid after the copy is gone.
    return style != std::end(STYLES) ? *style : ChannelStyle{channel, "", "[0xFFFFFF]"};
}

} // namespace

std::string_view getChannelNameKey(ChannelType channel)
{
    return styleOf(channel).nameKey;
}

std::string_view getChannelColor(ChannelType channel)
{
    return styleOf(channel).color;
}

} // namespace nuvo
