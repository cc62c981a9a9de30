/*
 * Handles what lies on the ground: drops that monsters leave, and collectables that are gathered
 * and grow back. A drop is reserved for its owner at first, then free to all, and at last removed.
 * Gathering takes two requests, startGathering() and finishGathering(), and between them the
 * hero's `gathering` holds the id. ageLoot() moves both kinds along by comparing realm.now with
 * the times stored in them.
 */
#include "sandbox/server/Loot.h"

#include "base/Text.h"
#include "sandbox/server/Replies.h"
#include "sandbox/server/Tasks.h"

#include <numbers>

namespace nuvo::sandbox {

namespace {

constexpr double RESERVED_TIME = 10'000;
constexpr double DROP_TIME = 30'000;

/// Sends the last word on a thing to all who know it.
void retire(const Zone& zone, ObjectId id, const MessageOut& reply)
{
    // The message goes first, because it is meant for those who know the id, and the loop makes
    // them forget it.
    zone.tell(id, reply);
    for (Hero* hero : zone.heroes)
        hero->known.erase(id);
}

void give(const Realm& realm, Hero& hero, int goods)
{
    if (const GoodsTemplateInfo* row = realm.rules.tables.goodsTemplateList.getTemplate(goods))
        hero.send(
            systemLine(realm.rules.text("gained", concat("{7$2002$0$", row->name, '$', hero.id, "$0$", goods, "$0}"))));
}

/// Null unless it is there to be gathered.
Collectable* findCollectable(Zone& zone, ObjectId id)
{
    const auto found = std::ranges::find(zone.collectables, id, &Collectable::id);
    return found != zone.collectables.end() && found->returnsAt == 0 ? &*found : nullptr;
}

void showGathering(const Hero& hero, int row)
{
    hero.zone->tell(hero.id, Reply(MessageType::MAP_COLLECT_STATE).int16(1).number(hero.id).int32(row), &hero);
}

} // namespace

// Spreads the goods evenly on a circle from a random angle, so three lie 120 degrees apart. An
// empty list never reaches the division. New drops go to the end, which keeps the list in order of
// age, as ageLoot() needs.
void scatterDrops(Realm& realm, const Hero& owner, Point around, const std::vector<int>& goods)
{
    constexpr double RADIUS = 60;
    Zone& zone = *owner.zone;
    double angle = realm.random.between(0, 2 * std::numbers::pi);
    for (const int row : goods) {
        angle += 2 * std::numbers::pi / static_cast<double>(goods.size());
        zone.drops.push_back(
            {realm.newId(), row, zone.terrain.footing(around + polar(angle, RADIUS)), owner.id, true, realm.now});
    }
}

void pickUp(Realm& realm, Hero& hero, ObjectId dropId)
{
    std::vector<Drop>& drops = hero.zone->drops;
    const auto drop = std::ranges::find(drops, dropId, &Drop::id);
    if (drop == drops.end() || (drop->reserved && drop->owner != hero.id))
        return;
    // The iterator is used for the message and the goods, so the erasing has to come last.
    retire(*hero.zone, dropId, dropRemoved(*drop));
    give(realm, hero, drop->goods);
    drops.erase(drop);
}

void startGathering(Hero& hero, ObjectId collectableId)
{
    constexpr int TAKEN = 2;
    constexpr int NOT_NOW = 3;
    // Any gathering under way ends first, so the hero's own earlier claim cannot make the thing
    // look taken. An id of 0 asks for nothing more than this.
    stopGathering(hero);
    if (collectableId == 0)
        return;

    const Collectable* collectable = findCollectable(*hero.zone, collectableId);
    const bool isTaken = std::ranges::count(hero.zone->heroes, collectableId, &Hero::gathering) > 0;
    if (!collectable || isTaken || !hero.isAlive())
        return hero.send(Reply(MessageType::MAP_COLLECT_FAIL).int32(collectableId).int8(isTaken ? TAKEN : NOT_NOW));
    hero.gathering = collectableId;
    showGathering(hero, collectable->row);
}

void stopGathering(Hero& hero)
{
    if (std::exchange(hero.gathering, 0) != 0)
        showGathering(hero, 0);
}

void finishGathering(Realm& realm, Hero& hero)
{
    // Looked up before stopGathering(), which sets the id to 0.
    Collectable* collectable = findCollectable(*hero.zone, hero.gathering);
    stopGathering(hero);
    if (!collectable)
        return;
    const int row = collectable->row;
    // From here findCollectable() no longer finds it, so it cannot be gathered twice before it
    // returns.
    collectable->returnsAt = realm.now + realm.rules.tables.collectTemplateList.getCollect(row)->resetTime;
    retire(*hero.zone, collectable->id, collectableChanged(*collectable));
    give(realm, hero, realm.rules.collectables.at(row).goods);
    countQuarry(realm, hero, row);
}

void ageLoot(Realm& realm, Zone& zone)
{
    constexpr int FREE = 2;
    for (Drop& drop : zone.drops) {
        if (drop.reserved && realm.now >= drop.droppedAt + RESERVED_TIME) {
            drop.reserved = false;
            zone.tell(drop.id, Reply(MessageType::TARGET_DROPITEM_UPDATE).int32(drop.id).int8(FREE));
        }
    }
    // Only the front is tested, since the oldest drop comes first. The loop ends at the first one
    // that is still too young.
    while (!zone.drops.empty() && realm.now >= zone.drops.front().droppedAt + DROP_TIME) {
        retire(zone, zone.drops.front().id, dropRemoved(zone.drops.front()));
        zone.drops.erase(zone.drops.begin());
    }
    for (Collectable& collectable : zone.collectables) {
        // In a dungeon, what has been gathered stays gone.
        if (realm.now >= collectable.returnsAt && !zone.terrain.dungeon)
            collectable.returnsAt = 0;
    }
}

} // namespace nuvo::sandbox
