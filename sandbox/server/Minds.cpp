/*
 * Moves and decides for every actor that has a mind, monsters and strolling players alike. live()
 * is called with the time that has passed: it deals with death, chants and states that forbid
 * moving, then walks the actor on, looks for an enemy, and lets it fight or wander. `thinkAt` is
 * shared by all of this and is the earliest time for the next decision, whether that is an attack,
 * a stroll, the end of a chant or a return from death. setRoute() is also how the hero's requests
 * and wounds change a walk.
 */
#include "sandbox/server/Minds.h"

#include "sandbox/server/Combat.h"
#include "sandbox/server/Population.h"
#include "sandbox/server/Replies.h"
#include "sandbox/server/Sight.h"

namespace nuvo::sandbox {

namespace {

/// How far from home a monster follows an enemy, and how far an enemy may get from anyone.
constexpr double LEASH = 600;
constexpr double CHASE_PAUSE = 400;
constexpr double ATTACK_PAUSE = 900;
/// Pixels in a millisecond for each unit of speed.
constexpr double PACE = 60.0 / 20 / 1000;

// Spends the distance leg by leg, so a long tick can pass several waypoints. With 50 to go and
// legs of 30 and 40, the first is finished and the other 20 cover half of the second. A leg of no
// length is simply dropped, so the division is never by zero.
void advance(Actor& actor, double distance)
{
    while (!actor.route.empty()) {
        const Point next = actor.route.front();
        const double leg = getPointDistance(actor.position, next);
        if (leg > distance) {
            actor.position += (next - actor.position) * (distance / leg);
            return;
        }
        distance -= leg;
        actor.position = next;
        actor.route.erase(actor.route.begin());
    }
}

void walkTo(Actor& actor, Point goal)
{
    setRoute(actor, actor.zone->terrain.findRoute(actor.position, goal));
}

/// A stroller who stops on an NPC takes its taps, and one who stops by another player hides its plate.
bool isInTheWay(const Realm& realm, const Actor& stroller, Point place)
{
    constexpr double NPC_ROOM = 110;
    constexpr double PLAYER_ROOM = 190;
    const auto isByNpc = [&](const NpcTemplateInfo& npc) {
        return npc.mapId == stroller.zone->mapId()
               && getPointDistance(place, {1.0 * npc.sceneX, 1.0 * npc.sceneY}) < NPC_ROOM;
    };
    const auto isByPlayer = [&](const auto& entry) {
        const Actor& other = *entry.second;
        // Someone who is walking is judged by where the walk ends, not by where he is now.
        return other.isPlayer() && &other != &stroller
               && getPointDistance(place, other.route.empty() ? other.position : other.route.back()) < PLAYER_ROOM;
    };
    return std::ranges::any_of(realm.rules.tables.npcTemplateList.getRows(), isByNpc)
           || std::ranges::any_of(stroller.zone->actors, isByPlayer);
}

void wander(Realm& realm, Actor& actor)
{
    Mind& mind = *actor.mind;
    Random& random = realm.random;
    // Thinking is put off again on each tick of the walk, so the rest of up to `patience` begins
    // on arrival.
    if (!actor.route.empty()) {
        mind.thinkAt = realm.now + mind.patience * random.real();
    } else if (realm.now >= mind.thinkAt) {
        const Point haunt = mind.haunts[random.upTo(static_cast<int>(mind.haunts.size())) - 1];
        const Point goal = haunt + Point{random.between(-1, 1), random.between(-1, 1)} * mind.roam;
        if (actor.isPlayer() && mind.patience > 0) {
            // thinkAt stays as it is, so another goal is drawn on the next turn.
            if (isInTheWay(realm, actor, goal))
                return;
            setRiding(static_cast<Player&>(actor), actor.fightEndsAt == 0 && random.upTo(4) > 1);
        }
        walkTo(actor, goal);
    }
}

// Starts a chant, or ends it when the time is 0. Both are sent, so the client can also take the
// chant down.
void setChant(Actor& actor, int skillId, int time)
{
    actor.mind->chant = time > 0 ? skillId : 0;
    Reply reply(MessageType::TARGET_ATTACKED_WAITING);
    actor.zone->tell(actor.id, reply.kind(actor.kind).number(actor.id).state(actor).int32(skillId).int8(1).int32(time));
}

/// Uses the first skill that is ready and reaches, or else closes in.
void fight(Realm& realm, Actor& actor, Actor& enemy)
{
    Mind& mind = *actor.mind;
    const double distance = getPointDistance(actor.position, enemy.position);
    const auto rowOf = [&](int id) { return realm.rules.tables.skillTemplateList.getSkillTemplate(id); };
    const auto ready = std::ranges::find_if(
        mind.skills, [&](int id) { return realm.now >= mind.skillReadyAt[id] && distance <= rowOf(id)->distance; });

    mind.thinkAt = realm.now + CHASE_PAUSE;
    if (ready == mind.skills.end()) {
        // The last skill in the list sets how near the actor comes. It heads for a point at 80% of
        // that reach on its own side of the enemy: with a reach of 100, it stops 80 away.
        const double reach = mind.skills.empty() ? LEASH : rowOf(mind.skills.back())->distance;
        if (distance > reach)
            walkTo(actor, enemy.position + polar(getRadian(enemy.position, actor.position), reach * 0.8));
        return;
    }

    setRoute(actor, {});
    const int chantTime = realm.rules.skills.at(*ready).chantTime;
    mind.skillReadyAt[*ready] = realm.now + rowOf(*ready)->getCoolDownTime(1);
    // For a chant this is the moment when live() carries the skill out. Otherwise it is the pause
    // before the next attack.
    mind.thinkAt = realm.now + (chantTime > 0 ? chantTime : ATTACK_PAUSE);
    if (chantTime > 0)
        setChant(actor, *ready, chantTime);
    else
        useSkill(realm, actor, actor.kind, *ready, &enemy, enemy.position);
}

bool isWorthChasing(const Actor& actor, Actor& enemy)
{
    // A monster is held to its home, so it cannot be lured away step by step. A player has no such
    // tie and measures from where he is.
    const Point base = actor.isPlayer() ? actor.position : actor.mind->home;
    return canHurt(actor, enemy) && getPointDistance(base, enemy.position) < LEASH;
}

Actor* findEnemy(const Realm& realm, Actor& actor)
{
    Mind& mind = *actor.mind;
    // An enemy is kept as long as it is worth chasing, even if another hero is nearer. After that,
    // `temper` is the distance at which a hero is noticed, and at 0 the actor never starts a fight
    // itself.
    if (Actor* enemy = actor.zone->find(mind.enemy); enemy && isWorthChasing(actor, *enemy))
        return enemy;
    mind.enemy = 0;
    for (Hero* hero : actor.zone->heroes) {
        if (getPointDistance(actor.position, hero->position) < mind.temper && isWorthChasing(actor, *hero)) {
            mind.enemy = hero->id;
            mind.thinkAt = realm.now;
            return hero;
        }
    }
    return nullptr;
}

void comeBack(Actor& actor)
{
    vanish(actor);
    actor.hp = actor.totalHp;
    actor.position = actor.mind->home;
}

} // namespace

void live(Realm& realm, Actor& actor, double milliseconds)
{
    Mind& mind = *actor.mind;
    // Taken before findEnemy(), which may set thinkAt to now. If the actor was not due yet, it
    // first strikes at a newly found enemy on the next call.
    const bool isDue = realm.now >= mind.thinkAt;
    if (!actor.isAlive()) {
        if (mind.chant != 0)
            setChant(actor, mind.chant, 0);
        // For the dead, being due means that the time set by fall() is over.
        if (isDue && !actor.zone->terrain.dungeon)
            comeBack(actor);
        return;
    }
    if (const int skillId = mind.chant; skillId != 0) {
        if (isDue) {
            setChant(actor, skillId, 0);
            mind.thinkAt = realm.now + ATTACK_PAUSE;
            // The target is null, so only those whom the skill's own reach catches at this moment
            // are hit. Whoever has left in time is spared.
            useSkill(realm, actor, actor.kind, skillId, nullptr, actor.position);
        }
        return;
    }
    // Tested after the chant, so a held actor still finishes one, but it neither walks nor begins
    // an attack.
    if (isUnder(realm, actor, BuffState::cantMove))
        return setRoute(actor, {});

    advance(actor, actor.speed * PACE * milliseconds);
    Actor* enemy = findEnemy(realm, actor);
    if (!enemy)
        wander(realm, actor);
    else if (isDue)
        fight(realm, actor, *enemy);
}

void setRoute(Actor& actor, Path route)
{
    // Stopping an actor that already stands sends nothing, so callers need not check first.
    if (route.empty() && actor.route.empty())
        return;
    actor.route = std::move(route);
    actor.zone->tell(actor.id, moved(actor), &actor);
}

} // namespace nuvo::sandbox
