// The NPC table. The client places NPCs itself, from these rows.
#pragma once

#include "data/templates/FigureTemplateInfo.h"

namespace nuvo {

enum class NpcFace { asDrawn = 1, mirrored = 2 };

struct NpcTemplateInfo : FigureTemplateInfo {
    static NpcTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return templateId; }

    int templateId = 0;
    int titleId = 0;
    int mapId = 0;
    int sceneX = 0;
    int sceneY = 0;
    /// Where a teleport to the NPC lands.
    Point rndPoints;
    NpcFace face = NpcFace::asDrawn;
    CharacterType characterType = CharacterType::npc;
    /// Rich text for the NPC's panel.
    std::string dialogue;
};

class NpcTemplateList : public FigureTemplateList<NpcTemplateInfo> {
public:
    const NpcTemplateInfo* getNpc(int id) const { return getTemplate(id); }
    /// The map's NPCs that have a picture, in table order.
    std::vector<const NpcTemplateInfo*> getNpcByScene(int mapId) const;
};

} // namespace nuvo
