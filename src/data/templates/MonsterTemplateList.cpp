/*
 * Reads monster rows: the id, the shared figure fields, then the monster's own. The last number
 * packs several settings into its decimal digits, which are split into the character type and four
 * flags.
 */
#include "data/templates/MonsterTemplateList.h"

#include "data/templates/RowFields.h"

namespace nuvo {

namespace {

DirectType decodeFace(int face)
{
    static constexpr DirectType FACES[] = {DirectType::rightBottom, DirectType::leftBottom, DirectType::rightTop,
                                           DirectType::leftTop};
    // Faces count from 1, so 1 gives rightBottom and 4 leftTop; 0 and 5 give none.
    return face >= 1 && face <= std::ssize(FACES) ? FACES[face - 1] : DirectType::none;
}

} // namespace

MonsterTemplateInfo MonsterTemplateInfo::read(ByteArray& in, const TemplateContext& context)
{
    MonsterTemplateInfo row;
    row.monsterId = in.readInt();
    row.readFigure(in, context);
    row.level = in.readShort();
    row.titleId = readNumberText(in);
    row.isBoss = in.readBoolean();
    row.face = decodeFace(in.readByte());
    row.hitPosY = in.readShort();
    row.serverMonsterType = in.readByte();
    row.sceneId = in.readInt();
    row.rndPoints = readRandomPoint(in, context.random);

    const int operateType = in.readInt();
    // A zero digit allows and any other forbids. 1010 gives a monster that can be selected and
    // shows its name, but cannot be attacked or picked by auto-fight.
    const auto isZeroAt = [operateType](int place) { return operateType / place % 10 == 0; };
    row.characterType = decodeCharacterType(operateType, CharacterType::partner);
    row.canBeAttack = isZeroAt(10);
    row.canBeSelect = isZeroAt(100);
    row.canBeAFKSelect = isZeroAt(1000);
    row.showName = isZeroAt(10000);
    return row;
}

} // namespace nuvo
