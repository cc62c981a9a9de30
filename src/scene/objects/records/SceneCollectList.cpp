/*
 * Files arriving records at once but announces them one by one: `addCollect` puts each in the wait
 * queue, and `update`, run by ticks, takes the first out when the queue's step allows and
 * dispatches the add event. A record can thus be found, and removed, before it has been announced.
 */
#include "scene/objects/records/SceneCollectList.h"

#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneInfo.h"

namespace nuvo {

SceneCollectList::SceneCollectList(SceneInfo& sceneInfo)
    : _sceneInfo(sceneInfo)
{
    ticks().addTick<&SceneCollectList::update>(this);
}

void SceneCollectList::addCollect(Owned<SceneCollectInfo> item)
{
    if (!find(item->getObjId()) && checkRoom())
        _waitList.push(file(std::move(item)));
}

void SceneCollectList::removeCollect(ObjectId id)
{
    if (const auto item = take(id)) {
        // A record still waiting must leave the queue, or `update` would later announce one that
        // is gone. `item` holds it until the listeners have run.
        _waitList.remove(*item);
        _sceneInfo.deselect(*item);
        dispatchEvent(GlobalEventType::sceneInfo_removeCollect, *item);
    }
}

void SceneCollectList::removeOutBrostCollect(const BrostRange& range)
{
    for (const ObjectId id : idsOutside(range))
        removeCollect(id);
}

void SceneCollectList::clear()
{
    // The queue goes first, since it refers to records that the base list owns.
    _waitList.clear();
    SceneObjList::clear();
}

void SceneCollectList::setCollectClientFlag(ObjectId id)
{
    if (SceneCollectInfo* const item = find(id); item && item->getTemplate().resetTime > 0)
        item->clientFlag = true;
}

void SceneCollectList::setCollectClientFlagFalse(ObjectId id, int reason)
{
    if (reason == 2)
        quickTip().showKey("scene.collectTips7");
    else if (reason == 3)
        quickTip().showKey("scene.collectTips6");

    // The hero is freed whatever the reason, even if the record has left the list.
    if (SelfScenePlayerInfo* const hero = _sceneInfo.getSelfPlayer())
        hero->setCollectId(NO_COLLECT);
    if (SceneCollectInfo* const item = find(id))
        item->clientFlag = false;
}

SceneCollectInfo* SceneCollectList::getSelectCollectNearPoint(Point point) const
{
    constexpr double SEARCH_DISTANCE = 1'000'000;
    return nearest(point, SEARCH_DISTANCE, [this](const SceneCollectInfo& item) { return heroCanCollect(item); });
}

SceneCollectInfo* SceneCollectList::getNearlyCollectByTemplateId(int templateId, Point point) const
{
    constexpr double SEARCH_DISTANCE = 100'000;
    return nearest(point, SEARCH_DISTANCE, [&](const SceneCollectInfo& item) {
        return item.getTemplate().templateId == templateId && heroCanCollect(item);
    });
}

void SceneCollectList::update()
{
    if (SceneCollectInfo* const item = _waitList.step() ? _waitList.takeFirst() : nullptr)
        dispatchEvent(GlobalEventType::sceneInfo_addCollect, *item);
}

bool SceneCollectList::heroCanCollect(const SceneCollectInfo& item) const
{
    const SelfScenePlayerInfo* const hero = _sceneInfo.getSelfPlayer();
    // Without an own hero nothing qualifies in either search. Tips are off, as a search may try
    // many records.
    return hero && item.canCollect(*hero, false);
}

} // namespace nuvo
