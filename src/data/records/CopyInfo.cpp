/*
 * Keeps the entries used per dungeon and works out the rest from the dungeon's row, so the tables
 * must be published in `globalData` before counts are set or read.
 */
#include "data/records/CopyInfo.h"

#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"

namespace nuvo {

void CopyInfo::setUsedCount(int copyId, int count)
{
    if (globalData.allTemplates->copyTemplateList.getCopy(copyId))
        _usedCounts[copyId] = count;
}

int CopyInfo::getCopyLeftCount(int copyId) const
{
    const CopyTemplateInfo* row = globalData.allTemplates->copyTemplateList.getCopy(copyId);
    const auto found = _usedCounts.find(copyId);
    // An unknown or negative count is taken as 0, so the result cannot exceed `dayCount`. With 3 a
    // day, 1 used leaves 2 and 5 used leave 0.
    const int used = found != _usedCounts.end() ? std::max(found->second, 0) : 0;
    return row && row->dayCount > used ? row->dayCount - used : 0;
}

void CopyInfo::clear()
{
    currentCopyId = NO_COPY;
    copyBZInfo = {};
    copyShiLianInfo = {};
    _usedCounts.clear();
}

} // namespace nuvo
