/*
 * Turns a client's bytes into calls on the realm for the hero that the connection owns. receive()
 * cuts the bytes into messages, looks each code up in HANDLERS and passes the handler a Request.
 * Handlers read fields in the order sent, and replies collect in the hero's outbox until they are
 * taken. An error in one message drops that message only, while an error in the framing ends the
 * connection. Until MAP_ENTER has put the hero on a map, only the handlers marked as not needing
 * one are run.
 */
#include "sandbox/server/Connection.h"

#include "base/Log.h"
#include "sandbox/server/Combat.h"
#include "sandbox/server/Loot.h"
#include "sandbox/server/Minds.h"
#include "sandbox/server/Population.h"
#include "sandbox/server/Replies.h"
#include "sandbox/server/Sight.h"
#include "sandbox/server/Tasks.h"

namespace nuvo::sandbox {

using enum MessageType;

namespace {

/// Each handler reads all its fields, and acts only if they were there.
struct Request {
    // The members are references, so handlers can change what they refer to even through a const
    // Request.
    Realm& realm;
    Hero& hero;
    MessageIn& in;
};

// The braces make the order certain: x is read before y. Plain function arguments would not
// promise that.
Point readPoint(ByteArray& in)
{
    return {1.0 * in.readShort(), 1.0 * in.readShort()};
}

Point readWidePoint(ByteArray& in)
{
    return {1.0 * in.readInt(), 1.0 * in.readInt()};
}

void signIn(const Request& request)
{
    const auto& [realm, hero, in] = request;
    constexpr int GUILD_LEVEL = 5;
    Reply reply(ACCOUNT_LOGIN);
    reply.number(realm.now).number(hero.id).figure(hero.person).int32(hero.totalHp).int32(hero.hp).int8(GUILD_LEVEL);
    hero.send(reply.skills(hero.person.skills).skills(realm.rules.petSkills).skills(realm.rules.partnerSkills));
}

void sendSceneData(const Request& request)
{
    const auto& [realm, hero, in] = request;
    // Nothing is kept, so the bags never fill.
    constexpr int BAGS[] = {0, 52, 53};
    constexpr int FREE_PLACES = 60;
    Reply bags(BAG_UPDATE);
    bags.int8(std::size(BAGS));
    for (const int bag : BAGS)
        bags.int8(bag).int16(FREE_PLACES);
    hero.send(bags);
    hero.send(dungeonsChanged(hero, realm.rules));
    sendArenaRanking(realm, hero);
}

/// The client waits behind its veil, so even a gate that is not there is answered with a map entry.
void enterMap(const Request& request)
{
    const auto& [realm, hero, in] = request;
    const int gateId = in.readInt();
    if (!in.ok())
        return;
    // A hero without a map goes to the start map, and this is tested first because the next test
    // uses hero.zone. A gate counts only if it stands on the hero's own map and has a known
    // arrival point. Otherwise the hero enters the same map again where it stands.
    const GateTemplateInfo* gate = realm.rules.tables.gateTemplateList.getGate(gateId);
    if (!hero.zone)
        realm.travel(hero, realm.startMapId);
    else if (gate && gate->mapId == hero.zone->mapId() && realm.rules.gateArrivals.contains(gateId))
        realm.travel(hero, gate->nextMapId, realm.rules.gateArrivals.at(gateId));
    else
        realm.travel(hero, hero.zone->mapId(), hero.position);
}

void sendSurroundings(const Request& request)
{
    const auto& [realm, hero, in] = request;
    appear(hero);
    // The client may ask for its surroundings again on each map, but the exchange lets the welcome
    // through once per connection.
    if (!std::exchange(hero.welcomed, true))
        hero.send(announcement({.text = realm.rules.texts.at("welcome")}, hero));
}

void fly(const Request& request)
{
    const auto& [realm, hero, in] = request;
    const int mapId = in.readInt();
    const Point point = readWidePoint(in);
    if (in.ok())
        realm.travel(hero, mapId, point);
}

void jumpToMap(Realm& realm, Hero& hero, int mapId)
{
    realm.travel(hero, mapId);
}

void enterDungeon(Realm& realm, Hero& hero, int dungeonId)
{
    if (const CopyTemplateInfo* dungeon = realm.rules.tables.copyTemplateList.getCopy(dungeonId))
        realm.travel(hero, dungeon->mapId);
}

void leaveDungeon(const Request& request)
{
    const auto& [realm, hero, in] = request;
    if (hero.zone->terrain.dungeon)
        realm.travel(hero, hero.outsideMapId, hero.outside);
}

/// What a client says of its walk on the map that it is leaving is of no use on the next.
bool placeHero(Hero& hero, Point point)
{
    // An empty `known` marks a hero that is between maps. attack() and canHurt() go by the same
    // sign.
    if (hero.known.empty() || !hero.isAlive())
        return false;
    hero.position = hero.reported = hero.zone->terrain.footing(point);
    lookAround(hero);
    return true;
}

void startWalk(const Request& request)
{
    const auto& [realm, hero, in] = request;
    // Others are sent the route with a point before it, and a count is a Short.
    constexpr std::size_t MAX_WAYPOINTS = 1000;
    // The id is not used, but it has to be read to reach the fields behind it.
    in.readId();
    const Path path = readList(in, in.readShort(), readPoint);
    // Marks the message as failed, so the test below also guards path.front() and the step past
    // the first point.
    if (path.empty() || path.size() > MAX_WAYPOINTS)
        in.fail("a walk of no points, or of too many");
    if (!in.ok() || !placeHero(hero, path.front()))
        return;
    hero.passed = 0;
    // The first point is where the walk begins, and placeHero() has used it. The route holds only
    // what is still ahead, and is empty for a walk of one point, which stops the hero.
    setRoute(hero, {path.begin() + 1, path.end()});
}

void step(const Request& request)
{
    const auto& [realm, hero, in] = request;
    // Cannot be mistaken for a waypoint's index, since startWalk() accepts 1000 points at most.
    constexpr int STOP = 10000;
    const Point point = readPoint(in);
    const int index = in.readShort();
    if (!in.ok() || !placeHero(hero, point))
        return;
    if (index == STOP)
        return setRoute(hero, {});
    // Drops the waypoints up to the reported index, and also one that the hero is standing on.
    // With B, C and D ahead and none passed, index 1 at point C removes B by its index and C by
    // its place, leaving D and a count of 2. An old index removes nothing by itself.
    for (; !hero.route.empty() && (hero.passed < index || hero.route.front() == point); ++hero.passed)
        hero.route.erase(hero.route.begin());
}

void ride(const Request& request)
{
    const auto& [realm, hero, in] = request;
    const bool riding = in.readBoolean();
    // In a dungeon even a request to mount becomes a dismount.
    if (in.ok() && hero.isAlive())
        setRiding(hero, riding && !hero.zone->terrain.dungeon);
}

/// The client keeps the cooldowns, and is trusted with them.
void attack(const Request& request, SceneObjType striker, const std::vector<int>& skills)
{
    // The list of skills depends on the striker, but the hero is the attacker for pets and
    // partners too, so its power and position count. The byte after the target is read only to get
    // past it.
    const auto& [realm, hero, in] = request;
    const ObjectId targetId = in.readId();
    in.readByte();
    const int skillId = in.readInt();
    const Point aim = readWidePoint(in);
    if (std::ranges::count(skills, skillId) == 0)
        in.fail("a skill that has not been learnt");
    if (in.ok() && hero.isAlive() && !hero.known.empty())
        useSkill(realm, hero, striker, skillId, hero.zone->find(targetId), aim);
}

/// For a request that begins with an Int, and whose other fields are of no use here.
template <auto ACT>
void withInt(const Request& request)
{
    const int value = request.in.readInt();
    if (!request.in.ok())
        return;
    // Chosen while compiling, by what ACT accepts: startGathering() takes a hero and a number,
    // while jumpToMap() needs the realm as well.
    if constexpr (std::is_invocable_v<decltype(ACT), Hero&, int>)
        ACT(request.hero, value);
    else
        ACT(request.realm, request.hero, value);
}

template <auto ACT>
void withoutFields(const Request& request)
{
    ACT(request.realm, request.hero);
}

void beat(const Realm& realm, Hero& hero)
{
    hero.send(Reply(ACCOUNT_HEARTBEAT).number(realm.now));
}

// needsMap is true unless an entry says otherwise, so a new handler may use hero.zone by default.
struct Handler {
    MessageType code;
    void (*handle)(const Request&);
    bool needsMap = true;
};

// An entry marked false can run while hero.zone is null and must test it before use, as enterMap()
// and the entry for MAP_COLLECT_START do.
constexpr Handler HANDLERS[] = {
    {ACCOUNT_LOGIN, signIn, false},
    {ACCOUNT_HEARTBEAT, withoutFields<beat>, false},
    {MAP_SCENE_DATA, sendSceneData, false},
    {MAP_ENTER, enterMap, false},
    {MAP_ROUND_INFO, sendSurroundings},
    {JUMP_MAP, withInt<jumpToMap>},
    {USER_FLY, fly},
    {ENTER_COPY, withInt<enterDungeon>},
    {QUIT_COPY, leaveDungeon},
    {PLAYER_MOVE, startWalk},
    {PLAYER_MOVE_STEP, step},
    {RIDER_UPDOWN, ride},
    {MAP_MONSTER_MOVE, withInt<announceAgain>},
    {PLAYER_ATTACK, [](const Request& r) { attack(r, SceneObjType::player, r.hero.person.skills); }},
    {PET_ATTACK, [](const Request& r) { attack(r, SceneObjType::pet, r.realm.rules.petSkills); }},
    {PARTNER_ATTACK, [](const Request& r) { attack(r, SceneObjType::partner, r.realm.rules.partnerSkills); }},
    {PLAYER_RELIVE, withoutFields<relive>},
    {PLAYER_GET_DROPITEM, withInt<pickUp>},
    // A client that has lost its connection tells the new one that it has stopped gathering.
    {MAP_COLLECT_START, [](const Request& r) { r.hero.zone ? withInt<startGathering>(r) : void(); }, false},
    {PLAYER_COLLECT, withoutFields<finishGathering>},
    {TASK_ACCEPT, withInt<acceptTask>},
    {TASK_SUBMIT, withInt<submitTask>},
    {ESCORT_SUBMIT, withoutFields<submitEscort>},
    {ARENA_RANK, withoutFields<sendArenaRanking>},
};

} // namespace

// The realm has to outlive the connection, which removes its hero from it at the end. `hero` is
// declared before `_realm` and so is set first, which is why it is taken from the parameter.
Connection::Connection(Realm& realm)
    : hero(realm.addHero())
    , _realm(realm)
{
}

Connection::~Connection()
{
    _realm.removeHero(hero);
}

bool Connection::receive(std::span<const std::uint8_t> bytes)
{
    _frames.feed(bytes);
    // One call may bring several requests or only part of one, so the reader is a member and the
    // loop runs until it has no whole message left.
    while (auto in = _frames.next()) {
        const Handler* handler = std::ranges::find(HANDLERS, in->getCode(), &Handler::code);
        if (handler == std::end(HANDLERS))
            in->fail("an unknown code");
        else if (handler->needsMap && !hero.zone)
            in->fail("the hero is on no map yet");
        else
            handler->handle({_realm, hero, *in});
        // Catches failures from the lookup and from the handler alike. The loop then goes on with
        // the next request.
        if (!in->ok())
            logLine("The server drops request ", in->getCode(), " of ", hero.person.nick, ": ", in->error());
    }
    if (!_frames.ok())
        logLine("The server closes the connection of ", hero.person.nick, ": ", _frames.error());
    return _frames.ok();
}

} // namespace nuvo::sandbox
