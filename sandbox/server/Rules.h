// All that is fixed about the world: the resource folder's tables and maps, and the server's share of content/.
#pragma once

#include "base/Random.h"
#include "data/templates/AllTemplates.h"
#include "data/types/ChannelType.h"
#include "data/types/PKmodeType.h"
#include "scene/actions/map/AStar.h"
#include "scene/actions/map/SceneMapInfo.h"

#include <map>
#include <memory>

namespace nuvo::sandbox {

/// The value of each slot that is not 0.
using Look = std::map<int, int>;

/// Who a player is, and what it wears.
struct Person {
    std::string nick;
    int level = 1;
    int career = 1;
    int vip = 0;
    int rank = 0;
    int staffKind = 0;
    int guildId = 0;
    int guildJob = 0;
    std::string guildName;
    PKmodeType pkMode = PKmodeType::PEACE;
    int title = 0;
    std::string spouse;
    int oathPlace = 0;
    std::string oathName;
    Look look;
    bool riding = false;
    /// The monster row that it is transformed into.
    int shape = 0;
    int pet = 0;
    int partner = 0;
    std::vector<int> buffs;
    std::vector<int> skills;
    /// Where a stroller strolls.
    int mapId = 0;
};

struct MonsterRule {
    double hp = 0;
    double power = 0;
    int speed = 0;
    /// How near a hero may come before it attacks unprovoked.
    double temper = 0;
    int experience = 0;
    /// The first that is ready is used.
    std::vector<int> skills;
    std::vector<int> drops;
    /// One for each monster of this row.
    Path homes;
};

struct SkillRule {
    enum class Reach { target, line, around };

    Reach reach = Reach::target;
    /// The damage of each blow, as a multiple of the attacker's power.
    double power = 0;
    int blows = 1;
    /// A share of the total HP.
    double heal = 0;
    double knockBack = 0;
    int chantTime = 0;
    int buff = 0;
    int buffTime = 0;
};

struct CollectRule {
    int goods = 0;
    Path places;
};

struct Notice {
    int deed = 0;
    int goods = 0;
    /// "%s" is the link to a hero.
    std::string text;
};

/// What a task asks for and gives. One without steps is a deed: it happens when it is accepted, as often as asked.
struct TaskRule {
    /// The monster or collectable row that counts.
    int quarry = 0;
    int experience = 0;
    /// Told to the hero who accepts it.
    std::string hint;
    std::optional<Notice> notice;
    /// The rank to challenge in the arena.
    int arenaRank = 0;
    bool arenaWin = false;
    /// The NPC that an escort leads to.
    int escortTo = 0;
    std::string spouse;
    std::string oathName;
    Look look;
};

struct ChatLine {
    ChannelType channel = ChannelType::WORLD;
    /// A stroller's nick; empty for a line without a sender.
    std::string from;
    std::string text;
};

struct Terrain {
    /// Without its start. Empty when there is no way.
    Path findRoute(Point from, Point to);
    /// The point itself if one can stand there, else the middle of a cell nearby, else the entry.
    Point footing(Point point) const;

    const MapTemplateInfo* row = nullptr;
    /// Null for a map of the open world.
    const CopyTemplateInfo* dungeon = nullptr;
    SceneMapInfo map;
    AStar finder;
    Point entry;
    Path strolls;
};

class Rules {
public:
    /// Null, with a log line, when the folder does not hold the sandbox's world.
    static std::unique_ptr<Rules> load(const std::string& folder);

    /// "%s" is filled with `value`.
    std::string text(const std::string& key, std::string_view value = {}) const;

private:
    SeededRandom _random{0};

public:
    AllTemplates tables{_random, [] { return true; }};
    std::map<int, Terrain> terrains;
    std::map<int, Point> gateArrivals;
    std::map<int, MonsterRule> monsters;
    std::map<int, SkillRule> skills;
    std::map<int, CollectRule> collectables;
    std::map<int, TaskRule> tasks;

    std::vector<Person> heroes;
    std::vector<Person> strollers;
    std::vector<int> petSkills;
    std::vector<int> partnerSkills;
    std::vector<ChatLine> chatter;
    std::map<std::string, std::string> texts;
};

} // namespace nuvo::sandbox
