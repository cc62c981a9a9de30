// The replies that bring, move and remove monsters.
#pragma once

#include "scene/core/SceneMessageHandler.h"

namespace nuvo {

class MonsterMessageHandler final : public SceneMessageHandler {
public:
    explicit MonsterMessageHandler(SceneModule& sceneModule);

private:
    struct MonsterEntry;

    void monstersUpdated(MessageIn& in);
    void updateMonster(const MonsterEntry& entry, const MonsterTemplateInfo& row);
    void monsterMoved(MessageIn& in);
    void monsterRemoved(MessageIn& in);
};

} // namespace nuvo
