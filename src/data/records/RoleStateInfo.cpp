/*
 * Stores the two states and sends an event only for a real change, after the new value is in place
 * for listeners to read.
 */
#include "data/records/RoleStateInfo.h"

namespace nuvo {

void RoleStateInfo::setServerState(std::uint32_t value)
{
    if (std::exchange(_serverState, value) != value)
        dispatchEvent(GlobalEventType::playerInfo_serverState);
}

void RoleStateInfo::setClientState(ClientState value)
{
    if (std::exchange(_clientState, value) != value)
        dispatchEvent(GlobalEventType::playerInfo_clientState);
}

} // namespace nuvo
