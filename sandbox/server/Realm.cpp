/*
 * Keeps the world's time and moves heroes between its zones. step() turns the time that has passed
 * on the clock into ticks of fixed length, and each tick updates the zones that have a hero in
 * them. Open-world zones are made once, in the constructor, while travel() opens a dungeon's zone
 * and leaveZone() closes it. A new hero belongs to no zone until its first travel().
 */
#include "sandbox/server/Realm.h"

#include "base/Log.h"
#include "sandbox/server/Combat.h"
#include "sandbox/server/Loot.h"
#include "sandbox/server/Minds.h"
#include "sandbox/server/Population.h"
#include "sandbox/server/Replies.h"
#include "sandbox/server/Sight.h"
#include "sandbox/server/Tasks.h"

namespace nuvo::sandbox {

namespace {

constexpr double TICK_TIME = 50;
/// What is lost beyond this, to a suspended machine say, is skipped.
constexpr double MAX_CATCH_UP = 2000;
// These count ticks of 50 ms: a look around every 200 ms, recovery every second and a chat line
// every 8 seconds.
constexpr int TICKS_PER_LOOK = 4;
constexpr int TICKS_PER_RECOVERY = 20;
constexpr int TICKS_PER_CHAT_LINE = 160;

} // namespace

std::unique_ptr<Realm> Realm::open(const std::string& folder, const Clock& clock, const RealmOptions& options)
{
    auto rules = Rules::load(folder);
    if (!rules)
        return nullptr;
    // The constructor opens zones only for maps that are no dungeon, so the start has to be one of
    // those for travel() to find it.
    const auto start = rules->terrains.find(options.startMapId);
    if (start == rules->terrains.end() || start->second.dungeon) {
        logLine("The open world has no map ", options.startMapId);
        return nullptr;
    }
    return std::make_unique<Realm>(std::move(rules), clock, options);
}

// The members are set in the order of their declaration: `rules` refers to what `_rules` already
// holds, and the random numbers and the time are ready before populate() needs them.
Realm::Realm(std::unique_ptr<Rules> loaded, const Clock& clock, const RealmOptions& options)
    : _rules(std::move(loaded))
    , rules(*_rules)
    , startMapId(options.startMapId)
    , random(options.seed)
    , now(clock.now())
    , _clock(clock)
{
    for (auto& [mapId, terrain] : _rules->terrains) {
        if (!terrain.dungeon)
            addCrowd(*this, openZone(terrain), mapId == startMapId ? options.crowd : 0);
    }
}

void Realm::step()
{
    const double until = _clock.now();
    // From 1000 to 1120 the loop ticks at 1050 and 1100 and leaves 20 ms for the next call. From
    // 1000 to 10000 it first jumps to 8000 and then runs 40 ticks.
    now = std::max(now, until - MAX_CATCH_UP);
    while (now + TICK_TIME <= until) {
        now += TICK_TIME;
        tick();
    }
}

Hero& Realm::addHero()
{
    const auto isTaken = [this](const std::string& nick) {
        return std::ranges::any_of(heroes, [&](const Hero& hero) { return hero.person.nick == nick; });
    };
    const auto free = std::ranges::find_if_not(rules.heroes, isTaken, &Person::nick);
    Hero& hero = heroes.emplace_back();
    hero.id = newId();
    embody(hero, free != rules.heroes.end() ? *free : rules.heroes.front());
    // When every nick is in use the first person is used again, with the id added to keep the nick
    // unique. This comes after embody(), which overwrites the whole person.
    if (free == rules.heroes.end())
        hero.person.nick += concat(' ', hero.id);
    return hero;
}

void Realm::removeHero(Hero& hero)
{
    // The zone holds pointers to the hero, so they must go before the hero is destroyed.
    leaveZone(hero);
    heroes.remove_if([&hero](const Hero& each) { return &each == &hero; });
}

void Realm::travel(Hero& hero, int mapId, std::optional<Point> point)
{
    const auto found = _rules->terrains.find(mapId);
    if (found == _rules->terrains.end()) {
        // Travelling to where it already stands sends the map entry again. The recursion ends
        // there, because the current zone's map exists.
        if (hero.zone)
            travel(hero, hero.zone->mapId(), hero.position);
        return;
    }
    Terrain& terrain = found->second;

    stopGathering(hero);
    // The zone is kept, so a hero that travels within a dungeon stays in the same copy of it.
    if (hero.zone && hero.zone->mapId() == mapId) {
        vanish(hero);
    } else {
        // Read before leaveZone(), which destroys a dungeon's zone. The place outside is not
        // overwritten on the way from one dungeon to another, so it remains a place in the open
        // world.
        const bool wasInDungeon = hero.zone && hero.zone->terrain.dungeon;
        if (!wasInDungeon) {
            hero.outsideMapId = hero.zone ? hero.zone->mapId() : startMapId;
            hero.outside = hero.position;
        }
        leaveZone(hero);
        // The search succeeds for any map of the open world, as the constructor has opened them
        // all.
        hero.zone = terrain.dungeon ? &openZone(terrain) : &*std::ranges::find(zones, mapId, &Zone::mapId);
        hero.zone->heroes.push_back(&hero);
        hero.zone->actors[hero.id] = &hero;
        hero.dungeonEntries += terrain.dungeon ? 1 : 0;
        if (wasInDungeon || terrain.dungeon)
            hero.send(dungeonsChanged(hero, rules));
    }

    hero.position = hero.reported = terrain.footing(point.value_or(terrain.entry));
    hero.route.clear();
    hero.buffs.clear();
    hero.fightEndsAt = 0;
    // The client has no switch for the mode, so the map decides.
    hero.person.pkMode = MapTemplateList::canPK(mapId) ? PKmodeType::FREE : PKmodeType::PEACE;
    // Needs the new zone to be set, since a change is told there. A rider who enters a dungeon is
    // still on foot after it comes out.
    setRiding(hero, hero.person.riding && !terrain.dungeon);
    hero.send(Reply(MessageType::MAP_ENTER).int32(mapId).widePoint(hero.position));
}

void Realm::tellAll(const MessageOut& reply)
{
    for (Hero& hero : heroes) {
        if (hero.zone)
            hero.send(reply);
    }
}

Zone& Realm::openZone(Terrain& terrain)
{
    // The zone goes into the list before it is filled, because its actors point back to it and a
    // list never moves its elements.
    Zone& zone = zones.emplace_back(Zone{terrain});
    populate(*this, zone);
    return zone;
}

void Realm::leaveZone(Hero& hero)
{
    if (!hero.zone)
        return;
    vanish(hero);
    Zone* zone = std::exchange(hero.zone, nullptr);
    zone->actors.erase(hero.id);
    std::erase(zone->heroes, &hero);
    // Each arrival from another map opened its own copy, so no other hero is left in this one.
    if (zone->terrain.dungeon)
        zones.remove_if([zone](const Zone& each) { return &each == zone; });
}

void Realm::tick()
{
    ++_ticks;
    for (Zone& zone : zones) {
        // A map without a hero stands still.
        if (zone.heroes.empty())
            continue;
        // Nothing called from here may remove the actor being visited or close the zone, as the
        // loops still hold their places in both containers.
        for (const auto& [id, actor] : zone.actors) {
            coolDown(*this, *actor);
            if (_ticks % TICKS_PER_RECOVERY == 0)
                recover(*actor);
            if (actor->mind)
                live(*this, *actor, TICK_TIME);
        }
        ageLoot(*this, zone);
        for (Hero* hero : zone.heroes) {
            checkEscort(*this, *hero);
            if (_ticks % TICKS_PER_LOOK == 0)
                lookAround(*hero);
        }
    }
    // Tick 160 gives turn 0 and tick 320 gives turn 1, so the chatter starts with its first line.
    if (_ticks % TICKS_PER_CHAT_LINE == 0)
        chatter(*this, _ticks / TICKS_PER_CHAT_LINE - 1);
}

} // namespace nuvo::sandbox
