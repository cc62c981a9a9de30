/*
 * Reads the figure fields shared by several tables and decodes the kind of character from an
 * operate type.
 */
#include "data/templates/FigureTemplateInfo.h"

#include "data/templates/RowFields.h"

namespace nuvo {

void FigureTemplateInfo::readFigure(ByteArray& in, const TemplateContext& context)
{
    // Only the address is kept, and the getters consult it later, so the context must outlive the
    // row.
    _context = &context;
    name = in.readString();
    _picPath = in.readString();
    _picWidth = readPicWidth(in);
    _picHeight = readPicHeight(in);
    _offsetX = in.readShort();
    _offsetY = in.readShort();
    _scale = readPercent(in);
    defaultFigure = in.readInt();
}

CharacterType FigureTemplateInfo::decodeCharacterType(int operateType, CharacterType digitOne)
{
    const CharacterType types[] = {CharacterType::monster, digitOne, CharacterType::effect, CharacterType::pet,
                                   CharacterType::collect};
    // 21 has the ones digit 1 and gives digitOne; 5 to 9, or a negative remainder, give none.
    const int digit = operateType % 10;
    return digit >= 0 && digit < std::ssize(types) ? types[digit] : CharacterType::none;
}

} // namespace nuvo
