/*
 * Reads one row of the table of things to gather. The initialisers run in the order written, which
 * must match both the members' declaration and the bytes of the row, so moving a field shifts
 * everything read after it. The random point is drawn here, once per row.
 */
#include "data/templates/CollectTemplateList.h"

#include "data/templates/RowFields.h"

namespace nuvo {

CollectTemplateInfo CollectTemplateInfo::read(ByteArray& in, const TemplateContext& context)
{
    return {
        .templateId = in.readInt(),
        .name = in.readString(),
        .width = readPicWidth(in),
        .height = readPicHeight(in),
        .offsetX = in.readShort(),
        .offsetY = in.readShort(),
        .scale = readPercent(in),
        .type = static_cast<CollectType>(in.readInt()),
        .collectTime = in.readInt(),
        .resetTime = in.readInt(),
        .picPath = in.readString(),
        .mapId = in.readInt(),
        .pos = in.readString(),
        .canAFK = in.readBoolean(),
        .quality = in.readInt(),
        .minLevel = in.readShort(),
        .maxLevel = in.readShort(),
        .randomPoint = readRandomPoint(in, context.random),
        .barDescript = in.readString(),
    };
}

} // namespace nuvo
