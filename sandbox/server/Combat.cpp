/*
 * Turns the use of a skill into blows, buffs, deaths and rewards. useSkill() leads: it heals the
 * attacker, or gathers victims and wounds each, then reports all wounds in one message, and only
 * then handles deaths and buffs. The fight state and the buffs are stored as end times on the
 * actor, which coolDown() clears once realm.now reaches them. Victims that have a mind are given
 * the attacker as their enemy here, and act on it in their own turn.
 */
#include "sandbox/server/Combat.h"

#include "sandbox/server/Loot.h"
#include "sandbox/server/Minds.h"
#include "sandbox/server/Population.h"
#include "sandbox/server/Replies.h"
#include "sandbox/server/Tasks.h"

namespace nuvo::sandbox {

namespace {

constexpr double FIGHT_TIME = 4000;
constexpr double RETURN_TIME = 12'000;
constexpr double RECOVERY_SHARE = 0.08;
/// Half the width of a line skill.
constexpr double LINE_REACH = 70;
/// A client casts from a little beyond a skill's range, and its idea of places lags behind ours.
constexpr double RANGE_SLACK = 200;

// report() sends these numbers to the client, so they must keep their values.
enum class Result { hit = 1, miss, block, critical, heal = 6 };

struct Blow {
    double hpAfter = 0;
    Result result = Result::hit;
};

struct Wound {
    Actor* victim = nullptr;
    std::vector<Blow> blows;
    bool knockedBack = false;

