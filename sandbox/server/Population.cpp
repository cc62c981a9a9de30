/*
 * Turns the fixed rules into living actors when a zone opens, and adds a crowd on request.
 * Monsters and strollers both pass through settle(), which puts them on firm ground, hands them
 * their mind and registers them with the zone. Strollers and heroes share embody(), where speed,
 * HP and power follow from the person and from whether the player has a mind.
 */
#include "sandbox/server/Population.h"

#include "base/Text.h"
#include "data/records/CharacterInfo.h"
#include "sandbox/server/Replies.h"

#include <limits>

namespace nuvo::sandbox {

namespace {

constexpr int WALKING_SPEED = 80;
constexpr int RIDING_SPEED = 120;
/// Strollers take their time.
constexpr int STROLLING_PERCENT = 60;

// The id must be set before this, since it is the key in the zone's table. The table keeps the
// actor's address, so the actor must already be in the container where it will stay.
void settle(Zone& zone, Actor& actor, Mind mind)
{
    actor.zone = &zone;
    // The home is corrected along with the position, and before the next line moves the mind away.
    actor.position = mind.home = zone.terrain.footing(mind.home);
    actor.mind = std::move(mind);
    zone.actors[actor.id] = &actor;
}

void addMonster(Realm& realm, Zone& zone, int row, Mind mind)
{
    const MonsterRule& rule = realm.rules.monsters.at(row);
    mind.haunts = {mind.home};
    mind.skills = rule.skills;
    zone.monsters.push_back(
        {.id = realm.newId(), .row = row, .speed = rule.speed, .hp = rule.hp, .totalHp = rule.hp, .power = rule.power});
    settle(zone, zone.monsters.back(), std::move(mind));
}

void addStroller(Realm& realm, Zone& zone, const Person& person, Mind mind)
{
    Player& stroller = zone.strollers.emplace_back();
    stroller.id = realm.newId();
    mind.skills = person.skills;
    // embody() has to follow, because it tells a stroller from a hero by its mind. In the other
    // order a stroller would get a hero's speed and strength.
    settle(zone, stroller, std::move(mind));
    embody(stroller, person);
}

int speedOf(const Player& player)
{
    // A stroller gets 80 * 60 / 100 = 48 on foot and 72 riding. Multiplying first matters, as 60 /
    // 100 alone is 0 in integers.
    return (player.person.riding ? RIDING_SPEED : WALKING_SPEED) * (player.mind ? STROLLING_PERCENT : 100) / 100;
}

} // namespace

void embody(Player& player, const Person& person)
{
    player.kind = SceneObjType::player;
    player.person = person;
    player.speed = speedOf(player);
    for (const int buff : person.buffs)
        player.buffs[buff] = std::numeric_limits<double>::infinity();
    fitToLevel(player);
}

void fitToLevel(Player& player)
{
    // A hero is a match for any stroller.
    player.hp = player.totalHp = player.person.level * (player.mind ? 60 : 160);
    player.power = player.person.level * (player.mind ? 2 : 4);
}

void setRiding(Player& player, bool riding)
{
    // A wish to ride without a mount counts as a wish to walk, so this also puts a rider on foot
    // once its mount is gone.
    riding = riding && player.person.look.contains(static_cast<int>(StyleSlot::mount));
    if (riding == player.person.riding)
        return;
    player.person.riding = riding;
    player.speed = speedOf(player);
    player.zone->tell(player.id, Reply(MessageType::RIDER_UPDOWN).number(player.id).flag(riding).int8(player.speed));
}

void populate(Realm& realm, Zone& zone)
{
    const Rules& rules = realm.rules;
    for (const auto& [row, rule] : rules.monsters) {
        if (rules.tables.monsterTemplateList.getMonster(row)->sceneId != zone.mapId())
            continue;
        for (const Point home : rule.homes)
            addMonster(realm, zone, row, {.roam = 90, .home = home, .patience = 7000, .temper = rule.temper});
    }
    for (const auto& [row, rule] : rules.collectables) {
        if (rules.tables.collectTemplateList.getCollect(row)->mapId != zone.mapId())
            continue;
        for (const Point place : rule.places)
            zone.collectables.push_back({realm.newId(), row, place});
    }
    const Path& spots = zone.terrain.strolls;
    for (const Person& person : rules.strollers) {
        if (person.mapId != zone.mapId() || spots.empty())
            continue;
        // The count grows with each stroller added, so they take the spots in turn: with 3 spots
        // the fourth starts at the first again. The check above keeps the divisor from being 0.
        const Point home = spots[zone.strollers.size() % spots.size()];
        constexpr double PATIENCE = 12'000;
        const double firstWalk = realm.now + PATIENCE * realm.random.real();
        addStroller(realm, zone, person,
                    {.haunts = spots, .roam = 70, .home = home, .patience = PATIENCE, .thinkAt = firstWalk});
    }
}

void addCrowd(Realm& realm, Zone& zone, int count)
{
    const auto restless = [&] {
        const Point home = zone.terrain.entry + Point{realm.random.between(-380, 380), realm.random.between(-200, 200)};
        return Mind{.haunts = {home}, .roam = 100, .home = home};
    };
    const Rules& rules = realm.rules;
    const auto rows = rules.tables.monsterTemplateList.select(
        [&](const MonsterTemplateInfo& row) { return !row.isBoss && rules.monsters.contains(row.monsterId); });
    // With a count of 0 neither loop runs and no remainder is taken. A count of 10 gives 10
    // monsters and 10 / 4 = 2 pilgrims.
    for (int i = 0; i < count; ++i)
        addMonster(realm, zone, rows[i % rows.size()]->monsterId, restless());
    for (int i = 0; i < count / 4; ++i) {
        Person person = rules.strollers[i % rules.strollers.size()];
        // The new nick also keeps chatter() from taking this copy for the stroller it was made
        // from.
        person.nick = concat("Pilgrim ", i + 1);
        addStroller(realm, zone, person, restless());
    }
}

void chatter(Realm& realm, std::size_t turn)
{
    const ChatLine& line = realm.rules.chatter[turn % realm.rules.chatter.size()];
    // Stays null when no stroller bears the line's nick, and the line then goes out without a
    // sender.
    const Player* sender = nullptr;
    for (const Zone& zone : realm.zones) {
        for (const Player& stroller : zone.strollers) {
            if (stroller.person.nick == line.from)
                sender = &stroller;
        }
    }
    realm.tellAll(chat(line.channel, sender, line.text, realm.now));
}

} // namespace nuvo::sandbox
