/*
 * Reads the rows of the two buff tables. Braced initialisers run from left to right, so the order
 * of the fields is the order of the bytes.
 */
#include "data/templates/BuffTemplateList.h"

#include "data/templates/RowFields.h"

namespace nuvo {

namespace {

unsigned readStates(ByteArray& in)
{
    unsigned states = 0;
    // Joins the listed states into one mask: 1 and 3 give the bits 2 and 8, so 10.
    for (const int number : parseNumbers(in.readString()))
        states |= bitOf(checkCode(in, "state", number, BuffState::cantMove, BuffState::semiTransparent));
    return states;
}

} // namespace

BuffStateTemplateInfo BuffStateTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    return {
        .id = in.readInt(),
        .states = readStates(in),
        .priority = in.readShort(),
        .effectType = static_cast<BuffEffectType>(in.readByte()),
        .effect = in.readInt(),
    };
}

BuffTemplateInfo BuffTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    return {.templateId = in.readInt(), .name = in.readString(), .stateId = in.readInt()};
}

} // namespace nuvo
