/*
 * Reads NPC rows and picks out those to place on a map. The statements follow the order of the
 * fields in the stream.
 */
#include "data/templates/NpcTemplateList.h"

#include "data/templates/RowFields.h"

namespace nuvo {

NpcTemplateInfo NpcTemplateInfo::read(ByteArray& in, const TemplateContext& context)
{
    NpcTemplateInfo row;
    row.templateId = in.readInt();
    row.readFigure(in, context);
    row.titleId = readNumberText(in);
    row.mapId = in.readInt();
    row.sceneX = in.readInt();
    row.sceneY = in.readInt();
    row.rndPoints = readRandomPoint(in, context.random);
    row.face = static_cast<NpcFace>(in.readByte());
    row.characterType = decodeCharacterType(in.readInt(), CharacterType::npc);
    row.dialogue = in.readString();
    return row;
}

std::vector<const NpcTemplateInfo*> NpcTemplateList::getNpcByScene(int mapId) const
{
    return select([mapId](const NpcTemplateInfo& row) { return row.mapId == mapId && row.getPicPath() != "0"; });
}

} // namespace nuvo
