/*
 * Finds a channel's name through its text key; a channel without a key skips the table, so nothing
 * is logged as missing.
 */
#include "data/records/ChatItemInfo.h"

#include "core/GlobalManager.h"
#include "core/YuyanbaoManager.h"

namespace nuvo {

std::string getChannelName(ChannelType channel)
{
    const std::string_view key = getChannelNameKey(channel);
    return key.empty() ? "" : globalManager.yuyanbaoManager->getYuyanbao(key);
}

} // namespace nuvo
