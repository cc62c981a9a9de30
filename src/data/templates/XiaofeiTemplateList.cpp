/*
 * Decodes one growth-stage row, keyed by kind and id together.
 */
#include "data/templates/XiaofeiTemplateList.h"

#include "base/Text.h"

namespace nuvo {

XiaofeiTemplateInfo XiaofeiTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    XiaofeiTemplateInfo row{
        .kind = static_cast<PetXiaofeiType>(in.readByte()),
        .id = in.readInt(),
        .picPath = in.readString(),
        .yoffset = in.readShort(),
        .picHeight = in.readShort(),
    };
    // Derived from the path, so it takes no bytes from the row.
    row.picNumber = parseInt(row.picPath).value_or(0);
    return row;
}

} // namespace nuvo
