// The player's guild.
#pragma once

#include "data/records/Record.h"

namespace nuvo {

class LeagueInfo final : public Record {
public:
    /// 0 without a guild.
    int level = 0;
};

} // namespace nuvo
