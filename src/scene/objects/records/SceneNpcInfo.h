// The record of an NPC, with what it has to do with the player's tasks.
#pragma once

#include "data/records/CharacterInfo.h"
#include "data/templates/NpcTemplateList.h"
#include "scene/objects/records/SceneObjInfo.h"

namespace nuvo {

enum class NpcTaskState { none, canSubmit, canAccept, underWay };

class SceneNpcInfo final : public SceneObjInfo {
public:
    /// An NPC's id is its row's, and it stands where the row says.
    explicit SceneNpcInfo(const NpcTemplateInfo& row);

    const NpcTemplateInfo& getTemplate() const { return _template; }

    SceneObjType getObjType() const override { return SceneObjType::npc; }
    std::string getName() const override { return _template.name; }
    Color getNameColor() const override;
    int getTitleId() const override { return _template.titleId; }

    NpcTaskState getTaskState() const { return _taskState; }
    /// Works the state out from the player's tasks.
    void fleshState();
    void setToSubmitState() { setTaskState(NpcTaskState::canSubmit); }

    CharacterInfo characterInfo{LookKind::npc};

private:
    void onDispose() override;
    void setTaskState(NpcTaskState state);

    const NpcTemplateInfo& _template;
    NpcTaskState _taskState = NpcTaskState::none;
};

} // namespace nuvo
