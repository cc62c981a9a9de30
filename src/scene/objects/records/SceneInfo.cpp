/*
 * Ties the lists of the current map together and holds the one selected object. Lists and rules
 * that drop a record call back here to deselect it, and a change of selection moves the mark,
 * refreshes the target and sends an event. Clearing drops the selection first and then empties the
 * lists in turn.
 */
#include "scene/objects/records/SceneInfo.h"

#include "scene/objects/records/CompanionTraits.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

SceneInfo::SceneInfo(SceneServices& sceneServices)
    : services(sceneServices)
    , scenePartnerList(*this, PARTNER_TRAITS)
{
    bus().addEventListener<&SceneInfo::monsterHpUnderZeroHandler>(GlobalEventType::scene_monsterHpZero, this);
}

const SceneMapInfo* SceneInfo::getCurrentMap() const
{
    return globalData.currentMapPath ? sceneMapList.getMap(globalData.currentMapId) : nullptr;
}

SceneAttackableInfo* SceneInfo::getAttackableRoleInfo(SceneObjType type, ObjectId id) const
{
    // Kinds outside these four give null, and so does a monster that has become a corpse, since
    // its list no longer finds it.
    switch (type) {
    case SceneObjType::player: return scenePlayerList.getPlayer(id);
    case SceneObjType::monster: return sceneMonsterList.getMonster(id);
    case SceneObjType::pet: return scenePetList.getCompanion(id);
    case SceneObjType::partner: return scenePartnerList.getCompanion(id);
    default: return nullptr;
    }
}

SceneObjInfo* SceneInfo::getNearlySelectable(Point point, Selectable kinds) const
{
    constexpr double SELECT_DISTANCE = 600;

    SceneObjInfo* best = nullptr;
    double bestDistance = SELECT_DISTANCE;
    const auto weigh = [&](SceneObjInfo* candidate) {
        // Strictly nearer, so a monster at 300 does not replace a player at 300, and something at
        // exactly 600 is out of reach.
        if (candidate && getPointDistance(point, candidate->getPosition()) < bestDistance) {
            best = candidate;
            bestDistance = getPointDistance(point, candidate->getPosition());
        }
    };
    if (kinds.player)
        weigh(scenePlayerList.getNearlyCanattackPlayer(point));
    if (kinds.monster)
        weigh(sceneMonsterList.getCanAttackMonsterNearPoint(point));
    if (kinds.npc)
        weigh(sceneNpcList.getNearlyNpc(point));
    if (kinds.collect)
        weigh(sceneCollectList.getSelectCollectNearPoint(point));
    return best;
}

void SceneInfo::setCurrentSelectObjInfo(SceneObjInfo* value)
{
    // Choosing the same object again, or clearing an empty selection, sends no event.
    if (value == _selectObj.get() || (value && value == getSelfPlayer()))
        return;

    if (_selectObj)
        _selectObj->setIsSelect(false);
    _selectObj = value;
    if (value)
        value->setIsSelect(true);
    // Called after the marks and the pointer have changed, so whoever reacts already reads the new
    // target.
    services.changeTargetInfo();
    dispatchEvent(GlobalEventType::scene_targetChange);
}

void SceneInfo::deselect(const SceneObjInfo& info)
{
    if (_selectObj.get() == &info)
        setCurrentSelectObjInfo(nullptr);
}

void SceneInfo::clearSelectObjWhenDead(const SceneAttackableInfo& info)
{
    if (info.stateInfo.getIsDead())
        deselect(info);
}

void SceneInfo::clear()
{
    bus().dispatchEvent(GlobalEventType::scene_beforeClearData);
    // Done while the lists still own the record, so that it can be unmarked before it goes.
    setCurrentSelectObjInfo(nullptr);
    sceneMonsterList.clear();
    sceneNpcList.clear();
    scenePlayerList.clear();
    sceneGateList.clear();
    sceneDropList.clear();
    sceneCollectList.clear();
    scenePetList.clear();
    scenePartnerList.clear();
    sceneWorldBossInfo.clear();
}

void SceneInfo::onDispose()
{
    // The map list comes last because the gate and NPC lists listen to it.
    for (Object* list : std::initializer_list<Object*>{&sceneMonsterList, &sceneNpcList, &scenePlayerList,
                                                       &sceneGateList, &sceneDropList, &sceneCollectList, &scenePetList,
                                                       &scenePartnerList, &sceneMapList})
        list->dispose();
    Record::onDispose();
}

void SceneInfo::monsterHpUnderZeroHandler(ObjectId id)
{
    // The monster list registered for this event earlier and may have negated the id by now:
    // monster 42 is then -42, and the absolute value still matches the 42 that was announced.
    if (_selectObj && _selectObj->getObjType() == SceneObjType::monster && std::abs(_selectObj->getObjId()) == id)
        setCurrentSelectObjInfo(nullptr);
}

} // namespace nuvo
