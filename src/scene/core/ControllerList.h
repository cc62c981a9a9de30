// The scene's controllers, and what the main screen and the triggers may ask of the hero.
#pragma once

#include "base/Object.h"
#include "data/types/GlobalEventType.h"
#include "data/types/SceneObjType.h"

namespace nuvo {

class MapController;
class SceneAttackableRole;
class SceneCollectController;
class SceneCompanionController;
class SceneController;
class SceneDropController;
class SceneGateController;
class SceneModule;
class SceneMonsterController;
class SceneNpcController;
class ScenePlayerController;
class SkillItemInfo;

class ControllerList final : public Object {
public:
    explicit ControllerList(SceneModule& sceneModule);
    ~ControllerList() override;

    /// Disposes the views. The map's tiles stay for a map with the same picture, unless `force` is given.
    void clear(bool force);
    /// Judges every view again, and takes the main screen away while the arena movie plays.
    void updateAllVisibles();

    SceneAttackableRole* getAttackableRole(SceneObjType kind, ObjectId id) const;
    /// Of the pets or of the partners.
    SceneCompanionController& getCompanionController(SceneObjType kind) const;

    /// The skill bar's choice: the skill is cast next, at the nearest enemy when there is no target fit for it.
    void selectSkill(SkillItemInfo& skill);

    Owned<SceneController> sceneController;
    Owned<MapController> mapController;
    Owned<ScenePlayerController> playerController;
    Owned<SceneMonsterController> monsterController;
    Owned<SceneNpcController> npcController;
    Owned<SceneGateController> gateController;
    Owned<SceneDropController> dropController;
    Owned<SceneCollectController> collectController;
    Owned<SceneCompanionController> petController;
    Owned<SceneCompanionController> partnerController;

private:
    void onDispose() override;

    void walkToPointHandler(const TriggerPlace& place);
    void walkToNpcHandler(const TriggerTarget& npc);
    void walkToMonsterHandler(const TriggerTarget& monster);
    void walkToCollectHandler(const TriggerTarget& collect);
    void flyToPointHandler(const TriggerPlace& place);
    void jumpToMapHandler(int mapId);
    void hangUpHandler(bool start);
    void stopAfkHandler();
    void stopMovingHandler();

    SceneModule& _module;
};

} // namespace nuvo
