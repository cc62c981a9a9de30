// The monster table.
#pragma once

#include "data/templates/FigureTemplateInfo.h"
#include "data/types/DirectType.h"

namespace nuvo {

struct MonsterTemplateInfo : FigureTemplateInfo {
    static MonsterTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return monsterId; }

    int monsterId = 0;
    int level = 0;
    int titleId = 0;
    bool isBoss = false;
    /// The direction that it first faces; `none` for a random one.
    DirectType face = DirectType::none;
    /// Added to its scene y for the point where hits land.
    int hitPosY = 0;
    /// The kind that the server expects in attack requests.
    int serverMonsterType = 0;
    int sceneId = 0;
    /// One of the row's points, drawn when the table is read.
    Point rndPoints;
    CharacterType characterType = CharacterType::monster;
    bool canBeAttack = true;
    bool canBeSelect = true;
    bool canBeAFKSelect = true;
    bool showName = true;
};

class MonsterTemplateList : public FigureTemplateList<MonsterTemplateInfo> {
public:
    const MonsterTemplateInfo* getMonster(int id) const { return getTemplate(id); }
};

} // namespace nuvo
