/*
 * Builds the markup of a player's name, choosing its form by comparing user ids with the own
 * player's.
 */
#include "util/CommonUtils.h"

#include "base/Text.h"
#include "data/records/GlobalData.h"
#include "data/records/SelfPlayerInfo.h"

namespace nuvo {

std::string getPlayerTriggerStr(const BasePlayerInfo& player)
{
    // The own player's record must exist by now.
    if (player.userId == globalData.selfPlayerInfo->userId)
        return concat("[0xFFF45C]", player.nick, "[-]");
    return concat("{7$20011$0$", player.nick, '$', player.userId, '$', player.serverId, '$', player.vipLevel, '$',
                  player.career, '}');
}

} // namespace nuvo
