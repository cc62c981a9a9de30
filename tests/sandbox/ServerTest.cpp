// The server by itself, spoken to in messages.
#include "sandbox/server/Connection.h"
#include "sandbox/server/Replies.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace nuvo::sandbox {

namespace {

using enum MessageType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Talks to the sandbox's server in the same process, with no client and no socket. A Caller frames
// its requests, hands them to its Connection and decodes what the server has answered by then; the
// hero and the zones are read directly. Time stands still unless a test advances the clock, and
// timed work is done when step() is called on the realm. Callers of one realm share its world, and
// they must enter the map before the hero has a zone.
constexpr int FIELD = 1201;
/// The server's writer of fields serves for requests too.
using Request = Reply;

/// A client that is only a connection.
class Caller {
public:
    explicit Caller(Realm& realm)
        : connection(realm)
    {
    }

    /// The codes of all replies since the last call. `replies` has the messages.
    std::vector<MessageType> ask(std::initializer_list<MessageOut> requests = {})
    {
        // receive() is true even for a request that the server drops; a broken stream makes it
        // false, as the test of senseless requests shows.
        for (const MessageOut& request : requests)
            EXPECT_TRUE(connection.receive(encodeFrame(request)));
        // The reader lives for one call, so the replies taken must end with a whole frame.
        FrameReader frames;
        frames.feed(connection.takeReplies());
        replies.clear();
        std::vector<MessageType> codes;
        while (auto reply = frames.next())
            codes.push_back(replies.emplace_back(std::move(*reply)).getCode());
        return codes;
    }

    // The order matters: MAP_ROUND_INFO is dropped while the hero has not entered a map.
    void enter() { ask({Request(MAP_ENTER).int32(-1), Request(MAP_ROUND_INFO)}); }
    std::vector<MessageType> stepTo(Point point) { return ask({Request(PLAYER_MOVE_STEP).point(point).int16(0)}); }

    Connection connection;
    Hero& hero = connection.hero;
    std::vector<MessageIn> replies;
};

class ServerTest : public testing::Test {
protected:
    void pass(int seconds)
    {
        // The realm steps once for each second, so that timed work happens along the way and not
        // in one jump.
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1000);
            realm->step();
        }
    }

    ManualClock clock;
    std::unique_ptr<Realm> realm = Realm::open(NUVO_WORLD_DIR, clock, {.startMapId = FIELD});
};

TEST_F(ServerTest, AnnouncesByCellsNearestFirstAndAgainOnReturn)
{
    constexpr Point AMONG_FOXES{940, 940};
    constexpr Point FAR_AWAY{2180, 1060};
    Caller caller(*realm);
    caller.enter();
    // The second visit shows that what was removed from sight is announced anew on return.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(caller.stepTo(FAR_AWAY), Contains(MAP_REMOVE_MONSTER));
        EXPECT_THAT(caller.stepTo(AMONG_FOXES), Contains(MAP_COLLECT_UPDATE));

        const auto added = std::ranges::find(caller.replies, MAP_MONSTER_INFO_UPDATE, &MessageIn::getCode);
        ASSERT_NE(added, caller.replies.end());
        // Each monster has to be read to its end to reach the next: 9 bytes are skipped, two
        // integers give the place and 23 more are skipped, which makes 40 bytes.
        const auto distances = readList(*added, added->readInt(), [&](MessageIn& in) {
            in.readBytes(4 + 4 + 1);
            const Point place{1.0 * in.readInt(), 1.0 * in.readInt()};
            in.readBytes(8 + 8 + 1 + 4 + 2);
            EXPECT_TRUE((Rect{0, 600, 1500, 900}.contains(place)));
            return getPointDistance(place, AMONG_FOXES);
        });
        EXPECT_GT(distances.size(), 3U);
        EXPECT_TRUE(std::ranges::is_sorted(distances));
        EXPECT_THAT(caller.stepTo(AMONG_FOXES), IsEmpty());
    }
}

TEST_F(ServerTest, KeepsOneHerosDropsGatheringAndDungeonFromAnother)
{
    Caller first(*realm);
    Caller second(*realm);
    first.enter();
    second.enter();
    Zone& field = *first.hero.zone;

    const Collectable& herb = field.collectables.front();
    const Request gather = Request(MAP_COLLECT_START).int32(herb.id).int32(herb.row);
    first.ask({gather});
    EXPECT_THAT(second.ask({gather, Request(PLAYER_COLLECT)}), ElementsAre(MAP_COLLECT_STATE, MAP_COLLECT_FAIL));

    const Actor& fox = field.monsters.front();
    first.stepTo(fox.position);
    for (int i = 0; i < 50 && fox.isAlive(); ++i)
        first.ask({Request(PLAYER_ATTACK).number(fox.id).int8(3).int32(4101).widePoint(fox.position)});
    ASSERT_FALSE(field.drops.empty());
    const Request take = Request(PLAYER_GET_DROPITEM).int32(field.drops.front().id);
    EXPECT_THAT(second.ask({take}), Not(Contains(CHAT_MESSAGE)));
    pass(11);
    const std::size_t lying = field.drops.size();
    // After 11 seconds the drop is free to others too. Asking for it twice removes one drop, since
    // the second request finds it gone.
    second.ask({take, take});
    EXPECT_EQ(field.drops.size(), lying - 1);

    const std::size_t openZones = realm->zones.size();
    for (Caller* caller : {&first, &second})
        caller->ask({Request(ENTER_COPY).int32(10001).int8(1)});
    EXPECT_NE(first.hero.zone, second.hero.zone);
    for (Caller* caller : {&first, &second})
        EXPECT_THAT(caller->ask({Request(QUIT_COPY)}), ElementsAre(COPY_UPDATE, MAP_ENTER));
    EXPECT_EQ(first.hero.zone, &field);
    // The same count as before shows that both dungeons were closed when their heroes left.
    EXPECT_EQ(realm->zones.size(), openZones);
}

