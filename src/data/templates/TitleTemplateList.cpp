/*
 * Decodes one title row, for the shared table to store under its id.
 */
#include "data/templates/TitleTemplateList.h"

#include "data/templates/RowFields.h"

namespace nuvo {

TitleTemplateInfo TitleTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    // Braced initialisers run in written order, so the reads must follow the byte order of the
    // row.
    return {
        .id = in.readInt(),
        .name = in.readString(),
        .resouceType = checkCode(in, "resouceType", in.readByte(), TitleResourceType::text, TitleResourceType::effect),
        .picture = in.readInt(),
        .quality = in.readByte(),
        .agentIdList = split(in.readString(), ","),
    };
}

} // namespace nuvo
