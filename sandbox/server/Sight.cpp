#include "sandbox/server/Sight.h"

#include "data/records/GlobalData.h"
#include "sandbox/server/Replies.h"

namespace nuvo::sandbox {

namespace {

/// In broadcast cells, along the axis on which it is greater.
int cellDistance(Point a, Point b)
{
    return std::max(std::abs(floorToInt(a.x / BROST_WIDTH) - floorToInt(b.x / BROST_WIDTH)),
                    std::abs(floorToInt(a.y / BROST_HEIGHT) - floorToInt(b.y / BROST_HEIGHT)));
}

Reply removed(const Actor& actor)
{
    return actor.isPlayer() ? Reply(MessageType::MAP_USER_REMOVE).int16(1).number(actor.id)
                            : Reply(MessageType::MAP_REMOVE_MONSTER).int32(actor.id);
}

/// Answers whether a thing that stays in one place has just come into range. The client forgets it by itself.
bool notices(Hero& hero, ObjectId id, Point position)
{
    if (cellDistance(hero.reported, position) <= 1)
        return hero.known.insert(id).second;
    hero.known.erase(id);
    return false;
}

void lookForActors(Hero& hero)
{
    std::vector<Actor*> newcomers;
    for (const auto& [id, actor] : hero.zone->actors) {
        if (actor == &hero)
            continue;
        const int distance = cellDistance(hero.reported, actor->position);
        // Players are kept for a cell longer, so that they do not wink in and out at the screen's edge.
        if (distance > (actor->isPlayer() ? 2 : 1) && hero.known.erase(id) > 0)
            hero.send(removed(*actor));
        const Hero* other = asHero(*actor);
        if (distance <= 1 && (other ? other->known.contains(id) : actor->isAlive()) && hero.known.insert(id).second)
            newcomers.push_back(actor);
    }

    // The client shows them one after another.
    std::ranges::stable_sort(newcomers, {},
                             [&](const Actor* actor) { return getPointDistance(hero.position, actor->position); });
    std::vector<const Player*> players;
    std::vector<const Actor*> monsters;
    for (const Actor* actor : newcomers) {
        if (actor->isPlayer())
            players.push_back(static_cast<const Player*>(actor));
        else
            monsters.push_back(actor);
    }
    if (!players.empty())
        hero.send(playersAdded(players));
    if (!monsters.empty())
        hero.send(monstersAdded(monsters));
}

} // namespace

void appear(Hero& hero)
{
    hero.known = {hero.id};
    hero.send(playersAdded({&hero}));
    lookAround(hero);
}

void vanish(Actor& actor)
{
    actor.zone->tell(actor.id, removed(actor), &actor);
    for (Hero* hero : actor.zone->heroes)
        hero->known.erase(actor.id);
    if (Hero* hero = asHero(actor))
        hero->known.clear();
}

void lookAround(Hero& hero)
{
    if (hero.known.empty())
        return;
    lookForActors(hero);
    for (const Drop& drop : hero.zone->drops) {
        if (notices(hero, drop.id, drop.position))
            hero.send(dropAdded(drop));
    }
    for (const Collectable& collectable : hero.zone->collectables) {
        if (collectable.returnsAt == 0 && notices(hero, collectable.id, collectable.position))
            hero.send(collectableChanged(collectable));
    }
}

void announceAgain(Hero& hero, ObjectId monsterId)
{
    const Actor* monster = hero.zone->find(monsterId);
    if (monster && !monster->isPlayer() && monster->isAlive() && hero.known.contains(monsterId))
        hero.send(monstersAdded({monster}));
}

} // namespace nuvo::sandbox
