/*
 * Loads everything that stays fixed while the world runs, and answers where one can stand and
 * walk. Rules::load() works in two stages: readContent() takes the server's own content and
 * creates the rules and the terrains, then readFolder() loads the resource folder's tables and
 * checks them against those rules. Only then are the terrains completed with their rows, grids and
 * path finders. The first stage reports trouble by throwing and the second by returning false, and
 * load() turns both into a log line and null.
 */
#include "sandbox/server/Rules.h"

#include "base/Log.h"
#include "core/PathManager.h"
#include "data/records/CharacterInfo.h"
#include "data/records/GlobalData.h"
#include "native/ResourceFiles.h"
#include "sandbox/pack/Content.h"

#include <nlohmann/json.hpp>
#include <numbers>

namespace nuvo::sandbox {

namespace {

using Numbers = std::vector<int>;

// A holder without a "look" gets an empty one. A slot name that is not in the table makes at()
// throw, which ends the loading instead of dropping the piece unnoticed.
Look readLook(const Json& holder)
{
    static const std::map<std::string, StyleSlot> SLOTS = {
        {"clothes", StyleSlot::clothes}, {"weapon", StyleSlot::weapon},       {"mount", StyleSlot::mount},
        {"wings", StyleSlot::wings},     {"weaponLook", StyleSlot::shenbing}, {"spirit", StyleSlot::sprite},
        {"fashion", StyleSlot::fashion}, {"circle", StyleSlot::fazhen},       {"dragonSoul", StyleSlot::longhun},
        {"footprint", StyleSlot::foot},
    };
    Look look;
    for (const auto& [name, value] : holder.value("look", std::map<std::string, int>()))
        look[static_cast<int>(SLOTS.at(name))] = value;
    return look;
}

Person readPerson(const Json& entry)
{
    // An empty object stands in for a missing guild or oath, so that the lookups below fall back
    // to their defaults. Nick, level and career have no default, and a person without one of them
    // stops the loading.
    const Json guild = entry.value("guild", Json::object());
    const Json oath = entry.value("oath", Json::object());
    return {
        .nick = entry.at("nick"),
        .level = entry.at("level"),
        .career = entry.at("career"),
        .vip = entry.value("vip", 0),
        .rank = entry.value("rank", 0),
        .staffKind = entry.value("staffKind", 0),
        .guildId = guild.value("id", 0),
        .guildJob = guild.value("job", 0),
        .guildName = guild.value("name", ""),
        .pkMode = entry.value("pkMode", PKmodeType::PEACE),
        .title = entry.value("title", 0),
        .spouse = entry.value("spouse", ""),
        .oathPlace = oath.value("place", 0),
        .oathName = oath.value("name", ""),
        .look = readLook(entry),
        .riding = entry.value("riding", false),
        .shape = entry.value("shape", 0),
        .pet = entry.value("pet", 0),
        .partner = entry.value("partner", 0),
        .buffs = entry.value("buffs", Numbers()),
        .skills = entry.value("skills", Numbers()),
        .mapId = entry.value("mapId", 0),
    };
}

/// A pack of several stands in a ring around each of the row's points.
MonsterRule readMonster(const Json& server, const Json& row)
{
    constexpr double RING_RADIUS = 70;
    const int pack = server.value("pack", 1);
    Path homes;
    for (const Point point : toPath(row.at("rndPoints"))) {
        // A pack of 4 stands at 0, 90, 180 and 270 degrees, 70 away from the point; a single
        // monster gets radius 0 and stands on the point itself. With two points that makes 8
        // homes, and populate() adds one monster for each. A home that falls on blocked ground is
        // moved later, by settle().
        for (int i = 0; i < pack; ++i)
            homes.push_back(point + polar(2 * std::numbers::pi * i / pack, pack > 1 ? RING_RADIUS : 0));
    }
    return {
        .hp = server.at("hp"),
        .power = server.at("power"),
        .speed = server.at("speed"),
        .temper = server.value("temper", 0.0),
        .experience = server.at("experience"),
        .skills = server.at("skills"),
        .drops = server.at("drops"),
        .homes = homes,
    };
}

// The second parameter is there because readServerKeys() hands each reader the row as well. A
// skill that names no reach hits its target, and an unknown reach stops the loading.
SkillRule readSkill(const Json& server, const Json&)
{
    using enum SkillRule::Reach;
    static const std::map<std::string, SkillRule::Reach> REACHES = {
        {"target", target}, {"line", line}, {"around", around}};
    return {
        .reach = REACHES.at(server.value("reach", "target")),
        .power = server.value("power", 0.0),
        .blows = server.value("blows", 1),
        .heal = server.value("heal", 0.0),
        .knockBack = server.value("knockBack", 0.0),
        .chantTime = server.value("chantTime", 0),
        .buff = server.value("buff", 0),
        .buffTime = server.value("buffTime", 0),
    };
}

TaskRule readTask(const Json& server, const Json&)
{
    // The text decides whether there is a notice at all; a deed or goods without it are ignored.
    std::optional<Notice> notice;
    if (server.contains("notice"))
        notice = {server.value("deed", 0), server.value("goods", 0), server.at("notice")};
    return {
        .quarry = server.value("quarry", 0),
        .experience = server.value("experience", 0),
        .hint = server.value("hint", ""),
        .notice = notice,
        .arenaRank = server.value("arenaRank", 0),
        .arenaWin = server.value("arenaWin", false),
        .escortTo = server.value("escortTo", 0),
        .spouse = server.value("spouse", ""),
        .oathName = server.value("oathName", ""),
        .look = readLook(server),
    };
}

/// `read(server, row)` for each row that has a "server" key, by the row's id.
template <class Read>
auto readServerKeys(std::string_view table, const std::string& idField, Read read)
{
    // The reader's return type becomes the type of the values, so the same function can collect
    // rules as well as plain points.
    std::map<int, std::invoke_result_t<Read, Json, Json>> rules;
    for (const Json& row : contentTable(table)) {
        // Rows without the key get no rule, and the result has no entry for them. addCrowd()
        // relies on that when it picks the monsters it can use.
        if (row.contains("server"))
            rules[row.at(idField)] = read(row.at("server"), row);
    }
    return rules;
}

void readContent(Rules& rules)
{
    rules.monsters = readServerKeys("monsters", "monsterId", readMonster);
    rules.skills = readServerKeys("skills", "templateId", readSkill);
    rules.tasks = readServerKeys("tasks", "taskId", readTask);
    rules.gateArrivals = readServerKeys("gates", "templateId",
                                        [](const Json& server, const Json&) { return toPoint(server.at("arrival")); });
    rules.collectables = readServerKeys("collectables", "templateId", [](const Json& server, const Json& row) {
        return CollectRule{server.at("goods"), toPath(row.at("points"))};
    });

    for (const ContentFile& file : contentFiles("maps/")) {
        const Json plan = file.parse();
        // This creates the terrain with only what the plan knows. The row, the grid and the
        // dungeon are added by readTerrain(), which is run for the terrains created here and no
        // others.
        Terrain& terrain = rules.terrains[plan.at("id")];
        terrain.entry = toPoint(plan.at("entry"));
        // A plan must have "spots" but may leave out "strolls". The path is then empty, and
        // populate() puts no strollers on that map.
        terrain.strolls = toPath(plan.at("spots").value("strolls", Json::array()));
    }

    // The heroes keep the order of the file, and Realm::addHero() gives out the first one that is
    // free.
    const Json people = contentFiles("server/people.json").front().parse();
    std::ranges::transform(people.at("heroes"), std::back_inserter(rules.heroes), readPerson);
    std::ranges::transform(people.at("strollers"), std::back_inserter(rules.strollers), readPerson);
    people.at("petSkills").get_to(rules.petSkills);
    people.at("partnerSkills").get_to(rules.partnerSkills);

    const Json words = contentFiles("server/words.json").front().parse();
    words.at("texts").get_to(rules.texts);
    for (const Json& line : words.at("chatter"))
        rules.chatter.push_back({line.at("channel"), line.value("from", ""), line.at("text")});
}

bool readTerrain(Terrain& terrain, int mapId, const AllTemplates& tables, const ResourceFiles& files)
{
    // The row and the dungeon below point into the tables of the same Rules object, so the tables
    // must not be loaded again while the terrains are in use.
    terrain.row = tables.mapTemplateList.getTemplate(mapId);
    if (!terrain.row)
        return false;
    // A missing file is read as no bytes instead of returning at once. The verdict comes from
    // data.ok() at the end, after the map has read what it needs.
    ByteArray data(files.read(PathManager::getMapConfigPath(terrain.row->mapPath)).value_or(Bytes()));
    terrain.map.initData(data);
    // The finder needs the grid, which is there only after initData().
    terrain.finder.setSource(terrain.map.gridSource);
    for (const CopyTemplateInfo& dungeon : tables.copyTemplateList.getRows()) {
        if (dungeon.mapId == mapId)
            terrain.dungeon = &dungeon;
    }
    return data.ok();
}

/// The folder may have been built from other content than this program was.
bool readFolder(Rules& rules, const ResourceFiles& files)
{
    const auto bytes = files.read(AllTemplates::PACKAGE_PATH);
    ByteArray package(bytes.value_or(Bytes()));
    // A true result from load() means failure here, hence no negation.
    if (!bytes || rules.tables.load(package))
        return false;

    // Every rule needs a row in its table, which lets populate() use the rows without checking for
    // null. The reverse is not asked for: a row may well have no rule.
    const auto hasRows = [](const auto& table, const auto& ruleById) {
        return std::ranges::all_of(ruleById, [&](const auto& entry) { return table.getTemplate(entry.first); });
    };
    const AllTemplates& tables = rules.tables;
    // The chain stops at the first mismatch, so the map files are read only after all the tables
    // have proved to fit.
    return hasRows(tables.monsterTemplateList, rules.monsters) && hasRows(tables.skillTemplateList, rules.skills)
           && hasRows(tables.collectTemplateList, rules.collectables) && hasRows(tables.taskTemplateList, rules.tasks)
           && hasRows(tables.gateTemplateList, rules.gateArrivals)
           && std::ranges::all_of(rules.terrains,
                                  [&](auto& entry) { return readTerrain(entry.second, entry.first, tables, files); });
}

} // namespace

Path Terrain::findRoute(Point from, Point to)
{
    Path route = finder.findPath(from, to).value_or(Path());
    // The path from A to C by way of B comes back as B, C, since the walker already stands at A.
    // The check is needed because erasing from an empty path is undefined.
    if (!route.empty())
        route.erase(route.begin());
    return route;
}

Point Terrain::footing(Point point) const
{
    if (map.isCanWalk(point) && !finder.isScenePosEmpty(point))
        return point;
    // A point off the map goes straight to the entry, without a search for a cell nearby.
    if (!Rect{0, 0, 1.0 * map.width, 1.0 * map.height}.contains(point))
        return entry;
    const auto cell = finder.doGetAroundIndex2({floorToInt(point.x / GRID_SIZE), floorToInt(point.y / GRID_SIZE)}, 0);
    // Half a cell is added to reach the middle: column 3, row 5 gives 3.5 and 5.5 times the grid
    // size. If the search finds no cell, the entry is returned without being tested itself.
    return cell ? Point{cell->column + 0.5, cell->row + 0.5} * GRID_SIZE : entry;
}

std::unique_ptr<Rules> Rules::load(const std::string& folder)
{
    // Built on the heap and handed on by pointer, so the object never moves. Its terrains point
    // into its tables, and the tables were given its random numbers.
    auto rules = std::make_unique<Rules>();
    // Missing keys, wrong types and unknown names in the content all end up here as exceptions, so
    // the readers above need no error handling of their own.
    try {
        readContent(*rules);
    } catch (const std::exception& error) {
        logLine("The server's content is faulty: ", error.what());
        return nullptr;
    }
    // Has to come second, as it walks through the rules and terrains that readContent() has made.
    if (!readFolder(*rules, ResourceFiles(folder))) {
        logLine('"', folder, "\" does not hold this program's world; write it with \"nuvo-sandbox build\"");
        return nullptr;
    }
    return rules;
}

std::string Rules::text(const std::string& key, std::string_view value) const
{
    // The key must be among the texts that were loaded; at() throws std::out_of_range for any
    // other, and load() is no longer there to catch it.
    return fillText(texts.at(key), value);
}

} // namespace nuvo::sandbox
