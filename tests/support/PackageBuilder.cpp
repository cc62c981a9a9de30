/*
 * Builds configuration packages and map files in memory, field by field. Each row method gets its
 * table's writer from `newRow`, which also counts the row, and hands the fields to `put`, which
 * picks an encoding from each argument's type. Nothing in the output names a field, so the order
 * of the arguments and their `Byte` or `Short` wrappers are the file format. `bytes` then puts the
 * table headers before the collected rows and leaves the builder as it was.
 */
#include "support/PackageBuilder.h"

#include "core/PathManager.h"
#include "data/records/GlobalData.h"
#include "data/types/MapBlockType.h"
#include "support/TempFolder.h"

namespace nuvo {

namespace {

// Marks a number that goes out through `writeByte`. The explicit cast lets it take enums as well
// as integers.
struct Byte {
    template <class Value>
    explicit Byte(Value number)
        : value(static_cast<int>(number))
    {
    }

    int value;
};

// A type of its own, though it inherits everything: `put` compares exact types, so a Short does
// not match the branch for Byte.
struct Short : Byte {
    using Byte::Byte;
};

/// A plain `int` is an Int.
template <class... Fields>
void put(ByteWriter& out, const Fields&... fields)
{
    // The branch is chosen at compile time from the argument's type. A Figure calls `put` again,
    // so its eight fields lie in the row with no mark around them. A bool needs its own branch, or
    // it would end up as an int in the last one, which also casts enums and sizes such as
    // `_tables.size()`.
    const auto putField = [&out]<class Field>(const Field& field) {
        if constexpr (std::is_same_v<Field, rows::Figure>)
            put(out, field.name, field.picPath, field.picWidth, field.picHeight, Short(field.offsetX),
                Short(field.offsetY), Short(field.scale), field.defaultFigure);
        else if constexpr (std::is_same_v<Field, Byte>)
            out.writeByte(field.value);
        else if constexpr (std::is_same_v<Field, Short>)
            out.writeShort(field.value);
        else if constexpr (std::is_same_v<Field, bool>)
            out.writeBoolean(field);
        else if constexpr (std::is_convertible_v<Field, std::string_view>)
            out.writeString(field);
        else
            out.writeInt(static_cast<int>(field));
    };
    (putField(fields), ...);
}

// Any sign other than the two named is walkable, so '.' and a space mean the same.
MapBlockType cellOf(char sign)
{
    switch (sign) {
    case '#': return MapBlockType::empty;
    case '~': return MapBlockType::alpha;
    default: return MapBlockType::full;
    }
}

} // namespace

PackageBuilder& PackageBuilder::map(const rows::Map& row)
{
    put(newRow(TableType::map), row.id, row.name, row.mapPath, row.music, Short(row.minLevel), Short(row.maxLevel),
        row.afkPath, row.safeAreas);
    return *this;
}

PackageBuilder& PackageBuilder::copy(const rows::Copy& row)
{
    put(newRow(TableType::copy), row.id, row.name, row.mapId, Short(row.minLevel), Short(row.maxLevel),
        Short(row.leagueLevel), Short(row.dayCount));
    return *this;
}

PackageBuilder& PackageBuilder::monster(const rows::Monster& row)
{
    put(newRow(TableType::monster), row.id, row.figure, Short(row.level), row.titleId, row.isBoss, Byte(row.face),
        Short(row.hitPosY), Byte(row.serverMonsterType), row.sceneId, row.rndPoints, row.operateType);
    return *this;
}

PackageBuilder& PackageBuilder::npc(const rows::Npc& row)
{
    put(newRow(TableType::npc), row.id, row.figure, row.titleId, row.mapId, row.x, row.y, row.rndPoints, Byte(row.face),
        row.operateType, row.dialogue);
    return *this;
}

PackageBuilder& PackageBuilder::pet(const rows::Companion& row)
{
    // Pets and partners have the same row layout and differ only in the table they go to.
    put(newRow(TableType::pet), row.id, row.figure);
    return *this;
}

PackageBuilder& PackageBuilder::partner(const rows::Companion& row)
{
    put(newRow(TableType::partner), row.id, row.figure);
    return *this;
}

PackageBuilder& PackageBuilder::collect(const rows::Collect& row)
{
    // The empty text after `mapId` holds the place of a field that `rows::Collect` does not have.
    // Without it all later fields would be read from the wrong position.
    put(newRow(TableType::collect), row.id, row.name, row.width, row.height, Short(row.offsetX), Short(row.offsetY),
        Short(row.scale), row.type, row.collectTime, row.resetTime, row.picPath, row.mapId, "", row.canAFK, row.quality,
        Short(row.minLevel), Short(row.maxLevel), row.points, row.barDescript);
    return *this;
}

PackageBuilder& PackageBuilder::gate(const rows::Gate& row)
{
    // Here even the ids and the position are shorts, while an npc's are ints.
    put(newRow(TableType::gate), Short(row.id), Short(row.mapId), Short(row.nextMapId), Short(row.x), Short(row.y),
        row.isHide);
    return *this;
}

PackageBuilder& PackageBuilder::effect(const rows::Effect& row)
{
    // The constants 0, false and `Short(0)` keep the places of fields that `rows::Effect` leaves
    // out.
    put(newRow(TableType::effect), row.id, row.frames, row.xoffset, row.yoffset, row.picPath, row.count, row.bound,
        row.time, 0, false, row.completeEffect, Short(row.type), Short(row.param1), Short(row.param2),
        Short(row.param3), Short(0), Short(row.scale));
    return *this;
}

PackageBuilder& PackageBuilder::goods(const rows::Goods& row)
{
    put(newRow(TableType::goods), row.id, row.name, row.categoryId, Byte(row.bagType), row.picPath, Byte(row.quality));
    return *this;
}

PackageBuilder& PackageBuilder::skill(const rows::Skill& row)
{
    put(newRow(TableType::skill), row.id, row.name, row.distance, row.coolDownTimes, row.isDefault, row.isCopySkill,
        row.isAFKUse, row.sound, row.attackEffect, row.behitEffect, row.targetType, row.isShake,
        Byte(row.hitEffectDelay), Byte(row.behitEffectDelay), Byte(row.behitActionDelay), Byte(row.bloodDelay),
        Byte(row.shakeDelay), Byte(row.hitBackDelay), row.playAction);
    return *this;
}

PackageBuilder& PackageBuilder::stage(const rows::Stage& row)
{
    // The kind comes before the id, whereas the other rows here begin with their id.
    put(newRow(TableType::xiaofei), Byte(row.kind), row.id, row.picPath, Short(row.yoffset), Short(row.picHeight));
    return *this;
}

PackageBuilder& PackageBuilder::title(const rows::Title& row)
{
    put(newRow(TableType::title), row.id, row.name, Byte(row.resouceType), row.picture, Byte(row.quality),
        row.agentIdList);
    return *this;
}

PackageBuilder& PackageBuilder::buff(const rows::Buff& row)
{
    // One call adds a row to each of two tables. The third field of the buff row is the id of the
    // state row that follows.
    put(newRow(TableType::buff), row.id, "Buff", row.id);
    put(newRow(TableType::buffState), row.id, row.states, Short(row.priority), Byte(row.effectType), row.effect);
    return *this;
}

PackageBuilder& PackageBuilder::task(const rows::Task& row)
{
    // A task's row varies in length: the number of missions is followed by two fields for each.
    // All of it goes to the one writer, since a second `newRow` would count another row.
    ByteWriter& out = newRow(TableType::task);
    put(out, row.id, row.name, row.acceptNpc, Short(row.minLevel), row.preTaskId, Short(row.missions.size()));
    for (const TaskMissionInfo& mission : row.missions)
        put(out, mission.finishNpc, mission.needCount);
    return *this;
}

ByteWriter& PackageBuilder::newRow(TableType type)
{
    // The table is made by its first row, so a package has no entry for a table without rows.
    // References into a `std::map` stay valid when other tables are added.
    Table& table = _tables[type];
    ++table.rowCount;
    return table.rows;
}

Bytes PackageBuilder::bytes() const
{
    ByteWriter out;
    put(out, _tables.size());
    for (const auto& [type, table] : _tables) {
        // The length covers the row count as well as the rows: 11 bytes of rows give 4 + 11 = 15.
        put(out, type, sizeof(std::int32_t) + table.rows.bytes().size(), table.rowCount);
        out.writeBytes(table.rows.bytes());
    }
    return out.bytes();
}

void PackageBuilder::writeTo(const TempFolder& resources) const
{
    resources.write(AllTemplates::PACKAGE_PATH, bytes());
}

MapSketch openGround(int columns, int rows)
{
    // `openGround(3, 2)` gives two texts of "...".
    return MapSketch(rows, std::string(columns, '.'));
}

Bytes mapFile(int path, const MapSketch& sketch)
{
    // The first text sets the width, and all others must be as long, because the cells follow each
    // other without a mark between rows. An empty sketch has no first text and gets a width of 0.
    const std::size_t columns = sketch.empty() ? 0 : sketch.front().size();
    ByteWriter out;
    // The size is written first in pixels, then in cells. A sketch of 3 by 2 gives 3 * GRID_SIZE,
    // 2 * GRID_SIZE, 3 and 2.
    put(out, path, columns * GRID_SIZE, sketch.size() * GRID_SIZE, Short(columns), Short(sketch.size()));
    for (const std::string& row : sketch) {
        for (const char sign : row)
            put(out, Byte(cellOf(sign)));
    }
    return out.bytes();
}

void writeMap(const TempFolder& resources, int path, const MapSketch& sketch)
{
    // The same number picks the file's name and is its first field, so the two agree.
    resources.write(PathManager::getMapConfigPath(path), mapFile(path, sketch));
}

} // namespace nuvo
