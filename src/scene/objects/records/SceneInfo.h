// The root of what the client knows about the current map: a list for each kind of object, and the target.
#pragma once

#include "data/records/SkillItemList.h"
#include "scene/actions/map/SceneMapList.h"
#include "scene/objects/records/AFKInfo.h"
#include "scene/objects/records/SceneCollectList.h"
#include "scene/objects/records/SceneCompanionList.h"
#include "scene/objects/records/SceneDropList.h"
#include "scene/objects/records/SceneGateList.h"
#include "scene/objects/records/SceneMonsterList.h"
#include "scene/objects/records/SceneNpcList.h"
#include "scene/objects/records/ScenePlayerList.h"
#include "scene/objects/records/SceneServices.h"
#include "scene/objects/records/SceneWorldBossInfo.h"

namespace nuvo {

/// The kinds that a search for a target looks at.
struct Selectable {
    bool player = false;
    bool monster = false;
    bool npc = false;
    bool collect = false;
};

class SceneInfo final : public Record {
public:
    explicit SceneInfo(SceneServices& sceneServices);

    /// Null between maps.
    SelfScenePlayerInfo* getSelfPlayer() const { return scenePlayerList.selfPlayer.get(); }
    /// Null until the current map's data file is read.
    const SceneMapInfo* getCurrentMap() const;
    SceneAttackableInfo* getAttackableRoleInfo(SceneObjType type, ObjectId id) const;
    /// Within 600 pixels. Of two that are equally near, the earlier kind wins.
    SceneObjInfo* getNearlySelectable(Point point, Selectable kinds) const;

    SceneObjInfo* getCurrentSelectObjInfo() const { return _selectObj.get(); }
    /// Null clears the selection. The own hero is never selected.
    void setCurrentSelectObjInfo(SceneObjInfo* value);
    /// Clears the selection if it is that record.
    void deselect(const SceneObjInfo& info);
    void clearSelectObjWhenDead(const SceneAttackableInfo& info);

    /// The skill chosen for the next attack.
    SkillItemInfo* getCurrentSkill() const { return _currentSelectSkill.get(); }
    void setCurrentSkill(SkillItemInfo& skill) { _currentSelectSkill = skill; }
    void clearCurrentSkill() { _currentSelectSkill = nullptr; }

    /// Empties the lists, after their views have been cleared. The maps that were read, the route and the skill stay.
    void clear();

    SceneServices& services;
    /// Set through the scene controller, which then has every view's visibility judged again.
    bool playArenaMovie = false;

    // The order decides that of their ticks and listeners.
    SceneMapList sceneMapList;
    SceneMonsterList sceneMonsterList{*this};
    SceneNpcList sceneNpcList{*this};
    ScenePlayerList scenePlayerList{*this};
    SceneGateList sceneGateList{sceneMapList};
    SceneDropList sceneDropList{services};
    SceneCollectList sceneCollectList{*this};
    ScenePetList scenePetList{*this};
    ScenePartnerList scenePartnerList;
    SceneWorldBossInfo sceneWorldBossInfo;
    AFKInfo afkInfo;

private:
    void onDispose() override;
    void monsterHpUnderZeroHandler(ObjectId id);

    Weak<SceneObjInfo> _selectObj;
    Weak<SkillItemInfo> _currentSelectSkill;
};

} // namespace nuvo
