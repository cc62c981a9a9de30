// The record of a pet, a partner or the escort car: it follows its owner in a straight line.
#pragma once

#include "data/records/CharacterInfo.h"
#include "data/templates/CompanionTemplateList.h"
#include "scene/objects/records/SceneAttackableInfo.h"

namespace nuvo {

class SceneServices;
class ScenePlayerInfo;
struct CompanionTraits;

class SceneCompanionInfo final : public SceneAttackableInfo {
public:
    /// The id is the owner's user id, except for the escort car.
    SceneCompanionInfo(SceneServices& services, const CompanionTraits& companionTraits, ObjectId id, ObjectId owner,
                       const CompanionTemplateInfo& row);

    void setTemplate(const CompanionTemplateInfo& row);
    const CompanionTemplateInfo& getTemplate() const { return *_template; }
    void setFollower(ScenePlayerInfo& follower);

    SceneObjType getObjType() const override;
    std::string getName() const override { return _template->name; }
    Color getNameColor() const override;
    int getLevel() const override;

    const CompanionTraits& traits;
    const ObjectId ownerId;
    CharacterInfo characterInfo{LookKind::pet};

private:
    void onDispose() override;
    void followerMoveHandler();

    SceneServices& _services;
    const CompanionTemplateInfo* _template = nullptr;
    /// The one it follows.
    Weak<ScenePlayerInfo> _follower;
    int _followMoveCount = 0;
};

} // namespace nuvo
