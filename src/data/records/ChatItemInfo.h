// One line of chat.
#pragma once

#include "data/records/BasePlayerInfo.h"
#include "data/types/ChannelType.h"

#include <optional>

namespace nuvo {

struct ChatItemInfo {
    /// The sender.
    std::optional<BasePlayerInfo> playerInfo;
    ChannelType channel = ChannelType::WORLD;
    /// Rich text.
    std::string message;
    /// Empty for none.
    std::string time;
    UniteJob uniteJobId = UniteJob::member;
};

/// Empty for a channel without a name.
std::string getChannelName(ChannelType channel);

} // namespace nuvo