TEST_F(ServerTest, DropsARequestThatMakesNoSense)
{
    Caller caller(*realm);
    const LogCapture log;
    EXPECT_THAT(caller.ask({Request(MAP_ROUND_INFO)}), IsEmpty());
    caller.enter();

    const Point place = caller.hero.position;
    // These fail in different ways, such as a map entry with 2 bytes where enter() sends 4, or a
    // path that announces 2 points and brings 1.
    const Request requests[] = {
        Request(MessageType{9}),
        Request(MAP_ENTER).int16(2),
        Request(USER_FLY).int32(1001).int32(5),
        Request(PLAYER_MOVE).number(1).int16(-1),
        Request(PLAYER_MOVE).number(1).int16(0),
        Request(PLAYER_MOVE).number(1).int16(2).point({500, 1100}),
        Request(PLAYER_ATTACK).number(-1).int8(0).int32(7101).widePoint(place),
        Request(PET_ATTACK).number(0.5).int8(0).int32(5101).widePoint(place),
    };
    for (const Request& request : requests)
        EXPECT_THAT(caller.ask({request}), IsEmpty()) << concat(request.getCode());
    EXPECT_EQ(caller.hero.position, place);
    // Eight requests here and the MAP_ROUND_INFO before the entry make nine lines.
    EXPECT_EQ(log.count("drops request"), std::ssize(requests) + 1);

    EXPECT_FALSE(caller.connection.receive(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
}

TEST_F(ServerTest, SurvivesAnyRequestsInAnyOrder)
{
    const std::vector<MessageType> codes = {ACCOUNT_LOGIN,    MAP_ENTER,        MAP_ROUND_INFO, MAP_ROUND_INFO,
                                            JUMP_MAP,         USER_FLY,         ENTER_COPY,     QUIT_COPY,
                                            PLAYER_MOVE,      PLAYER_MOVE_STEP, RIDER_UPDOWN,   PLAYER_ATTACK,
                                            PLAYER_RELIVE,    TASK_ACCEPT,      PLAYER_COLLECT, MAP_COLLECT_START,
                                            MAP_MONSTER_MOVE, TASK_SUBMIT,      ESCORT_SUBMIT,  PLAYER_GET_DROPITEM};
    const std::vector<double> values = {-1,   0,    1,    2,    5,    101,   111,        134,        900,
                                        1003, 1010, 1201, 4001, 4104, 10001, 0x7FFFFFFF, -0x7FFFFFFF};
    SeededRandom random(7);
    // upTo(n) gives 1 to n, hence the minus one: with 20 codes the index runs from 0 to 19.
    const auto any = [&](const auto& list) { return list[random.upTo(static_cast<int>(list.size())) - 1]; };

    const LogCapture log;
    std::optional<Caller> callers[3];
    for (int i = 0; i < 20'000; ++i) {
        std::optional<Caller>& caller = callers[random.upTo(3) - 1];
        // A new caller in a used slot destroys the old one, so heroes also vanish in the middle of
        // play.
        if (!caller || random.upTo(300) == 1)
            caller.emplace(*realm);
        Request request(any(codes));
        // A move and an attack get a well-formed beginning, so that the random rest is read as
        // part of a plausible request.
        if (request.getCode() == PLAYER_MOVE)
            request.number(0).int16(2);
        if (request.getCode() == PLAYER_ATTACK)
            request.number(1000 + random.upTo(60)).int8(3).int32(4100 + random.upTo(5));
        for (int fields = random.upTo(4) - 1; fields > 0; --fields)
            request.int32(any(values));
        caller->ask({request});
        // There is no zone until the hero has entered. From then on it must stand where one can
        // walk, whatever was asked.
        if (const Zone* zone = caller->hero.zone) {
            ASSERT_TRUE(zone->terrain.map.isCanWalk(caller->hero.position));
        }
        clock.advance(20);
        realm->step();
    }
}

TEST_F(ServerTest, PlaysTheSameForTheSameSeed)
{
    const auto play = [](std::uint64_t seed) {
        ManualClock time;
        const auto crowded = Realm::open(NUVO_WORLD_DIR, time, {.seed = seed, .crowd = 40});
        Caller caller(*crowded);
        caller.enter();
        EXPECT_GE(caller.hero.known.size(), 50U);
        time.advance(2000);
        crowded->step();
        // The replies to entering were already taken, so the bytes compared are those of the one
        // step.
        return caller.connection.takeReplies();
    };
    EXPECT_EQ(play(1), play(1));
    // Without this a realm that ignored its seed would pass.
    EXPECT_NE(play(1), play(2));
}

TEST_F(ServerTest, RefusesAFolderWithoutTheWorld)
{
    const LogCapture log;
    EXPECT_EQ(Realm::open(NUVO_WORLD_DIR "/res", clock, {}), nullptr);
    EXPECT_EQ(log.count("does not hold"), 1);
}

} // namespace

} // namespace nuvo::sandbox
