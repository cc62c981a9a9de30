/*
 * Gives the server's time as the client's clock plus a lead that each server message sets anew.
 */
#include "data/records/SystemDateInfo.h"

#include "core/TickManager.h"

namespace nuvo {

SystemDateInfo::SystemDateInfo()
{
    globalManager.tickManager->addTick<&SystemDateInfo::tick>(this);
    tick();
}

void SystemDateInfo::setServerTime(double time)
{
    // Server time 5000 at client time 2000 gives a lead of 3000.
    _lead = time - globalManager.tickManager->currentTime;
    _systemTime = time;
}

void SystemDateInfo::tick()
{
    _systemTime = globalManager.tickManager->currentTime + _lead;
}

} // namespace nuvo
