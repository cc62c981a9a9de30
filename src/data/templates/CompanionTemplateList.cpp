/*
 * Reads one companion row as its id followed by the shared figure fields.
 */
#include "data/templates/CompanionTemplateList.h"

namespace nuvo {

CompanionTemplateInfo CompanionTemplateInfo::read(ByteArray& in, const TemplateContext& context)
{
    CompanionTemplateInfo row;
    row.id = in.readInt();
    row.readFigure(in, context);
    return row;
}

} // namespace nuvo
