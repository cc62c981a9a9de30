/*
 * Files every player at once but shows them gradually. The hero is announced on being added, while
 * others enter a queue from which the tick takes at most one per release, as long as the shown
 * count allows it. That count and the queue must agree: a player is either waiting or counted, and
 * removal relies on this. The remaining methods search for targets, handle the hero's mount and
 * carry property updates into the hero's record.
 */
#include "scene/objects/records/ScenePlayerList.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneInfo.h"

namespace nuvo {

namespace {

// The search accepts only distances below its limit, so infinity lets every finite one pass.
constexpr double ANY_DISTANCE = std::numeric_limits<double>::infinity();

} // namespace

ScenePlayerList::ScenePlayerList(SceneInfo& sceneInfo)
    : _sceneInfo(sceneInfo)
{
    using namespace GlobalEventType;
    ticks().addTick<&ScenePlayerList::tick>(this);
    bus().addEventListener<&ScenePlayerList::riderUpDownHandler>(playerInfo_riderUpAndDown, this);
    globalData.selfPlayerInfo->addEventListener<&ScenePlayerList::propertyUpdateHandler>(playerInfo_property, this);
}

void ScenePlayerList::addPlayer(Owned<ScenePlayerInfo> player)
{
    // Filing over an old record would destroy it with no removal event, and its raw pointer would
    // stay in the queue.
    removePlayer(player->getObjId());
    ScenePlayerInfo& added = file(std::move(player));
    auto* const hero = dynamic_cast<SelfScenePlayerInfo*>(&added);
    if (!hero) {
        _waitList.push(added);
        return;
    }

    // Set before the events go out, so that their listeners already find the hero.
    selfPlayer = hero;
    dispatchEvent(GlobalEventType::sceneInfo_addPlayer, added);
    dispatchEvent(GlobalEventType::sceneInfo_selfInfo);
    ++_showCount;
    _sceneInfo.scenePetList.escortUpdateHandler();
}

void ScenePlayerList::removePlayer(ObjectId id)
{
    // The local owner keeps the record alive through the deselection and the event below; it is
    // let go on return.
    const auto player = take(id);
    if (!player)
        return;
    // A player still in the queue was never counted, so only a shown one lowers the count.
    if (!_waitList.remove(*player))
        --_showCount;
    _sceneInfo.deselect(*player);
    dispatchEvent(GlobalEventType::sceneInfo_removePlayer, *player);
}

void ScenePlayerList::clear()
{
    // The queue holds bare pointers into the records, so it is emptied before they are destroyed.
    _waitList.clear();
    SceneObjList::clear();
    _showCount = 0;
}

void ScenePlayerList::updateTotalShowCount()
{
    // A lower cap hides nobody already shown; it only stops releases until enough players have
    // left.
    constexpr int BATTLEFIELD_CAP = 15;
    constexpr int BOSS_MAP_CAP = 8;

    const int mapId = globalData.currentMapId;
    if (CopyTemplateList::isYuanGu(currentCopyId()))
        _totalShowCount = BATTLEFIELD_CAP;
    else if (MapTemplateList::isWorldBossMap(mapId) || MapTemplateList::isJingyinBossMap(mapId))
        _totalShowCount = BOSS_MAP_CAP;
    else
        _totalShowCount = USUAL_CAP;
}

ScenePlayerInfo* ScenePlayerList::getNearlyCanattackPlayer(Point point) const
{
    return nearest(point, ANY_DISTANCE, [this](const ScenePlayerInfo& player) {
        return &player != selfPlayer.get() && _sceneInfo.services.playerCanBeAttack(player);
    });
}

ScenePlayerInfo* ScenePlayerList::getAFKPlayerNearPoint(Point point) const
{
    // The whole target check, or auto-fight would pick a player in a safe area again and again.
    return nearest(point, ANY_DISTANCE, [this](const ScenePlayerInfo& player) {
        return &player != selfPlayer.get() && _sceneInfo.services.targetCanBeAttack(player);
    });
}

void ScenePlayerList::doRider(bool value, bool isTip)
{
    // The order guards the calls: mayMount reads the hero without a check, and it is asked only
    // for a real change to riding, so a repeated request gives no tip.
    if (!selfPlayer || selfPlayer->figureInfo.getIsHorse() == value || (value && !mayMount(isTip)))
        return;
    selfPlayer->figureInfo.setIsHorse(value);
    selfPlayer->figureInfo.characterInfo.updateStyleBin();
    _sceneInfo.services.sendRiderUpDown(value);
}

void ScenePlayerList::tick()
{
    if (!_waitList.step())
        return;

    // Client-made players pass the cap, and need no hero.
    ScenePlayerInfo* player = _waitList.takeFirst([](const ScenePlayerInfo& waiting) { return waiting.isVirsual; });
    // The comparison includes equality because the hero is counted. With a cap of 10, a count of
    // 10 means nine others, and one more may still come.
    if (!player && selfPlayer && _showCount <= _totalShowCount)
        player = getAPlayerShowInWaiting();
    if (!player)
        return;

    player->inWaiting = false;
    ++_showCount;
    dispatchEvent(GlobalEventType::sceneInfo_addPlayer, *player);
}

ScenePlayerInfo* ScenePlayerList::getAPlayerShowInWaiting()
{
    // The first visible player of the own server, or else the last visible one.
    ScenePlayerInfo* candidate = nullptr;
    // With a hero of server 3 and visible players waiting from servers 7, 3 and 5, the loop stops
    // at the second. Without the 3 it would run on and choose the 5. The caller has made sure that
    // there is a hero.
    for (ScenePlayerInfo* player : _waitList.waiting()) {
        if (!_sceneInfo.services.checkPlayerShow(*player))
            continue;
        candidate = player;
        if (player->getServerId() == selfPlayer->getServerId())
            break;
    }
    // Removed only after the loop, since erasing would invalidate the iteration over the queue.
    if (candidate)
        _waitList.remove(*candidate);
    return candidate;
}

bool ScenePlayerList::mayMount(bool isTip) const
{
    if (selfPlayer->stateInfo.getIsFight())
        return refuse("scene.riderTips1", isTip);
    if (!CopyTemplateList::canRider(currentCopyId()))
        return refuse("scene.riderTips2", isTip);
    if (selfPlayer->isTransformed())
        return refuse("scene.riderTips3", isTip);
    return true;
}

void ScenePlayerList::propertyUpdateHandler()
{
    if (!selfPlayer)
        return;
    // Written back from 0, the pair is held within its bounds and announced even when it has not changed.
    const double total = std::exchange(globalData.selfPlayerInfo->maxHP, 0);
    // Both fields are read and emptied before either setter runs, because the hero's record keeps
    // its hit points in these same two fields.
    const double current = std::exchange(globalData.selfPlayerInfo->currentHP, 0);
    selfPlayer->setTotalHp(total);
    selfPlayer->setCurrentHp(current);
}

} // namespace nuvo
