// The pets, or the partners, on the current map. Those of other players get their views after their owners do.
#pragma once

#include "scene/objects/records/SceneCompanionInfo.h"
#include "scene/objects/records/SceneObjList.h"

namespace nuvo {

class SceneInfo;

class SceneCompanionList : public SceneObjList<SceneCompanionInfo> {
public:
    SceneCompanionList(SceneInfo& sceneInfo, const CompanionTraits& companionTraits);

    /// Gives a player's companion that row, or makes one beside the player. A row id of 0 or below recalls it.
    void updateCompanion(ScenePlayerInfo& owner, int templateId);
    void removeCompanion(ObjectId id);
    void clear() override;

    SceneCompanionInfo* getCompanion(ObjectId id) const { return find(id); }

    const CompanionTraits& traits;

protected:
    /// A new one stands up to `spread` pixels from its owner on each axis.
    void updateOrAdd(ObjectId id, ScenePlayerInfo& owner, int templateId, double spread);

    SceneInfo& _sceneInfo;

private:
    static constexpr int TICKS_PER_RELEASE = 7;

    void addCompanion(Owned<SceneCompanionInfo> info);
    void tick();

    ReleaseQueue<SceneCompanionInfo> _waitList{TICKS_PER_RELEASE};
};

using ScenePartnerList = SceneCompanionList;

/// The escort car is one of the pets.
class ScenePetList final : public SceneCompanionList {
public:
    static constexpr ObjectId ESCORT_ID = 99;

    explicit ScenePetList(SceneInfo& sceneInfo);

    /// Has the car follow the own hero while an escort is under way.
    void escortUpdateHandler();
};

} // namespace nuvo
