/*
 * Reads one goods row; the initializers run in member order, so moving a field here changes which
 * bytes it receives.
 */
#include "data/templates/GoodsTemplateList.h"

namespace nuvo {

GoodsTemplateInfo GoodsTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    return {
        .templateId = in.readInt(),
        .name = in.readString(),
        .categoryId = in.readInt(),
        .bagType = static_cast<BagType>(in.readByte()),
        .picPath = in.readString(),
        .quality = in.readByte(),
    };
}

} // namespace nuvo
