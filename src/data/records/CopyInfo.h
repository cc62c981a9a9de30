// The dungeon that the player is in, and the entries used today.
#pragma once

#include "data/records/Record.h"

#include <map>

namespace nuvo {

struct ClubRankInfo {
    std::string name;
    /// The monster row that the guild holds, or 0.
    int monster = 0;
};

/// The guild war.
struct CopyBZInfo {
    /// The monster row that the own guild holds, or 0.
    int selfMonsterId = 0;
    /// The guild that holds the stone.
    ObjectId stoneClubId = 0;
    /// By rank.
    std::vector<ClubRankInfo> clubRankInfos;
};

/// The trial land.
struct CopyShiLianInfo {
    static constexpr int ESCORTING = 2;

    int yaBiaoState = 0;
};

class CopyInfo final : public Record {
public:
    static constexpr int NO_COPY = -1;

    bool isInCopy() const { return currentCopyId > 0; }
    /// Nothing is kept for a dungeon without a row.
    void setUsedCount(int copyId, int count);
    /// The row's entries a day less those used; 0 for a dungeon without a row.
    int getCopyLeftCount(int copyId) const;
    void clear();

    int currentCopyId = NO_COPY;
    CopyBZInfo copyBZInfo;
    CopyShiLianInfo copyShiLianInfo;

private:
    std::map<int, int> _usedCounts;
};

} // namespace nuvo
