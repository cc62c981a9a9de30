/*
 * Writes a server's messages from a fuzzer's choices and hands them to the client's transport. The
 * constants build layouts from small fields up to whole entries, and a weighted table ties them to
 * message codes. Messages have two ways out: unasked ones are drawn from the table and may be
 * damaged, while answers follow from the requests that have come in and go out undamaged, though
 * with an odd number here and there. Both draw on one input, so the order of calls and of fields
 * decides what a kept input means.
 */
#include "fuzz/HostileServer.h"

#include "data/records/GlobalData.h"
#include "data/records/SelfPlayerInfo.h"
#include "fuzz/TinyWorld.h"

namespace nuvo {

namespace {

using namespace fields;
using enum MessageType;

constexpr double HERO = 1;
// The client makes these up, and no honest server names them.
constexpr double CORPSE = -1;
constexpr double ARENA_FIGHTER = -111;

constexpr double PLAYER = 1;
constexpr double MONSTER = 3;
constexpr double PET = 4;
constexpr double PARTNER = 9;

// Players and monsters share their ids, so that any kind and any id are likely to name somebody.
const Values USERS{HERO, HERO, HERO, HERO, 2, 2, 2, 3, 3, 4, 99, ARENA_FIGHTER};
// Nine of twelve are the hero, so a sign-in mostly gives the id that the other lists favour, and
// many replies then concern the player's own figure.
const Values OWN_IDS{HERO, HERO, HERO, HERO, HERO, HERO, HERO, HERO, HERO, 2, 99, ARENA_FIGHTER};
const Values OBJECTS = range(1, 5);
const Values ROLES{HERO, HERO, HERO, HERO, 2, 2, 2, 3, 3, 4, 5, 99, CORPSE, ARENA_FIGHTER};
const Values KINDS{PLAYER, PLAYER, MONSTER, MONSTER, MONSTER, PET, PARTNER};
const Values ROWS = range(1, TinyWorld::LAST_ROW);
const Values ROWS_OR_NONE = range(0, TinyWorld::LAST_ROW);
const Values SKILLS{1, 2, 3, 4, 5, 6, 7, 8, 3901, 3902, 3940, 3961};
const Values FEW = range(0, 2);
const Values HP{1000, 900, 500, 300, 100, 1, 0};
const Values XS = range(500, 1100, 20);
const Values YS = range(400, 800, 20);

// These constants are built from top to bottom, and the builders copy what they are given, so a
// field has to stand below the values and fields that it uses.
const Field FLAG = number(BYTE, {0, 1});
const Field USER = number(NUMBER, USERS);
const Field OBJECT = number(INT, OBJECTS);
const Field ROLE = all({number(BYTE, KINDS), number(NUMBER, ROLES)});
const Field ROW = number(INT, ROWS);
const Field LEVEL = number(SHORT, {30, 60, 1});
// The first number is 1000, the top of HP, so the second stays within it unless one of them turns
// out odd.
const Field HP_PAIR = all({number(INT, {1000}), number(INT, HP)});
const Field TIME = number(NUMBER, {1e12, 1e12 + 5000, 1e12 + 1e7});
const Field POINT = all({number(SHORT, XS), number(SHORT, YS)});
const Field WIDE_POINT = all({number(INT, XS), number(INT, YS)});
const Field PATH = list(SHORT, 3, {POINT});
const Field SPEED = number(BYTE, {100, 60, 200});
// All but 10 are single bits, and 10 is 8 and 2 at once. The repeats give 1 five places of twelve,
// and 2 three.
const Field STATE = number(INT, {1, 1, 1, 1, 1, 2, 2, 2, 4, 8, 16, 10});
const Field BUFFS = list(BYTE, 1, {ROW});
const Field LOOK = all({list(BYTE, 5, {number(BYTE, {1, 2, 3, 3, 4, 5, 6, 8, 11, 12, 14}), number(INT, {1, 2})}), FLAG,
                        number(INT, {0, 0, 0, 0, 0, 0, 1, 2, 3}), FLAG});
// Shared by the sign-in, the arena's ranks, users that appear and figure updates, so a new order
// here changes all of these messages.
const Field FIGURE =
    all({text(), LEVEL, number(BYTE, {1, 2}), number(SHORT, FEW), number(SHORT, FEW), number(BYTE, ROWS_OR_NONE), ROW,
         number(NUMBER, FEW), text(), number(BYTE, FEW), number(BYTE, range(0, 4)), number(BYTE, FEW), LOOK});
const Field TITLE = number(SHORT, ROWS_OR_NONE);
const Field MARRIAGE = unlessZero({0, 0, 1}, {USER, text()});
const Field OATH = unlessZero({0, 0, 1}, {number(BYTE, {1, 2, 3}), text()});
const Field SKILL = all({number(INT, SKILLS), number(BYTE, {1, 2})});
/// It begins with the plain attack.
const Field SKILL_LIST = [](FuzzInput& input, ByteWriter& out) {
    // Gives 0 to 5 skills, and one for a spent input. `list` cannot serve here, as the first entry
    // differs from the rest: it is fixed and costs no byte for its id.
    const int count = (input.byte() + 1) % 6;
    out.writeByte(count);
    for (int i = 0; i < count; ++i) {
        out.writeInt(i == 0 ? 1 : input.pick(SKILLS));
        out.writeByte(input.oneIn(32) ? pickOddNumber(input) : 1);
    }
};
/// What follows the target's id and kind.
const Field HIT = all({list(SHORT, 2, {number(NUMBER, HP), number(SHORT, {1, 1, 2, 3, 4, 6, 8})}),
                       unlessZero({0, 0, 0, 0, 1, 2, 4, 5, 6}, {POINT}), STATE});
/// What follows the user's id.
const Field USER_ENTRY = all({number(INT, FEW), HP_PAIR, FIGURE, SPEED, POINT, TITLE, MARRIAGE, OATH, TITLE, STATE,
                              BUFFS, number(SHORT, FEW), PATH, number(SHORT, ROWS_OR_NONE), number(INT, ROWS_OR_NONE)});

Field copyUpdate(const Values& dungeons)
{
    return all({number(INT, dungeons), list(BYTE, 1, {number(INT, TinyWorld::DUNGEONS), number(BYTE, range(0, 3))})});
}

// A code may stand in the table twice with different layouts, as COPY_UPDATE does. Both can be
// sent unasked, but an answer by code alone uses the first.
struct Reply {
    MessageType code;
    /// How often it is sent unasked, against the others.
    int weight;
    Field layout;
};

const Reply REPLIES[] = {
    {ACCOUNT_LOGIN, 1,
     all({TIME, number(NUMBER, OWN_IDS), FIGURE, HP_PAIR, number(BYTE, FEW), SKILL_LIST, SKILL_LIST, SKILL_LIST})},
    {ACCOUNT_HEARTBEAT, 1, TIME},
    {PLAYER_PROPERTY_UPDATE, 2, HP_PAIR},
    {BAG_UPDATE, 1, list(BYTE, 3, {number(BYTE, {0, 52, 53}), number(SHORT, {9, 9, 0})})},
    {TASK_UPDATE, 2, list(SHORT, 3, {ROW, FLAG, number(BYTE, FEW), number(SHORT, FEW)})},
    {ESCORT_UPDATE, 2, all({FLAG, TIME})},
    {COPY_UPDATE, 2, copyUpdate(TinyWorld::DUNGEONS)},
    {COPY_UPDATE, 1, copyUpdate({-1})},
    {ARENA_RANK, 1, list(BYTE, 2, {number(INT, {1, 2}), USER, FIGURE})},
    {ARENA_FIGHT, 2, all({FLAG, number(BYTE, FEW), number(INT, {1, 2}), ROW, ROW})},
    {SYSTEM_NOTICE, 2, all({number(BYTE, range(0, 5)), number(INT, {1, 160600, 160601}), text()})},
    {CHAT_MESSAGE, 2,
     all({number(SHORT, {1, 3, 4, 99, 100, 901, 904}),
          unlessZero({0, 1}, {USER, text(), number(SHORT, FEW), number(BYTE, ROWS), FLAG, number(BYTE, FEW),
                              number(BYTE, FEW)}),
          text(), text()})},
    {MAP_ENTER, 1, all({number(INT, TinyWorld::MAPS), WIDE_POINT})},
    {PLAYER_MOVE, 3, all({USER, PATH})},
    {PLAYER_JUMP, 3, all({number(NUMBER, ROLES), number(BYTE, KINDS), number(BYTE, range(1, 6)), POINT})},
    {MAP_USER_ADD, 3, list(SHORT, 2, {USER, USER_ENTRY})},
    {MAP_USER_REMOVE, 2, list(SHORT, 2, {USER})},
    {PLAYER_STYLE_UPDATE, 3, all({USER, LOOK, SPEED})},
    {RIDER_UPDOWN, 2, all({USER, FLAG, SPEED})},
    {MAP_PET_UPDATE, 2, all({USER, number(SHORT, ROWS_OR_NONE)})},
    {PARTNER_UPDATE, 2, all({USER, number(INT, ROWS_OR_NONE)})},
    {PLAYER_LEVEL_UP, 1, all({USER, LEVEL, HP_PAIR})},
    {PLAYER_CAMP_UPDATE, 1, all({number(NUMBER, ROLES), number(BYTE, KINDS), number(INT, FEW)})},
    {PLAYER_MARRY_UPDATE, 1, all({USER, MARRIAGE})},
    {PLAYER_JIEYI_UPDATE, 1, all({USER, OATH})},
    {PLAYER_FIGURE_UPDATE, 1, all({USER, FIGURE, TITLE})},
    {MAP_MONSTER_INFO_UPDATE, 5,
     list(INT, 4,
          {OBJECT, ROW, number(BYTE, {3, 3, 1}), WIDE_POINT, number(NUMBER, {1000}), number(NUMBER, HP), SPEED, STATE,
           PATH})},
    {MAP_MONSTER_MOVE, 3, all({OBJECT, POINT, SPEED, PATH})},
    {MAP_MONSTER_MOVE, 1, all({OBJECT, POINT, SPEED, number(SHORT, {-1})})},
    {MAP_REMOVE_MONSTER, 2, OBJECT},
    {MAP_COLLECT_UPDATE, 3, list(SHORT, 3, {OBJECT, unlessZero({1, 1, 2, 0}, {number(INT, FEW), ROW, POINT})})},
    {MAP_COLLECT_STATE, 1, list(SHORT, 2, {USER, number(INT, FEW)})},
    {MAP_COLLECT_FAIL, 1, all({OBJECT, number(BYTE, {1, 2, 3})})},
    {TARGET_DROPITEM_ADD, 3, list(INT, 3, {OBJECT, number(BYTE, FEW), ROW, USER, WIDE_POINT, number(BYTE, {1, 2})})},
    {TARGET_DROPITEM_REMOVE, 1, list(INT, 2, {OBJECT})},
    {TARGET_DROPITEM_UPDATE, 1, all({OBJECT, number(BYTE, {1, 2})})},
    {TARGET_ATTACK, 10,
     all({ROLE, SKILL, WIDE_POINT, STATE, list(INT, 3, {number(NUMBER, ROLES), number(BYTE, KINDS), HIT})})},
    {TARGET_ATTACKED_WAITING, 1, all({ROLE, STATE, SKILL, number(INT, {0, 100, 2000})})},
    {TARGET_UPDATE_BLOOD, 3, all({ROLE, FLAG, number(NUMBER, HP)})},
    {TARGET_BUFF_UPDATE, 4, all({ROLE, list(BYTE, 2, {ROW})})},
    {TARGET_STATE_UPDATE, 4, all({ROLE, STATE})},
};

const Reply& pickReply(FuzzInput& input)
{
    // Built on the first call, with one pointer for each unit of weight. The weights add up to 88,
    // so a single byte makes the choice, and TARGET_ATTACK with its 10 comes up in more than one
    // case of ten. Above 256, a choice would cost two bytes.
    static const auto choices = [] {
        std::vector<const Reply*> replies;
        for (const Reply& reply : REPLIES)
            replies.insert(replies.end(), reply.weight, &reply);
        return replies;
    }();
    return *input.pick(choices);
}

Field echo(Width width, double value)
{
    // Even a list of one goes through pickNumber, so an echo costs a byte and is now and then an
    // odd number instead.
    return number(width, {value});
}

/// The id that the last sign-in has given.
Field ownId()
{
    // Read from the running client when the answer is put together, so it cannot become one of the
    // constants above.
    return echo(NUMBER, static_cast<double>(globalData.selfPlayerInfo->userId));
}

} // namespace

HostileServer::HostileServer(FuzzInput& input, MemoryTransport& transport)
    : _input(input)
    , _transport(transport)
{
}

void HostileServer::sendAnything()
{
    const Reply& reply = pickReply(_input);
    // The fields are written apart from the frame so that damage can come in between: the frame is
    // then encoded around the damaged bytes and is itself intact. The rarer damage further down
    // strikes the frame as well.
    MessageOut sound(reply.code);
    reply.layout(_input, sound);
    Bytes fields = sound.bytes();
    if (_input.oneIn(16))
        _input.damage(fields);

    MessageOut out(reply.code);
    out.writeBytes(fields);
    Bytes frame = encodeFrame(out);
    if (_input.oneIn(256))
        _input.damage(frame);
    _transport.pushBytes(frame);
}

void HostileServer::answerRequests()
{
    for (MessageIn& request : _transport.takeRequests())
        answer(request);
}

void HostileServer::answer(MessageIn& request)
{
    switch (request.getCode()) {
    case ACCOUNT_LOGIN:
    case ARENA_RANK:
    case MAP_ENTER: send(request.getCode()); break;
    case MAP_SCENE_DATA:
        send(BAG_UPDATE);
        send(ARENA_RANK);
        break;
    case JUMP_MAP:
    case USER_FLY: enterMap({static_cast<double>(request.readInt())}); break;
    case ENTER_COPY:
    case QUIT_COPY:
        // Leaving sends -1 and reads nothing from the request, while entering echoes the dungeon
        // asked for. The map that follows is picked from all of the tiny world's.
        send(COPY_UPDATE, copyUpdate({request.getCode() == QUIT_COPY ? -1.0 : request.readInt()}));
        enterMap(TinyWorld::MAPS);
        break;
    case MAP_ROUND_INFO:
        // The hero comes first, under its own id, and then the others around it. The echoed 1 is
        // the count of a list and has to match the single entry after it.
        send(MAP_USER_ADD, all({echo(SHORT, 1), ownId(), USER_ENTRY}));
        send(MAP_USER_ADD);
        send(MAP_MONSTER_INFO_UPDATE);
        send(MAP_COLLECT_UPDATE);
        break;
    case PLAYER_ATTACK:
    case DATISKILL: answerAttack(request, PLAYER); break;
    case PET_ATTACK: answerAttack(request, PET); break;
    case PARTNER_ATTACK: answerAttack(request, PARTNER); break;
    case PLAYER_RELIVE:
        send(PLAYER_PROPERTY_UPDATE);
        send(TARGET_STATE_UPDATE, all({echo(BYTE, PLAYER), ownId(), echo(INT, 1)}));
        break;
    case PLAYER_GET_DROPITEM: send(TARGET_DROPITEM_REMOVE, all({echo(INT, 1), echo(INT, request.readInt())})); break;
    default: break;
    }
}

void HostileServer::answerAttack(MessageIn& request, double attackerKind)
{
    // Each read moves on through the request, so these have to keep the order of its fields.
    const double targetId = request.readNumber();
    const int targetKind = request.readByte();
    const int skillId = request.readInt();
    // Keeps to the table's layout for TARGET_ATTACK: attacker, skill, a place of -1 and -1, state,
    // targets. The list holds 0, 1 or 2 entries for the target asked for, so an attack may miss,
    // hit once or hit twice.
    send(TARGET_ATTACK,
         all({echo(BYTE, attackerKind), ownId(), echo(INT, skillId), echo(BYTE, 1), echo(INT, -1), echo(INT, -1), STATE,
              list(INT, 2, {echo(NUMBER, targetId), echo(BYTE, targetKind), HIT})}));
}

void HostileServer::send(MessageType code, const Field& layout)
{
    MessageOut out(code);
    layout(_input, out);
    _transport.push(out);
}

void HostileServer::send(MessageType code)
{
    // The first entry with this code decides. The result is used without a check, so the code has
    // to stand in the table.
    send(code, std::ranges::find(REPLIES, code, &Reply::code)->layout);
}

void HostileServer::enterMap(const Values& maps)
{
    send(MAP_ENTER, all({number(INT, maps), WIDE_POINT}));
}

} // namespace nuvo
