/*
 * Builds the server's messages field by field. The members of Reply append one part of a record
 * and return the same object, and the free functions join such parts into whole messages, which
 * their callers send. The order and width of the calls are the layout that the client reads, so
 * neither can change on one side alone. Lists are preceded by their count, and optional parts by a
 * flag.
 */
#include "sandbox/server/Replies.h"

#include "base/Text.h"
#include "data/records/RoleStateInfo.h"

namespace nuvo::sandbox {

using enum MessageType;

namespace {

constexpr int SERVER_ID = 1;
constexpr int PLAYER_CAMP = 1;
constexpr int MONSTER_CAMP = 2;

/// Hours and minutes, in universal time.
std::string timeText(double now)
{
    // At 90,300,000 ms 1505 minutes have passed, which leaves 65 after a full day and is written
    // as 1:05. The minutes are written digit by digit to keep their leading zero; the hour has
    // none.
    const int minutes = truncateToInt(std::fmod(now / 60'000, 24 * 60));
    return concat(minutes / 60, ':', minutes % 60 / 10, minutes % 10);
}

} // namespace

Reply& Reply::path(const Path& points)
{
    int16(points.size());
    for (const Point each : points)
        point(each);
    return *this;
}

Reply& Reply::state(const Actor& actor)
{
    // Death hides everything else: an actor that fell in the middle of a fight or a chant is
    // reported as dead alone.
    if (!actor.isAlive())
        return int32(ServerState::DEAD);
    const bool chanting = actor.mind && actor.mind->chant != 0;
    // An end time of 0 means that there is no fight. Chanting is a bit on top of either state, so
    // an actor can be shown fighting and chanting at once.
    return int32((actor.fightEndsAt > 0 ? ServerState::FIGHTING : ServerState::COMMON)
                 | (chanting ? ServerState::CHANTING : 0));
}

Reply& Reply::buffs(const Actor& actor)
{
    // Only the ids are sent. When a buff ends stays with the server, which has to send the list
    // again after a change.
    int8(actor.buffs.size());
    for (const auto& [id, endsAt] : actor.buffs)
        int32(id);
    return *this;
}

Reply& Reply::look(const Person& person)
{
    constexpr int MONSTER_TABLE = 0;
    int8(person.look.size());
    for (const auto& [slot, value] : person.look)
        int8(slot).int32(value);
    return flag(person.riding).int32(person.shape).int8(MONSTER_TABLE);
}

Reply& Reply::figure(const Person& person)
{
    // Not stored anywhere but worked out from the level: level 10 gives 10 * 10 * 7 = 700.
    const int combatPower = person.level * person.level * 7;
    text(person.nick).int16(person.level).int8(person.career).int16(SERVER_ID).int16(SERVER_ID);
    int8(person.vip).int32(combatPower).number(person.guildId).text(person.guildName).int8(person.guildJob);
    return int8(static_cast<int>(person.pkMode)).int8(person.rank).look(person);
}

Reply& Reply::marriage(const Person& person)
{
    // Spouses are only names here, so all have the same id.
    return person.spouse.empty() ? flag(false) : flag(true).number(1).text(person.spouse);
}

Reply& Reply::oath(const Person& person)
{
    return person.oathPlace == 0 ? flag(false) : flag(true).int8(person.oathPlace).text(person.oathName);
}

Reply& Reply::skills(const std::vector<int>& ids)
{
    int8(ids.size());
    for (const int id : ids)
        int32(id).int8(1);
    return *this;
}

Reply playersAdded(const std::vector<const Player*>& players)
{
    Reply reply(MAP_USER_ADD);
    reply.int16(players.size());
    // The route goes out without the point where the player stands, as the position is already in
    // the record.
    for (const Player* player : players) {
        const Person& person = player->person;
        reply.number(player->id).int32(PLAYER_CAMP).int32(player->totalHp).int32(player->hp).figure(person);
        reply.int8(player->speed).point(player->position).int16(person.title).marriage(person).oath(person).int16(0);
        reply.state(*player).buffs(*player).int16(0).path(player->route).int16(person.pet).int32(person.partner);
    }
    return reply;
}

Reply monstersAdded(const std::vector<const Actor*>& monsters)
{
    Reply reply(MAP_MONSTER_INFO_UPDATE);
    // The widths differ from those of a player: the count, the ids and the coordinates take 32
    // bits here, while the HP are written as numbers. The two records can't share one writer.
    reply.int32(monsters.size());
    for (const Actor* monster : monsters) {
        reply.int32(monster->id).int32(monster->row).int8(MONSTER_CAMP).widePoint(monster->position);
        reply.number(monster->totalHp).number(monster->hp).int8(monster->speed).state(*monster).path(monster->route);
    }
    return reply;
}

Reply dropAdded(const Drop& drop)
{
    constexpr int NORMAL = 0;
    Reply reply(TARGET_DROPITEM_ADD);
    reply.int32(1).int32(drop.id).int8(NORMAL).int32(drop.goods).number(drop.owner).widePoint(drop.position);
    return reply.int8(drop.reserved ? 1 : 2);
}

Reply dropRemoved(const Drop& drop)
{
    return Reply(TARGET_DROPITEM_REMOVE).int32(1).int32(drop.id);
}

Reply collectableChanged(const Collectable& collectable)
{
    constexpr int NO_CAMP = 0;
    Reply reply(MAP_COLLECT_UPDATE);
    reply.int16(1).int32(collectable.id);
    // A collectable with a time of return is gone for now. Its record ends after the 0, without
    // row or position.
    if (collectable.returnsAt > 0)
        return reply.int8(0);
    return reply.int8(1).int32(NO_CAMP).int32(collectable.row).point(collectable.position);
}

Reply moved(const Actor& actor)
{
    if (!actor.isPlayer())
        return Reply(MAP_MONSTER_MOVE).int32(actor.id).point(actor.position).int8(actor.speed).path(actor.route);
    // A player's message has no field for the position, so it becomes the first point of the path.
    // With one waypoint ahead a player sends two points and a monster its position and one. A
    // player who stops still sends one point. The route is copied to leave the actor's own as it
    // is.
    Path points = actor.route;
    points.insert(points.begin(), actor.position);
    return Reply(PLAYER_MOVE).number(actor.id).path(points);
}

Reply stateChanged(const Actor& actor)
{
    return Reply(TARGET_STATE_UPDATE).kind(actor.kind).number(actor.id).state(actor);
}

Reply hpChanged(const Actor& actor)
{
    return Reply(TARGET_UPDATE_BLOOD).kind(actor.kind).number(actor.id).flag(false).number(actor.hp);
}

Reply buffsChanged(const Actor& actor)
{
    // This is the full list and not the difference, so one message serves for buffs that come and
    // buffs that go.
    return Reply(TARGET_BUFF_UPDATE).kind(actor.kind).number(actor.id).buffs(actor);
}

Reply dungeonsChanged(const Hero& hero, const Rules& rules)
{
    // A hero has no zone before its first travel(); it is then treated like one in the open world,
    // and -1 is sent.
    const CopyTemplateInfo* current = hero.zone ? hero.zone->terrain.dungeon : nullptr;
    const auto& dungeons = rules.tables.copyTemplateList.getRows();
    Reply reply(COPY_UPDATE);
    reply.int32(current ? current->copyId : -1).int8(dungeons.size());
    // The hero has one count for all dungeons, cut to each one's limit: after 3 entries a dungeon
    // with a limit of 2 shows 2 and one with a limit of 5 shows 3.
    for (const CopyTemplateInfo& dungeon : dungeons)
        reply.int32(dungeon.copyId).int8(std::min(hero.dungeonEntries, dungeon.dayCount));
    return reply;
}

Reply announcement(const Notice& notice, const Player& about)
{
    return Reply(SYSTEM_NOTICE).int8(notice.deed).int32(notice.goods).text(fillText(notice.text, playerLink(about)));
}

Reply chat(ChannelType channel, const Player* sender, std::string_view text, double now)
{
    Reply reply(CHAT_MESSAGE);
    // The flag tells the reader whether the sender's fields come next or the time does.
    reply.int16(static_cast<int>(channel)).flag(sender != nullptr);
    if (sender) {
        const Person& person = sender->person;
        reply.number(sender->id).text(person.nick).int16(SERVER_ID).int8(person.vip).int8(person.career);
        reply.int8(person.staffKind).int8(person.guildJob);
    }
    return reply.text(channel == ChannelType::PRIVATE ? timeText(now) : "").text(text);
}

Reply systemLine(std::string_view text)
{
    // The time can be 0, because chat() reads it only for private lines.
    return chat(ChannelType::SYSTEM, nullptr, text, 0);
}

std::string playerLink(const Player& player)
{
    const Person& person = player.person;
    // Nick Ann with id 1005, vip 0 and career 1 gives {7$20011$0$Ann$1005$1$0$1}. The client finds
    // the parts by their place between the dollar signs, so their order is fixed.
    return concat("{7$20011$0$", person.nick, '$', player.id, '$', SERVER_ID, '$', person.vip, '$', person.career, '}');
}

} // namespace nuvo::sandbox
