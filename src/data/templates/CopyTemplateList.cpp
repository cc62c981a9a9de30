/*
 * Turns one dungeon row into a struct; braced initializers run left to right, so the member order
 * is the order of the bytes.
 */
#include "data/templates/CopyTemplateList.h"

namespace nuvo {

CopyTemplateInfo CopyTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    return {
        .copyId = in.readInt(),
        .name = in.readString(),
        .mapId = in.readInt(),
        .minLevel = in.readShort(),
        .maxLevel = in.readShort(),
        .leagueLevel = in.readShort(),
        .dayCount = in.readShort(),
    };
}

} // namespace nuvo