    // A heal counts as landed too, which is how a healing skill that has a buff gives it to its
    // user.
    bool hasLanded() const
    {
        return std::ranges::any_of(
            blows, [](Blow blow) { return blow.result != Result::miss && blow.result != Result::block; });
    }
};

// Measures to the stretch between the two ends, not to the endless line. From (0, 0) to (100, 0),
// the point (150, 0) has a share of 1.5, which is clamped to 1, so the distance is 50. The minimum
// of 1 for the square avoids a division by zero when both ends are the same.
double distanceToLine(Point point, Point from, Point to)
{
    const Point along = to - from;
    const Point offset = point - from;
    const double square = std::max(1.0, along.x * along.x + along.y * along.y);
    return getPointDistance(point,
                            from + along * std::clamp((offset.x * along.x + offset.y * along.y) / square, 0.0, 1.0));
}

// The chosen target needs only to be within range plus slack, whatever the skill's reach. Others
// are caught by the reach, and must be of another kind than the attacker, so a player can hurt
// another player only by choosing him. A null target matches nobody and leaves just those caught.
std::vector<Actor*> findVictims(const Realm& realm, const Actor& attacker, int skillId, const Actor* target, Point aim)
{
    const SkillRule::Reach reach = realm.rules.skills.at(skillId).reach;
    const int range = realm.rules.tables.skillTemplateList.getSkillTemplate(skillId)->distance;
    std::vector<Actor*> victims;
    for (const auto& [id, actor] : attacker.zone->actors) {
        const double distance = getPointDistance(attacker.position, actor->position);
        // Bystanders among the players are spared by other players.
        const bool isCaught = actor->kind != attacker.kind
                              && ((reach == SkillRule::Reach::around && distance <= range)
                                  || (reach == SkillRule::Reach::line
                                      && distanceToLine(actor->position, attacker.position, aim) <= LINE_REACH));
        if ((actor == target || isCaught) && distance <= range + RANGE_SLACK && canHurt(attacker, *actor))
            victims.push_back(actor);
    }
    return victims;
}

// Takes one blow's damage from the victim and returns the health that is left, which the client is
// shown blow by blow. An invincible victim blocks without a draw.
Blow strike(Realm& realm, Actor& victim, double power)
{
    struct Odds {
        double below;
        Result result;
        double factor;
    };
    // The bounds add up and must rise: 7% miss, 3% block, 12% critical, and the rest hit.
    static constexpr Odds ODDS[] = {
        {0.07, Result::miss, 0}, {0.1, Result::block, 0}, {0.22, Result::critical, 2}, {1, Result::hit, 1}};

    if (isUnder(realm, victim, BuffState::invincible))
        return {victim.hp, Result::block};
    // Finds the first row whose bound is above the draw: 0.15 passes 0.07 and 0.1 and stops at
    // 0.22, a critical blow. With a power of 100 that costs between 170 and 230, rounded up.
    const Odds& odds = *std::ranges::upper_bound(ODDS, realm.random.real(), {}, &Odds::below);
    victim.hp = std::max(0.0, victim.hp - std::ceil(power * odds.factor * realm.random.between(0.85, 1.15)));
    return {victim.hp, odds.result};
}

/// As far as the ground is clear.
void knockBack(Actor& victim, Point from, double distance)
{
    constexpr int STEPS = 10;
    const Point step = polar(getRadian(from, victim.position), distance / STEPS);
    for (int i = 0; i < STEPS; ++i) {
        const Point next = victim.position + step;
        // Footing that differs from the point asked for means that the ground is not clear, so the
        // victim stays at the last clear step.
        if (victim.zone->terrain.footing(next) != next)
            break;
        victim.position = next;
    }
    // Cleared directly rather than by setRoute(), so no walk message goes out. report() sends the
    // new position with the blows.
    victim.route.clear();
}

void enterFight(const Realm& realm, Actor& actor)
{
    actor.fightEndsAt = realm.now + FIGHT_TIME;
    if (actor.isPlayer())
        setRiding(static_cast<Player&>(actor), false);
}

// Deals the skill's blows one at a time and stops at the blow that kills, so there may be fewer
// than the rule names. Only a survivor who was really hit is knocked back.
Wound wound(Realm& realm, Actor& attacker, Actor& victim, const SkillRule& skill)
{
    Wound result{&victim};
    for (int i = 0; i < skill.blows && victim.isAlive(); ++i)
        result.blows.push_back(strike(realm, victim, attacker.power * skill.power));
    enterFight(realm, victim);
    if (!victim.isAlive()) {
        setRoute(victim, {});
    } else if (skill.knockBack > 0 && result.hasLanded()) {
        knockBack(victim, attacker.position, skill.knockBack);
        result.knockedBack = true;
    }
    // A victim that already has an enemy keeps it. One that has none turns on the attacker and may
    // act at once. For a dead victim, fall() overwrites both values afterwards.
    if (victim.mind && victim.mind->enemy == 0) {
        victim.mind->enemy = attacker.id;
        victim.mind->thinkAt = realm.now;
    }
    return result;
}

// One message carries every wound. It goes to the heroes who know the attacker or at least one
// victim, so someone who sees only one side of the fight still gets it.
void report(const Actor& attacker, SceneObjType striker, int skillId, Point aim, const std::vector<Wound>& wounds)
{
    constexpr int KNOCK_BACK = 4;
    Reply reply(MessageType::TARGET_ATTACK);
    reply.kind(striker).number(attacker.id).int32(skillId).int8(1).widePoint(aim).state(attacker).int32(wounds.size());
    for (const auto& [victim, blows, knockedBack] : wounds) {
        reply.number(victim->id).kind(victim->kind).int16(blows.size());
        for (const Blow& blow : blows)
            reply.number(blow.hpAfter).int16(static_cast<int>(blow.result));
        (knockedBack ? reply.int8(KNOCK_BACK).point(victim->position) : reply.int8(0)).state(*victim);
    }
    for (Hero* hero : attacker.zone->heroes) {
        const auto knows = [hero](const Wound& each) { return hero->known.contains(each.victim->id); };
        if (hero->known.contains(attacker.id) || std::ranges::any_of(wounds, knows))
            hero->send(reply);
    }
}

// Ends the victim's fight and sets the time from which live() may bring it back. Drops, task
// counts and experience follow only when a hero has killed something that is not a player.
void fall(Realm& realm, Actor& victim, Actor& killer)
{
    Zone& zone = *victim.zone;
    victim.fightEndsAt = 0;
    if (victim.mind) {
        victim.mind->enemy = 0;
        victim.mind->thinkAt = realm.now + RETURN_TIME;
    }
    Hero* hero = asHero(killer);
    if (victim.isPlayer() || !hero)
        return;

    const MonsterRule& rule = realm.rules.monsters.at(victim.row);
    scatterDrops(realm, *hero, victim.position, rule.drops);
    countQuarry(realm, *hero, victim.row);
    gainExperience(*hero, rule.experience);
    // The monsters of a dungeon do not come back, so the map is cleared once none is alive.
    if (zone.terrain.dungeon && std::ranges::none_of(zone.monsters, &Actor::isAlive))
        realm.tellAll(announcement({.text = realm.rules.texts.at("dungeonCleared")}, *hero));
}

} // namespace

// Goes from each buff to its template, and from there to the state row whose bits are tested. A
// buff without either row counts as having no state.
bool isUnder(const Realm& realm, const Actor& actor, BuffState state)
{
    const AllTemplates& tables = realm.rules.tables;
    return std::ranges::any_of(actor.buffs, [&](const auto& buff) {
        const BuffTemplateInfo* row = tables.buffTemplateList.getTemplate(buff.first);
        const BuffStateTemplateInfo* states = row ? tables.buffStateTemplateList.getTemplate(row->stateId) : nullptr;
        return states && (states->states & bitOf(state)) != 0;
    });
}

// Decides for players and monsters alike, and findVictims() and the minds both ask it. A hero
// whose `known` is empty cannot be hurt, and neither end may stand in a safe area.
bool canHurt(const Actor& attacker, Actor& victim)
{
    const MapTemplateInfo& map = *attacker.zone->terrain.row;
    const Hero* hero = asHero(victim);
    if (&attacker == &victim || !victim.isAlive() || (hero && hero->known.empty()))
        return false;
    if (!MapTemplateList::canAttack(map.mapId) || map.isInSafeArea(attacker.position)
        || map.isInSafeArea(victim.position))
        return false;
    // Monsters leave the strollers alone.
    if (!attacker.isPlayer())
        return hero != nullptr;

    const auto isWilling = [](const Actor& actor) {
        return static_cast<const Player&>(actor).person.pkMode != PKmodeType::PEACE;
    };
    // The casts in isWilling() hold because the attacker is a player by now, and the victim is
    // tested first. Two players can fight only where the map allows it and neither is set to
    // peace.
    return !victim.isPlayer() || (MapTemplateList::canPK(map.mapId) && isWilling(attacker) && isWilling(victim));
}

// The rule must exist, since at() throws for an unknown id. A healing skill never looks for
// victims: it restores a share of the user's full health, rounded up and capped at the total.
void useSkill(Realm& realm, Actor& attacker, SceneObjType striker, int skillId, Actor* target, Point aim)
{
    const SkillRule& skill = realm.rules.skills.at(skillId);
    std::vector<Wound> wounds;
    if (skill.heal > 0) {
        attacker.hp = std::min(attacker.totalHp, attacker.hp + std::ceil(attacker.totalHp * skill.heal));
        wounds.push_back({&attacker, {{attacker.hp, Result::heal}}});
    } else {
        enterFight(realm, attacker);
        for (Actor* victim : findVictims(realm, attacker, skillId, target, aim))
            wounds.push_back(wound(realm, attacker, *victim, skill));
    }
    report(attacker, striker, skillId, aim, wounds);

    // Runs after the report, so the blows are sent before whatever a death sets off. Using the
    // same buff again just replaces its end time.
    for (const Wound& each : wounds) {
        Actor& victim = *each.victim;
        if (!victim.isAlive()) {
            fall(realm, victim, attacker);
        } else if (skill.buff != 0 && each.hasLanded()) {
            victim.buffs[skill.buff] = realm.now + skill.buffTime;
            victim.zone->tell(victim.id, buffsChanged(victim));
        }
    }
}

// Others are told only when something really ended. A fightEndsAt of 0 means no fight, so it is
// not announced again on later calls.
void coolDown(Realm& realm, Actor& actor)
{
    if (std::erase_if(actor.buffs, [&](const auto& buff) { return buff.second <= realm.now; }) > 0)
        actor.zone->tell(actor.id, buffsChanged(actor));
    if (actor.fightEndsAt > 0 && actor.fightEndsAt <= realm.now) {
        actor.fightEndsAt = 0;
        actor.zone->tell(actor.id, stateChanged(actor));
    }
}

void recover(Actor& actor)
{
    if (!actor.isAlive() || actor.fightEndsAt > 0 || actor.hp == actor.totalHp)
        return;
    // Rounded up, so even a small total gains something: 130 gives 10.4, and thus 11 points.
    actor.hp = std::min(actor.totalHp, actor.hp + std::ceil(actor.totalHp * RECOVERY_SHARE));
    actor.zone->tell(actor.id, hpChanged(actor));
}

// Ignored while the hero lives, or a client could use it to heal and travel at will.
void relive(Realm& realm, Hero& hero)
{
    if (hero.isAlive())
        return;
    hero.hp = hero.totalHp;
    hero.send(hpChanged(hero));
    hero.send(stateChanged(hero));
    realm.travel(hero, hero.zone->mapId());
}

} // namespace nuvo::sandbox
