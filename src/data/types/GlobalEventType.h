// The client's event codes, each with the type of the data that it carries.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

namespace nuvo {

class SceneCollectInfo;
class SceneCompanionInfo;
class SceneDropInfo;
class SceneGateInfo;
class SceneMonsterInfo;
class SceneNpcInfo;
class ScenePlayerInfo;
struct ArenaFightResult;
struct LoginReply;

/// A code is unique only among the events of one dispatcher.
template <class Data = void>
struct EventType {
    int code;
};

/// What the shared progress bar is timing.
enum class ProgressKind { gathering = 1, chanting = 2 };

/// Where a trigger sends the hero.
struct TriggerPlace {
    int mapId = 0;
    Point point;
    bool doubleClickCancel = false;
};

/// The NPC, monster or collectable, by its row id, that a trigger sends the hero to.
struct TriggerTarget {
    int templateId = 0;
    bool doubleClickCancel = false;
};

namespace GlobalEventType {

inline constexpr EventType<> setting_otherPlayerTitle{103001};
inline constexpr EventType<> setting_npcTitle{103002};
inline constexpr EventType<> setting_monsterTitle{103003};
inline constexpr EventType<> setting_otherPlayer{103004};
inline constexpr EventType<> setting_otherPet{103005};

inline constexpr EventType<> league_idOrJobUpdate{104014};

inline constexpr EventType<> playerInfo_level{111001};
inline constexpr EventType<> playerInfo_vip{111007};
inline constexpr EventType<> playerInfo_property{111008};
inline constexpr EventType<> playerInfo_style{111011};
inline constexpr EventType<> playerInfo_serverState{111012};
inline constexpr EventType<> playerInfo_clientState{111013};
inline constexpr EventType<> playerInfo_modeUpdate{111021};
inline constexpr EventType<> playerInfo_changeNick{111026};
inline constexpr EventType<> playerInfo_touXianLevel{111035};
inline constexpr EventType<> playerInfo_updateBuff{111052};
inline constexpr EventType<> playerInfo_taskSubmit{111104};
inline constexpr EventType<int> playerInfo_canSubmit{111105};       ///< The NPC where a task can now be handed in.
inline constexpr EventType<int> playerInfo_taskAccept{111106};      ///< An NPC whose tasks changed.
inline constexpr EventType<bool> playerInfo_riderUpAndDown{111322}; ///< Whether to ride.
inline constexpr EventType<> playerInfo_changeTitle{111462};

inline constexpr EventType<> global_reconnect{111800};
inline constexpr EventType<const LoginReply*> global_sdkLoginSuccess{111801}; ///< Null when there is no usable reply.
inline constexpr EventType<> global_clearAllData{111802};

inline constexpr EventType<const TriggerPlace&> trigger_walkToPoint{112000};
inline constexpr EventType<const TriggerTarget&> trigger_walkToNpc{112001};
inline constexpr EventType<const TriggerTarget&> trigger_walkToMonster{112002};
inline constexpr EventType<const TriggerTarget&> trigger_walkToCollect{112003};
inline constexpr EventType<> trigger_stopMoving{112004};
inline constexpr EventType<const TriggerPlace&> trigger_flyToPoint{112005};
inline constexpr EventType<int> trigger_jumpToMap{112009}; ///< The map id.
inline constexpr EventType<int> trigger_next{112011};      ///< The guide step that is done.
inline constexpr EventType<bool> trigger_hangUp{112012};   ///< Start or stop auto-fight.

inline constexpr EventType<const Path*> scene_pathChange{112202}; ///< Null when the hero stops.
inline constexpr EventType<ObjectId> scene_monsterHpZero{112203};
inline constexpr EventType<ObjectId> scene_monsterOwnerChange{112204};
inline constexpr EventType<> scene_stopJump{112209};
inline constexpr EventType<> scene_stopAfk{112213};
inline constexpr EventType<> scene_beforeClearData{112220};
inline constexpr EventType<> scene_controllPadReset{112222};
inline constexpr EventType<> scene_targetChange{112229};
inline constexpr EventType<int> scene_flyflower{112254}; ///< The kind of show.

inline constexpr EventType<ProgressKind> progress_complete{112401};

inline constexpr EventType<> sceneinfo_move{113100};
inline constexpr EventType<> sceneinfo_direct{113101};
inline constexpr EventType<> sceneinfo_target{113102};
inline constexpr EventType<> sceneinfo_dispose{113103};
inline constexpr EventType<> sceneinfo_walkStart{113104};
inline constexpr EventType<> sceneInfo_walkComplete{113105};
inline constexpr EventType<> sceneInfo_collect{113106};
inline constexpr EventType<> sceneInfo_hpUpdate{113108};
inline constexpr EventType<> sceneInfo_otherCollect{113109};
inline constexpr EventType<> sceneInfo_npcState{113110};
inline constexpr EventType<int> sceneInfo_mapData{113111}; ///< The map's path number.
inline constexpr EventType<SceneGateInfo&> sceneInfo_addGate{113112};
inline constexpr EventType<SceneGateInfo&> sceneInfo_removeGate{113113};
inline constexpr EventType<SceneNpcInfo&> sceneInfo_addNpc{113114};
inline constexpr EventType<SceneNpcInfo&> sceneInfo_removeNpc{113115};
inline constexpr EventType<SceneMonsterInfo&> sceneInfo_addMonster{113116};
inline constexpr EventType<SceneMonsterInfo&> sceneInfo_removeMonster{113117};
inline constexpr EventType<> sceneInfo_selfInfo{113118};
inline constexpr EventType<ScenePlayerInfo&> sceneInfo_addPlayer{113119};
inline constexpr EventType<SceneCollectInfo&> sceneInfo_addCollect{113119};
inline constexpr EventType<ScenePlayerInfo&> sceneInfo_removePlayer{113120};
inline constexpr EventType<SceneCollectInfo&> sceneInfo_removeCollect{113120};
inline constexpr EventType<SceneDropInfo&> sceneInfo_addDrop{113121};
inline constexpr EventType<SceneDropInfo&> sceneInfo_removeDrop{113122};
inline constexpr EventType<SceneCompanionInfo&> sceneInfo_addPet{113123};
inline constexpr EventType<SceneCompanionInfo&> sceneInfo_removePet{113124};
inline constexpr EventType<> sceneInfo_marryUpdate{113127};
inline constexpr EventType<> sceneInfo_jieyiUpdate{113128};
inline constexpr EventType<SceneCompanionInfo&> sceneInfo_addPartner{113129};
inline constexpr EventType<SceneCompanionInfo&> sceneInfo_removePartner{113130};

inline constexpr EventType<const ArenaFightResult&> arenaInfo_fightReturn{113206};

inline constexpr EventType<> update_escort_beauty{114800};

} // namespace GlobalEventType

} // namespace nuvo
