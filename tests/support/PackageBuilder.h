// Writes configuration packages and map files, so that a test can make a tiny world of its own.
#pragma once

#include "data/templates/AllTemplates.h"

#include <map>

namespace nuvo {

class TempFolder;

/// Rows with their fields as the file has them. A test names only those that matter to it.
namespace rows {

struct Figure {
    std::string name = "Figure";
    std::string picPath = "1";
    int picWidth = 0;
    int picHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    int scale = 100;
    int defaultFigure = 0;
};

struct Map {
    int id = 0;
    std::string name = "Map";
    /// The map's id, unless given.
    int mapPath = id;
    std::string music;
    int minLevel = 1;
    int maxLevel = 999;
    std::string afkPath;
    std::string safeAreas;
};

struct Copy {
    int id = 0;
    std::string name = "Dungeon";
    int mapId = 0;
    int minLevel = 1;
    int maxLevel = 999;
    int leagueLevel = 0;
    int dayCount = 3;
};

struct Monster {
    int id = 0;
    Figure figure;
    int level = 1;
    std::string titleId;
    bool isBoss = false;
    int face = 1;
    int hitPosY = 50;
    int serverMonsterType = 3;
    int sceneId = 0;
    std::string rndPoints;
    int operateType = 0;
};

struct Npc {
    int id = 0;
    Figure figure;
    std::string titleId;
    int mapId = 0;
    int x = 0;
    int y = 0;
    std::string rndPoints;
    int face = 1;
    int operateType = 1;
    std::string dialogue;
};

struct Companion {
    int id = 0;
    Figure figure;
};

struct Collect {
    int id = 0;
    std::string name = "Herb";
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    int scale = 100;
    int type = 1;
    int collectTime = 1000;
    int resetTime = 0;
    std::string picPath = "1";
    int mapId = 0;
    bool canAFK = true;
    int quality = 0;
    int minLevel = 1;
    int maxLevel = 999;
    std::string points;
    std::string barDescript;
};

struct Gate {
    int id = 0;
    int mapId = 0;
    int nextMapId = 0;
    int x = 0;
    int y = 0;
    bool isHide = false;
};

struct Effect {
    int id = 0;
    std::string frames = "1,2,3";
    int xoffset = 0;
    int yoffset = 0;
    int picPath = 1;
    int count = 0;
    int bound = 0;
    int time = EffectTemplateInfo::ONE_PASS;
    int completeEffect = 0;
    EffectType type = EffectType::frame;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int scale = 1000;
};

struct Goods {
    int id = 0;
    std::string name = "Goods";
    int categoryId = 0;
    BagType bagType = BagType::item;
    std::string picPath;
    int quality = 0;
};

struct Skill {
    int id = 0;
    std::string name = "Skill";
    int distance = 100;
    std::string coolDownTimes = "1000";
    bool isDefault = false;
    bool isCopySkill = false;
    bool isAFKUse = true;
    int sound = 0;
    int attackEffect = 0;
    int behitEffect = 0;
    SkillTargetType targetType = SkillTargetType::enemy;
    bool isShake = false;
    int hitEffectDelay = 1;
    int behitEffectDelay = 1;
    int behitActionDelay = 1;
    int bloodDelay = 1;
    int shakeDelay = 1;
    int hitBackDelay = 1;
    bool playAction = true;
};

struct Stage {
    PetXiaofeiType kind = PetXiaofeiType::ZUOQI;
    int id = 0;
    std::string picPath = "1";
    int yoffset = 0;
    int picHeight = 200;
};

struct Title {
    int id = 0;
    std::string name = "Title";
    TitleResourceType resouceType = TitleResourceType::text;
    int picture = 0;
    int quality = 0;
    std::string agentIdList;
};

/// A buff, with a state row of the same id.
struct Buff {
    int id = 0;
    std::string states;
    int priority = 0;
    BuffEffectType effectType = BuffEffectType::none;
    int effect = 0;
};

struct Task {
    int id = 0;
    std::string name = "Task";
    int acceptNpc = 0;
    int minLevel = 1;
    int preTaskId = 0;
    std::vector<TaskMissionInfo> missions;
};

} // namespace rows

/// `PackageBuilder().map({.id = 1}).monster({.id = 7, .isBoss = true}).bytes()`.
class PackageBuilder {
public:
    PackageBuilder& map(const rows::Map& row);
    PackageBuilder& copy(const rows::Copy& row);
    PackageBuilder& monster(const rows::Monster& row);
    PackageBuilder& npc(const rows::Npc& row);
    PackageBuilder& pet(const rows::Companion& row);
    PackageBuilder& partner(const rows::Companion& row);
    PackageBuilder& collect(const rows::Collect& row);
    PackageBuilder& gate(const rows::Gate& row);
    PackageBuilder& effect(const rows::Effect& row);
    PackageBuilder& goods(const rows::Goods& row);
    PackageBuilder& skill(const rows::Skill& row);
    PackageBuilder& stage(const rows::Stage& row);
    PackageBuilder& title(const rows::Title& row);
    PackageBuilder& buff(const rows::Buff& row);
    PackageBuilder& task(const rows::Task& row);
    /// Counts one more row of a table, whose fields the caller writes.
    ByteWriter& newRow(TableType type);

    /// The tables are in the order of their type codes.
    Bytes bytes() const;
    /// Where the client looks for it.
    void writeTo(const TempFolder& resources) const;

private:
    struct Table {
        int rowCount = 0;
        ByteWriter rows;
    };

    std::map<TableType, Table> _tables;
};

/// One text for each row of cells: '#' is blocked, '~' semi-transparent, and any other character walkable.
using MapSketch = std::vector<std::string>;

MapSketch openGround(int columns, int rows);
/// The data file of a map that is as large as its cells.
Bytes mapFile(int path, const MapSketch& sketch);
void writeMap(const TempFolder& resources, int path, const MapSketch& sketch);

} // namespace nuvo
