/*
 * Tells whether the extension packs are complete by comparing the number of the last unpacked pack
 * with that of the last one listed.
 */
#include "data/records/GlobalData.h"

#include "base/Text.h"

namespace nuvo {

namespace {

// Skips the leading letter, so `a12` gives 12; an empty or unparsable text gives 0.
int packNumber(std::string_view pack)
{
    return pack.empty() ? 0 : parseInt(pack.substr(1)).value_or(0);
}

} // namespace

bool GlobalData::isExtImageLoaded() const
{
    // The empty test has to precede `back()`. Comparing numbers matters, since as text `a9` would
    // come after `a10`.
    return isWin || packString.empty() || packNumber(packResVersion) >= packNumber(packString.back());
}

} // namespace nuvo
