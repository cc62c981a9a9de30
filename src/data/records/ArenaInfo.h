// The arena's ranking, and the outcome of a challenge.
#pragma once

#include "data/records/FigurePlayerInfo.h"

namespace nuvo {

enum class ArenaSign { won = 0, lost, rankingChanged };

struct ArenaFightResult {
    ArenaSign sign = ArenaSign::won;
    /// The rank that was challenged.
    int rank = 0;
    int exp = 0;
    int honour = 0;
};

struct ArenaRankInfo {
    int rank = 0;
    Owned<FigurePlayerInfo> playerInfo;
};

class ArenaInfo final : public Record {
public:
    void fightReturn(const ArenaFightResult& result) { dispatchEvent(GlobalEventType::arenaInfo_fightReturn, result); }

    std::vector<ArenaRankInfo> rankData;
};

} // namespace nuvo
