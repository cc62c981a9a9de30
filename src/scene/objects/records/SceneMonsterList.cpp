/*
 * Leads a monster from filing through a waiting queue to its view, and from death to removal. New
 * records are filed at once, so they can be found before they are announced. When the hit points
 * run out, the record moves to a list of corpses under its negated id, where the tick counts its
 * time and then announces the removal.
 */
#include "scene/objects/records/SceneMonsterList.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneInfo.h"

namespace nuvo {

namespace {

constexpr double SEARCH_DISTANCE = 1'000'000;
constexpr int UNKNOWN_SERVER_TYPE = 11;

} // namespace

SceneMonsterList::SceneMonsterList(SceneInfo& sceneInfo)
    : _sceneInfo(sceneInfo)
{
    ticks().addTick<&SceneMonsterList::tick>(this);
    bus().addEventListener<&SceneMonsterList::addToDeadList>(GlobalEventType::scene_monsterHpZero, this);
}

void SceneMonsterList::addMonster(Owned<SceneMonsterInfo> info)
{
    if (info->getCurrentHp() <= 0 || !checkRoom())
        return;
    // Runs before the new record is filed, as two cannot share an id.
    removeMonster(info->getObjId());
    _waitList.push(file(std::move(info)));
}

void SceneMonsterList::removeMonster(ObjectId id)
{
    // A corpse is not found by its former id, so it goes on lying there until its time is up.
    SceneMonsterInfo* const monster = find(id);
    if (!monster)
        return;
    _waitList.remove(*monster);
    _sceneInfo.deselect(*monster);
    // Holds the record until the method returns, which keeps the pointer valid for the listeners.
    const auto removed = take(id);
    dispatchEvent(GlobalEventType::sceneInfo_removeMonster, *monster);
}

void SceneMonsterList::removeOutBrostMonster(const BrostRange& range)
{
    for (const ObjectId id : idsOutside(range))
        removeMonster(id);
}

void SceneMonsterList::clear()
{
    _waitList.clear();
    SceneObjList::clear();
    _deadList.clear();
}

int SceneMonsterList::getMonsterServerType(ObjectId id) const
{
    const SceneMonsterInfo* const monster = find(id);
    return monster ? monster->getTemplate().serverMonsterType : UNKNOWN_SERVER_TYPE;
}

SceneMonsterInfo* SceneMonsterList::getAFKMonsterNearPoint(Point point) const
{
    // The whole target check, or auto-fight would pick a monster in a safe area again and again.
    return nearest(point, SEARCH_DISTANCE, [this](const SceneMonsterInfo& monster) {
        return monster.getTemplate().canBeAFKSelect && _sceneInfo.services.targetCanBeAttack(monster);
    });
}

SceneMonsterInfo* SceneMonsterList::getCanAttackMonsterNearPoint(Point point) const
{
    return nearest(point, SEARCH_DISTANCE, [this](const SceneMonsterInfo& monster) {
        return monster.canBeSelect() && _sceneInfo.services.monsterCanBeAttack(monster);
    });
}

void SceneMonsterList::tick(Tick tick)
{
    // Walks backwards, so erasing an entry shifts only those already visited.
    for (auto i = std::ssize(_deadList); i-- > 0;) {
        _deadList[i]->addDeadTickCount(tick.tickCount);
        if (_deadList[i]->isDeadRemove()) {
            // Moved out before the erase, so the corpse still exists while its removal is
            // announced.
            const auto corpse = std::move(_deadList[i]);
            _deadList.erase(_deadList.begin() + i);
            dispatchEvent(GlobalEventType::sceneInfo_removeMonster, *corpse);
        }
    }

    if (SceneMonsterInfo* const monster = _waitList.step() ? _waitList.takeFirst() : nullptr)
        dispatchEvent(GlobalEventType::sceneInfo_addMonster, *monster);
}

void SceneMonsterList::addToDeadList(ObjectId id)
{
    // A corpse whose hit points are set again reports a negative id, which is ignored here.
    auto monster = id > 0 ? take(id) : nullptr;
    if (!monster)
        return;
    // A monster killed while it waits must not be announced as a new one afterwards.
    _waitList.remove(*monster);
    monster->becomeCorpse();
    _deadList.push_back(std::move(monster));
}

} // namespace nuvo
