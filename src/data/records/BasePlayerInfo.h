// Who a player is.
#pragma once

#include "base/Bytes.h"

namespace nuvo {

enum class GmType { player = 0, instructor, gameMaster };

enum class UniteJob { member = 0, leader, deputy };

struct BasePlayerInfo {
    ObjectId userId = 0;
    std::string nick;
    int serverId = 0;
    int vipLevel = 0;
    int career = 0;
    GmType gm = GmType::player;
};

/// The text table's name for a job in a guild.
std::string getClubJobName(UniteJob job);

} // namespace nuvo
