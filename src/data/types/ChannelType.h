// The chat channels, with their names and colours.
#pragma once

#include <string_view>

namespace nuvo {

enum class ChannelType {
    WORLD = 1,
    CLUB = 3,
    TEAM = 4,
    NEARLY = 5,
    SPEAKER = 6,
    ALLIANCE = 7,
    FRIEND = 8,
    GRIDDLE = 9,
    SYSTEM = 99,
    PRIVATE = 100,

    // The client's own kinds of line.
    EVENT = 201,
    SYSTEM_NOTICE = 901,
    WORLD_NOTICE = 902,
    CLUB_NOTICE = 904,
    TEAM_NOTICE = 905,
};

/// The key of the channel's name in the text table; empty for a channel without a name.
std::string_view getChannelNameKey(ChannelType channel);
/// The rich-text tag that opens the channel's colour.
std::string_view getChannelColor(ChannelType channel);

} // namespace nuvo
