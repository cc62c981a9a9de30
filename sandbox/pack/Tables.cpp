/*
 * Turns the content files into the three data files that the client reads: a binary package of
 * tables, the merged texts and the merged layouts. tables() describes each table's fields, and
 * tableBytes walks its rows in that order, with writeField encoding one value at a time. The bytes
 * carry no field names, so the order and types in tables() are the format itself. Unknown fields
 * are reported through Output, while JSON values of the wrong type throw.
 */
#include "sandbox/pack/Tables.h"

#include "base/Text.h"
#include "sandbox/pack/Content.h"

#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

namespace {

// Selects the encoding in writeField. Steps is the only one that writes a count followed by pairs
// of numbers.
enum class Type { Byte, Short, Int, Boolean, String, Steps };
using enum Type;

// The fallback counts only for Byte, Short and Int. A Boolean that is left out is false, and Steps
// may not be left out.
struct Field {
    Type type;
    std::string name;
    /// For a row that leaves the field out. A text that is left out is empty.
    int fallback = 0;
};

using Fields = std::vector<Field>;

// `type` is the number that precedes the table's bytes in the package, and `file` names its source
// in the content tables.
struct Table {
    int type;
    std::string_view file;
    Fields fields;
};

/// A key, a figure and the fields that follow it.
Fields withFigure(const std::string& key, const Fields& rest = {})
{
    // These nine come first in the row's bytes, and `rest` follows them. A scale that is left out
    // becomes 100, the other numbers 0.
    Fields fields = {{Int, key},         {String, "name"},      {String, "picPath"},
                     {Int, "picWidth"},  {Int, "picHeight"},    {Short, "offsetX"},
                     {Short, "offsetY"}, {Short, "scale", 100}, {Int, "defaultFigure"}};
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

/// As in docs/formats.md.
std::vector<Table> tables()
{
    // Fields that several tables share. A row without level limits gets 1 to 999.
    const Field name = {String, "name"};
    const Field minLevel = {Short, "minLevel", 1};
    const Field maxLevel = {Short, "maxLevel", 999};
    // clang-format off
    return {
        {1, "maps", {{Int, "mapId"}, name, {Int, "mapPath"}, {String, "music"}, minLevel, maxLevel, {String, "afkPath"},
            {String, "safeAreas"}}},
        {2, "dungeons", {{Int, "copyId"}, name, {Int, "mapId"}, minLevel, maxLevel, {Short, "leagueLevel"},
            {Short, "dayCount"}}},
        {3, "monsters", withFigure("monsterId", {{Short, "level"}, {String, "titleId"}, {Boolean, "isBoss"},
            {Byte, "face"}, {Short, "hitPosY"}, {Byte, "serverMonsterType", 3}, {Int, "sceneId"}, {String, "rndPoints"},
            {Int, "operateType"}})},
        {4, "npcs", withFigure("templateId", {{String, "titleId"}, {Int, "mapId"}, {Int, "sceneX"}, {Int, "sceneY"},
            {String, "rndPoints"}, {Byte, "face", 1}, {Int, "operateType", 1}, {String, "dialogue"}})},
        {5, "pets", withFigure("id")},
        {6, "partners", withFigure("id")},
        {7, "collectables", {{Int, "templateId"}, name, {Int, "width"}, {Int, "height"}, {Short, "offsetX"},
            {Short, "offsetY"}, {Short, "scale", 100}, {Int, "type", 1}, {Int, "collectTime"}, {Int, "resetTime"},
            {String, "picPath"}, {Int, "mapId"}, {String, "pos"}, {Boolean, "canAFK"}, {Int, "quality"}, minLevel,
            maxLevel, {String, "points"}, {String, "barDescript"}}},
        {8, "gates", {{Short, "templateId"}, {Short, "mapId"}, {Short, "nextMapId"}, {Short, "x"}, {Short, "y"},
            {Boolean, "isHide"}}},
        {9, "effects", {{Int, "id"}, {String, "frames"}, {Int, "xoffset"}, {Int, "yoffset"}, {Int, "picPath"},
            {Int, "count"}, {Int, "bound"}, {Int, "time"}, {Int, "addMode"}, {Boolean, "isMove"},
            {Int, "completeEffect"}, {Short, "type"}, {Short, "param1"}, {Short, "param2"}, {Short, "param3"},
            {Short, "param4"}, {Short, "scale", 1000}}},
        {10, "goods", {{Int, "templateId"}, name, {Int, "categoryId"}, {Byte, "bagType"}, {String, "picPath"},
            {Byte, "quality"}}},
        {11, "skills", {{Int, "templateId"}, name, {Int, "distance"}, {String, "coolDownTimes"}, {Boolean, "isDefault"},
            {Boolean, "isCopySkill"}, {Boolean, "isAFKUse"}, {Int, "sound"}, {Int, "attackEffect"},
            {Int, "behitEffect"}, {Int, "targetType"}, {Boolean, "isShake"}, {Byte, "hitEffectDelay"},
            {Byte, "behitEffectDelay"}, {Byte, "behitActionDelay"}, {Byte, "bloodDelay"}, {Byte, "shakeDelay"},
            {Byte, "hitBackDelay"}, {Boolean, "playAction"}}},
        {12, "growth", {{Byte, "kind"}, {Int, "id"}, {String, "picPath"}, {Short, "yoffset"}, {Short, "picHeight"}}},
        {13, "titles", {{Int, "id"}, name, {Byte, "resouceType"}, {Int, "picture"}, {Byte, "quality"},
            {String, "agentIdList"}}},
        {14, "buffs", {{Int, "templateId"}, name, {Int, "stateId"}}},
        {15, "buffStates", {{Int, "id"}, {String, "states"}, {Short, "priority"}, {Byte, "effectType"},
            {Int, "effect"}}},
        {16, "tasks", {{Int, "taskId"}, name, {Int, "acceptNpc"}, minLevel, {Int, "preTaskId"}, {Steps, "steps"}}},
    };
    // clang-format on
}

/// A list of numbers becomes "1,2", and a list of such lists "1,2|3,4".
std::string cellText(const Json& value)
{
    // This is how a text field that is left out becomes empty: writeField passes null for it.
    if (value.is_null())
        return {};
    // Strings are taken as they are, since dump would put quotes around them. Other values use
    // their JSON form, so 5 becomes "5" and true becomes "true".
    if (!value.is_array())
        return value.is_string() ? value.get<std::string>() : value.dump();
    std::vector<std::string> pieces;
    std::ranges::transform(value, std::back_inserter(pieces), cellText);
    // The inner lists have already been joined with commas by the recursion. Only the first
    // element decides the separator, so a list should not mix numbers and lists. The test for
    // emptiness has to come first, as front() needs an element.
    return join(pieces, !value.empty() && value.front().is_array() ? "|" : ",");
}

void writeField(ByteWriter& bytes, const Field& field, const Json& row)
{
    switch (field.type) {
    case Byte: return bytes.writeByte(row.value(field.name, field.fallback));
    case Short: return bytes.writeShort(row.value(field.name, field.fallback));
    case Int: return bytes.writeInt(row.value(field.name, field.fallback));
    case Boolean: return bytes.writeBoolean(row.value(field.name, false));
    case String: return bytes.writeString(cellText(row.value(field.name, Json())));
    case Steps:
        // The count goes first, then two ints per step: [[1, 5], [2, 9]] is written as 2, 1, 5, 2,
        // 9. A row without the field throws, unlike the other types, which fall back.
        bytes.writeShort(row.at(field.name).size());
        for (const Json& step : row.at(field.name)) {
            bytes.writeInt(step.at(0));
            bytes.writeInt(step.at(1));
        }
        return;
    }
}

Bytes tableBytes(Output& out, const Table& table)
{
    // A table without a content file comes back as an empty array, so its bytes are just a row
    // count of 0.
    const Json rows = contentTable(table.file);
    ByteWriter bytes;
    bytes.writeInt(rows.size());
    for (const Json& row : rows) {
        // Goes by the table's fields and not by the row's keys, so the order of keys in the JSON
        // has no effect on the bytes.
        for (const Field& field : table.fields)
            writeField(bytes, field, row);
        // A misspelt field would quietly fall back. Only "art" and "server" are not for the client.
        for (const auto& entry : row.items()) {
            const std::string& key = entry.key();
            // Reports the key and carries on, so a single run names all the unknown keys of the
            // table. The bytes are still completed, but the output no longer counts as ok.
            if (key != "art" && key != "server" && std::ranges::count(table.fields, key, &Field::name) == 0)
                out.fail(concat("the table ", table.file, " has no field ", key));
        }
    }
    return bytes.bytes();
}

void writePackage(Output& out)
{
    const std::vector<Table> all = tables();
    ByteWriter package;
    package.writeInt(all.size());
    for (const Table& table : all) {
        // Built before anything of this table goes into the package, because its length is written
        // ahead of it. The package is the number of tables, then type, length and bytes for each.
        const Bytes bytes = tableBytes(out, table);
        package.writeInt(table.type);
        package.writeInt(bytes.size());
        package.writeBytes(bytes);
    }
    out.write("res/data/nuvosy.txt", package.bytes());
}

void writeTexts(Output& out)
{
    Json texts = Json::object();
    // Files are merged in the order of their paths. If two of them hold the same key, the later
    // one wins.
    for (const ContentFile& file : contentFiles("texts/"))
        texts.update(file.parse());
    out.write("res/data/yuyanbao.txt", texts.dump());
}

void writeLayouts(Output& out)
{
    Json layouts = Json::object();
    for (const ContentFile& file : contentFiles("layouts/"))
        layouts[concat(file.name(), ".ExportJson")] = file.parse();
    out.write("res/GameUI/ui.data", layouts.dump());
}

} // namespace

void addTables(Jobs& jobs)
{
    // Only queues the work. The three jobs share no data with one another and write different
    // files, so they may run in any order or side by side.
    jobs.insert(jobs.end(), {writePackage, writeTexts, writeLayouts});
}

} // namespace nuvo::sandbox
