/*
 * Fills all the configuration tables from one binary package. The package is a count of tables,
 * each with a type code, a byte length and its rows; `readPackage` cuts out each table's bytes and
 * `readTable` lets the matching list read them row by row. The first error travels back up as text
 * to `load`, which then empties every table. Links between tables are made only after all of them
 * are read.
 */
#include "data/templates/AllTemplates.h"

#include "base/Log.h"

namespace nuvo {

namespace {

// Ties a type code to the list that reads it and to the name used in error messages.
struct Table {
    TableType type;
    std::string_view name;
    BaseTemplateList& list;
};

using Error = std::optional<std::string>;

/// `in` holds what there is of the table, which is less than all of it in a package that was cut short.
Error readTable(const Table& table, ByteArray in, const TemplateContext& context)
{
    const int count = in.readInt();
    if (count < 0)
        in.fail("a negative number of rows");
    if (!in.ok())
        return concat("table ", table.name, ", before row 1: ", in.error());

    // A count that is too large stops at the first row without bytes.
    for (int row = 0; row < count; ++row) {
        table.list.readRow(in, context);
        if (!in.ok())
            return concat("table ", table.name, ", row ", row + 1, ": ", in.error());
    }
    // Left-over bytes mean that the row reader and the package disagree on the layout, even though
    // every row seemed to read well.
    if (in.bytesLeft() > 0)
        return concat("table ", table.name, ", after row ", count, ": ", in.bytesLeft(), " bytes are left over");
    return std::nullopt;
}

Error readPackage(ByteArray& package, std::span<const Table> tables, const TemplateContext& context)
{
    const int count = package.readInt();
    if (count < 0)
        package.fail("a negative number of tables");
    if (!package.ok())
        return concat("before the first table: ", package.error());

    for (int index = 0; index < count; ++index) {
        const auto type = static_cast<TableType>(package.readInt());
        const int length = package.readInt();
        if (length < 0)
            package.fail("a negative length");
        if (!package.ok())
            return concat("the head of table ", index + 1, " of ", count, ": ", package.error());

        // Takes what there is when the package is cut short: a length of 500 with 300 bytes left
        // reads 300. `readTable` can then name the row where the data ends.
        const auto bytes = package.readBytes(std::min<std::int64_t>(length, package.bytesLeft()));
        const auto table = std::ranges::find(tables, type, &Table::type);
        // A type without a list is passed over, as its bytes are already consumed and the next
        // head follows.
        if (table != tables.end()) {
            if (Error error = readTable(*table, ByteArray({bytes.begin(), bytes.end()}), context))
                return error;
        }
        // Reached with a short table only if its type is unknown or its rows happened to fit in
        // the bytes that were there.
        if (std::ssize(bytes) < length)
            return concat("table ", table != tables.end() ? table->name : concat("of type ", type), ": cut short");
    }
    return std::nullopt;
}

} // namespace

AllTemplates::AllTemplates(Random& random, std::function<bool()> isExtImageLoaded)
    : _context{random, std::move(isExtImageLoaded)}
{
}

std::optional<std::string> AllTemplates::load(ByteArray& package)
{
    // Reading again would disturb rows that others already point to.
    if (_loaded)
        return std::nullopt;

    // The order here does not matter, since tables are found by type. One that the package lacks
    // is not reported.
    const Table tables[] = {
        {TableType::map, "map", mapTemplateList},
        {TableType::copy, "dungeon", copyTemplateList},
        {TableType::monster, "monster", monsterTemplateList},
        {TableType::npc, "NPC", npcTemplateList},
        {TableType::pet, "pet", petTemplateList},
        {TableType::partner, "partner", partnerTemplateList},
        {TableType::collect, "collectable", collectTemplateList},
        {TableType::gate, "gate", gateTemplateList},
        {TableType::effect, "effect", effectTemplateList},
        {TableType::goods, "goods", goodsTemplateList},
        {TableType::skill, "skill", skillTemplateList},
        {TableType::xiaofei, "growth", xiaofeiTemplateList},
        {TableType::title, "title", titleTemplateList},
        {TableType::buff, "buff", buffTemplateList},
        {TableType::buffState, "buff state", buffStateTemplateList},
        {TableType::task, "task", taskTemplateList},
    };
    if (const Error error = readPackage(package, tables, _context)) {
        // Tables before the broken one are already filled, so all are cleared. `_loaded` stays
        // false, and a later call may try another package.
        for (const Table& table : tables)
            table.list.clear();
        const std::string message = concat("The configuration package ", PACKAGE_PATH, " is corrupt: ", *error);
        logLine(message);
        return message;
    }

    // Has to wait for the whole package, because tables may come in any order: the gates could be
    // read before the maps whose names they need.
    monsterTemplateList.linkDefaultFigures();
    npcTemplateList.linkDefaultFigures();
    petTemplateList.linkDefaultFigures();
    partnerTemplateList.linkDefaultFigures();
    gateTemplateList.linkMapNames(mapTemplateList);
    _loaded = true;
    return std::nullopt;
}

} // namespace nuvo
