/*
 * Keeps the monster list in step with the server. A batch makes or refreshes records, a move
 * steers one monster, and a removal takes one out. A move for a monster that is not in the list
 * makes the client ask about it instead. Ids that are not above 0 are turned away in all three,
 * and new positions mostly become walks rather than jumps.
 */
#include "scene/core/MonsterMessageHandler.h"

#include "base/Log.h"
#include "scene/objects/records/SceneGlobals.h"

namespace nuvo {

struct MonsterMessageHandler::MonsterEntry {
    // As with any braced list, the reads run in the order written, which must stay that of the
    // message and of the fields below.
    static MonsterEntry read(MessageIn& in)
    {
        return {
            .id = in.readInt(),
            .templateId = in.readInt(),
            .warState = in.readByte(),
            .position = readWidePoint(in),
            .totalHp = in.readNumber(),
            .currentHp = in.readNumber(),
            .speed = readSpeed(in),
            .serverState = in.readUInt(),
            .path = readPath(in),
        };
    }

    ObjectId id;
    int templateId;
    int warState;
    Point position;
    double totalHp;
    double currentHp;
    double speed;
    std::uint32_t serverState;
    Path path;
};

namespace {

/// `position` is where the server has the monster now. Without a path the monster walks there.
void walk(SceneMonsterInfo& monster, Point position, const Path& path)
{
    // A monster at (3, 4) with a new position of (5, 4) and no path gets the path (3, 4), (5, 4).
    // If a path came and ends at (5, 4) as well, the monster has finished it on the server, and
    // nothing is set.
    if (path.empty())
        monster.setPath({monster.getPosition(), position});
    else if (path.back() != position)
        monster.setPath(path);
}

/// The server's ids are above 0. The client files a corpse under its id negated, out of the server's reach.
bool isServerId(const MessageIn& in, ObjectId id)
{
    if (id > 0)
        return true;
    logLine("Message ", in.getCode(), " names ", id, ", which is not a monster's id; skipped");
    return false;
}

} // namespace

MonsterMessageHandler::MonsterMessageHandler(SceneModule& sceneModule)
    : SceneMessageHandler(sceneModule)
{
    listen<&MonsterMessageHandler::monstersUpdated>(MessageType::MAP_MONSTER_INFO_UPDATE);
    listen<&MonsterMessageHandler::monsterMoved>(MessageType::MAP_MONSTER_MOVE);
    listen<&MonsterMessageHandler::monsterRemoved>(MessageType::MAP_REMOVE_MONSTER);
}

void MonsterMessageHandler::monstersUpdated(MessageIn& in)
{
    const auto monsters = readList<MonsterEntry>(in, in.readInt());
    if (!in.ok())
        return;

    for (const MonsterEntry& entry : monsters) {
        // A bad id or a missing template costs only its own entry; the rest of the batch still
        // counts.
        if (!isServerId(in, entry.id))
            continue;
        if (const MonsterTemplateInfo* row = tables().monsterTemplateList.getMonster(entry.templateId))
            updateMonster(entry, *row);
        else
            logMissingRow(in, "monster", entry.templateId);
    }
}

void MonsterMessageHandler::updateMonster(const MonsterEntry& entry, const MonsterTemplateInfo& row)
{
    SceneMonsterInfo* const known = _sceneInfo.sceneMonsterList.getMonster(entry.id);
    // A record is reused only while it has hit points. An id that is unknown, or whose monster is
    // at 0, gets a new record, so `known` is never null where `made` is.
    auto made = known && known->getCurrentHp() > 0 ? nullptr : makeOwned<SceneMonsterInfo>(entry.id, row);

    SceneMonsterInfo& monster = made ? *made : *known;
    monster.setTemplate(row);
    monster.warState = entry.warState;
    monster.setTotalHp(entry.totalHp);
    monster.setCurrentHp(entry.currentHp);
    monster.speed = entry.speed;
    monster.setServerState(entry.serverState);
    if (made) {
        // Only a new monster is put straight at its position. A known one is left where it is
        // drawn and walks over.
        monster.setScenePos(entry.position);
        _sceneInfo.sceneMonsterList.addMonster(std::move(made));
    }

    // The list does not take a monster without hit points, nor one too many.
    if (!monster.isDisposed())
        walk(monster, entry.position, entry.path);
}

void MonsterMessageHandler::monsterMoved(MessageIn& in)
{
    const ObjectId id = in.readInt();
    if (!in.ok() || !isServerId(in, id))
        return;
    // The lookup comes before the rest is read, as an unknown monster has no use for it. The query
    // names the id alone.
    SceneMonsterInfo* const monster = _sceneInfo.sceneMonsterList.getMonster(id);
    if (!monster) {
        _module.message->sendMonsterQuery(id);
        return;
    }

    const Point position = readPoint(in);
    const double speed = readSpeed(in);
    const int length = in.readShort();
    // A negative length is a sign and not a count, so the list is read as empty. With -1 the
    // monster is put at the position at once, with 0 it walks there directly, and with 3 it
    // follows the three points.
    const Path path = readList(in, std::max(length, 0), readPoint);
    if (!in.ok())
        return;

    monster->speed = speed;
    if (length >= 0) {
        walk(*monster, position, path);
        return;
    }
    // A walk under way would carry it back on the next tick.
    monster->setScenePos(position);
    if (monster->isWalking)
        monster->setPath({});
}

void MonsterMessageHandler::monsterRemoved(MessageIn& in)
{
    const ObjectId id = in.readInt();
    // Corpses have negative ids, so a removal cannot take one away. Unlike the other two replies,
    // this one drops such an id without a log line.
    if (in.ok() && id > 0)
        _sceneInfo.sceneMonsterList.removeMonster(id);
}

} // namespace nuvo
