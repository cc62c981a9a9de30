// What stands on a map. Everything draws its id from one counter, so an id alone names a thing. Times are in
// milliseconds of the server's clock.
#pragma once

#include "data/types/SceneObjType.h"
#include "native/Message.h"
#include "sandbox/server/Rules.h"

#include <deque>
#include <set>
#include <utility>

namespace nuvo::sandbox {

struct Zone;

/// What drives a monster or a stroller.
struct Mind {
    /// It wanders from one to another of these, give or take `roam` pixels. It starts at, and returns to, `home`.
    Path haunts;
    double roam = 0;
    Point home;
    /// The longest pause between two walks.
    double patience = 0;
    double temper = 0;
    std::vector<int> skills;

    ObjectId enemy = 0;
    /// The skill that it is chanting.
    int chant = 0;
    double thinkAt = 0;
    std::map<int, double> skillReadyAt;
};

/// A monster, or the part of a player that walks and fights.
struct Actor {
    bool isAlive() const { return hp > 0; }
    bool isPlayer() const { return kind == SceneObjType::player; }

    SceneObjType kind = SceneObjType::monster;
    ObjectId id = 0;
    /// A monster's.
    int row = 0;
    Zone* zone = nullptr;
    Point position;
    /// The waypoints ahead.
    Path route;
    /// As on the wire.
    int speed = 0;
    double hp = 0;
    double totalHp = 0;
    double power = 0;
    /// 0 out of a fight.
    double fightEndsAt = 0;
    /// When each buff ends.
    std::map<int, double> buffs;
    /// A hero has none.
    std::optional<Mind> mind;
};

struct Player : Actor {
    Person person;
};

/// A player with a client behind it.
struct Hero : Player {
    void send(const MessageOut& reply);

    /// Frames that have not left yet.
    Bytes outbox;
    /// What its client has been told of, itself included. Empty while the client loads a map.
    std::set<ObjectId> known;
    /// The client prunes by its own idea of the hero's place, which a knock-back reaches later than ours.
    Point reported;
    /// How many waypoints of its last walk have left `route`.
    int passed = 0;
    bool welcomed = false;

    int experience = 0;
    /// The progress of each task that it holds.
    std::map<int, int> tasks;
    std::set<int> finishedTasks;
    /// The deed that began the running escort, or 0.
    int escort = 0;
    double escortEndsAt = 0;
    ObjectId gathering = 0;
    int dungeonEntries = 0;
    /// Where it last stood in the open world.
    int outsideMapId = 0;
    Point outside;
};

struct Drop {
    ObjectId id = 0;
    int goods = 0;
    Point position;
    ObjectId owner = 0;
    bool reserved = true;
    double droppedAt = 0;
};

struct Collectable {
    ObjectId id = 0;
    int row = 0;
    Point position;
    /// 0 while it is there.
    double returnsAt = 0;
};

/// A map of the open world, or one hero's copy of a dungeon.
struct Zone {
    Actor* find(ObjectId id) const;
    int mapId() const { return terrain.row->mapId; }
    /// Sends the reply to each hero that knows the thing.
    void tell(ObjectId about, const MessageOut& reply, const Actor* except = nullptr) const;

    Terrain& terrain;
    std::deque<Actor> monsters;
    std::deque<Player> strollers;
    std::vector<Hero*> heroes;
    /// All three of the above.
    std::map<ObjectId, Actor*> actors;
    std::vector<Drop> drops;
    std::vector<Collectable> collectables;
};

inline Hero* asHero(Actor& actor)
{
    return actor.mind ? nullptr : static_cast<Hero*>(&actor);
}

} // namespace nuvo::sandbox
