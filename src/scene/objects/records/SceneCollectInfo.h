// The record of something that can be gathered.
#pragma once

#include "data/records/CharacterInfo.h"
#include "data/templates/CollectTemplateList.h"
#include "scene/objects/records/SceneObjInfo.h"

namespace nuvo {

class ScenePlayerInfo;

class SceneCollectInfo final : public SceneObjInfo {
public:
    SceneCollectInfo(ObjectId id, const CollectTemplateInfo& row);

    const CollectTemplateInfo& getTemplate() const { return _template; }
    SceneObjType getObjType() const override { return SceneObjType::collect; }
    std::string getName() const override { return _template.name; }
    Color getNameColor() const override;

    bool canCollect(const ScenePlayerInfo& player, bool showTip) const;

    /// Gathered by the own hero, and not yet removed by the server.
    bool clientFlag = false;
    /// The camp that may not gather it; 0 for none.
    int warState = 0;
    CharacterInfo characterInfo{LookKind::collect};

private:
    void onDispose() override;

    const CollectTemplateInfo& _template;
};

} // namespace nuvo
