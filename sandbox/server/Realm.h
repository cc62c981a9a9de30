// The world as the server keeps it. It knows no socket: requests come in through a `Connection`, and it moves when
// it is stepped.
#pragma once

#include "base/Clock.h"
#include "sandbox/server/Zone.h"

#include <list>

namespace nuvo::sandbox {

struct RealmOptions {
    std::uint64_t seed = 1;
    /// Where heroes begin.
    int startMapId = MapTemplateList::CITY_MAPID;
    /// So many more monsters, and a quarter as many players, keep moving around the entry of that map.
    int crowd = 0;
};

class Realm {
public:
    /// Null, with a log line, when the folder does not hold the sandbox's world or the map to start on.
    static std::unique_ptr<Realm> open(const std::string& folder, const Clock& clock, const RealmOptions& options);
    Realm(std::unique_ptr<Rules> loaded, const Clock& clock, const RealmOptions& options);

    /// Catches up with the clock.
    void step();

    /// It is on no map yet.
    Hero& addHero();
    void removeHero(Hero& hero);
    /// Moves the hero and sends it a map entry. Without a point it lands on the map's entry; a map that does not exist
    /// leaves it where it is. Coming to a dungeon's map from outside opens a new copy of the dungeon.
    void travel(Hero& hero, int mapId, std::optional<Point> point = {});

    ObjectId newId() { return ++_lastId; }
    void tellAll(const MessageOut& reply);

private:
    const std::unique_ptr<Rules> _rules;

public:
    const Rules& rules;
    const int startMapId;
    SeededRandom random;
    double now;
    std::list<Zone> zones;
    std::list<Hero> heroes;

private:
    Zone& openZone(Terrain& terrain);
    void leaveZone(Hero& hero);
    void tick();

    const Clock& _clock;
    /// Clear of the escort car's id.
    ObjectId _lastId = 1000;
    std::int64_t _ticks = 0;
};

} // namespace nuvo::sandbox
