/*
 * Stores the state before looking at the clock, so `isFinish` is already false when the answer is
 * false; a finished run skips the clock and is announced whatever its end time.
 */
#include "data/records/EscortBeautyInfo.h"

#include "data/records/GlobalData.h"
#include "data/records/SystemDateInfo.h"

namespace nuvo {

bool EscortBeautyInfo::update(bool finished, double endTime)
{
    isFinish = finished;
    if (!finished && globalData.systemDateInfo->getSystemTime() > endTime)
        return false;
    dispatchEvent(GlobalEventType::update_escort_beauty);
    return true;
}

} // namespace nuvo
