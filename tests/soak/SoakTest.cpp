/*
 * Plays the game at random for a long stretch of simulated time and checks that nothing piles up.
 * Monkey draws its deeds from a seeded generator and drives the client frame by frame, sometimes
 * meddling with the server's side of the world. The test plays two halves, clears everything after
 * each and compares what is left. It also checks the log and that the play really reached the
 * important requests.
 */
#include "core/SourceCacheManager.h"
#include "core/TriggerManager.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"
#include "ui/ContainerManager.h"

#include <cstdio>
#include <cstdlib>
#include <gmock/gmock.h>

namespace nuvo {

namespace {

/// NUVO_SOAK_MINUTES and NUVO_SOAK_SEED ask for a longer run, or another one.
int setting(const char* name, int fallback)
{
    const char* const value = std::getenv(name);
    // A variable that is not set and one that is not a number both give the fallback.
    return value ? parseInt(value).value_or(fallback) : fallback;
}

/// Plays as nobody would, on a machine that stutters.
class Monkey {
public:
    Monkey(TestWorld& world, int seed)
        : _world(world)
        , _client(world.client)
        , _random(seed)
    {
        // Every link of every dialogue.
        for (const NpcTemplateInfo& npc : tables().npcTemplateList.getRows()) {
            for (const std::string& piece : split(npc.dialogue, "{}")) {
                // Pieces that parse to no trigger are plain text and are dropped. At least one
                // link must remain, since followLink() picks from the list.
                if (const auto link = TriggerInfo::parseString(piece); link.type != TriggerEventType::none)
                    _links.push_back(link);
            }
        }
    }

    void playFrame()
    {
        // What it does, and about how many frames pass between two times.
        constexpr std::pair<void (Monkey::*)(), int> DEEDS[] = {
            {&Monkey::tap, 60},         {&Monkey::swipe, 600}, {&Monkey::pressKey, 90}, {&Monkey::steer, 200},
            {&Monkey::followLink, 300}, {&Monkey::hunt, 900},  {&Monkey::travel, 2500}, {&Monkey::sicken, 2000},
            {&Monkey::hangUp, 4000},    {&Monkey::answer, 30},
        };
        // Each deed has its own draw, so one frame can bring several, in the order of the table.
        // At 60 frames a second, a tap comes about once a second.
        for (const auto& [deed, frames] : DEEDS) {
            if (_random.upTo(frames) == 1)
                (this->*deed)();
        }

        // One draw from 1 to 200 picks the length of the frame: 1 is a hang of up to a second, 2
        // to 5 let no time pass, 6 to 39 give up to 50 milliseconds, and the other 161 a regular
        // sixtieth of a second.
        const int luck = _random.upTo(200);
        _client.clock.advance(luck == 1   ? _random.between(0, 1000)
                              : luck < 6  ? 0
                              : luck < 40 ? _random.between(0, 50)
                                          : 1000.0 / 60);
        _client.client.frame();
    }

    /// Lets go of the keys, and reconnects if it has to.
    void rest()
    {
        // steer() may have left keys down, which would keep the hero walking after the play.
        for (const Key key : DIRECTIONS)
            _client.key({key, false});
        // Gives a dialogue the time to appear before answer() looks for its button.
        _world.frames(2);
        answer();
    }

private:
    static constexpr std::array DIRECTIONS{Key::left, Key::right, Key::up, Key::down};

    // upTo() counts from 1, hence the - 1 for the index. The choices must not be empty.
    const auto& anyOf(const auto& choices) { return choices[_random.upTo(static_cast<int>(choices.size())) - 1]; }
    Point anywhere() { return {_random.between(0, 960), _random.between(0, 640)}; }

    void tap() { _client.tap(anywhere()); }

    void swipe()
    {
        // The finger comes down at one point and leaves at another, with no movement reported
        // between them.
        _client.touch(TouchPhase::began, anywhere());
        _client.touch(TouchPhase::ended, anywhere());
    }

    void pressKey()
    {
        // The digit is listed twice to be drawn half of the time. The array lives until the call
        // is over, so the reference into it holds.
        _client.press(anyOf(std::array{Key::digit, Key::digit, Key::space, Key::escape}), _random.upTo(6));
    }

    void steer()
    {
        // Each key is pressed with a chance of one in ten and released otherwise, so opposite keys
        // can be down together.
        for (const Key key : DIRECTIONS)
            _client.key({key, _random.upTo(10) == 1});
    }

    void followLink() { globalManager.triggerManager->handler(anyOf(_links)); }

    void hunt()
    {
        const MonsterTemplateInfo& prey = anyOf(tables().monsterTemplateList.getRows());
        // Drawn from the whole table, so the prey need not live on the current map.
        bus().dispatchEvent(GlobalEventType::trigger_walkToMonster, {prey.monsterId});
    }

    void travel()
    {
        // The server moves the hero by itself, which takes a connection and a hero who is in a
        // zone.
        if (_world.wire.connection && _world.hero().zone)
            _world.realm().travel(_world.hero(), anyOf(tables().mapTemplateList.getRows()).mapId);
    }

    /// The next blow kills.
    void sicken()
    {
        if (_world.wire.connection && _world.hero().isAlive())
            _world.hero().hp = 1;
    }

    void hangUp() { _world.dropConnection(); }

    void answer()
    {
        // Random taps would seldom hit these two, and without them the hero would stay dead or
        // offline for long.
        for (const char* button : {"btnOk", "btnRelive"}) {
            if (const Node* node = _client.find(button))
                _client.tap(*node);
        }
    }

    TestWorld& _world;
    TestClient& _client;
    SeededRandom _random;
    std::vector<TriggerInfo> _links;
};

TEST(SoakTest, RandomPlayLeavesNothingBehind)
{
    // The one seed feeds both the world and the monkey, so a run can be repeated from it.
    const int seed = setting("NUVO_SOAK_SEED", 1);
    const double minutes = setting("NUVO_SOAK_MINUTES", 10);

    const LogCapture log;
    TestWorld world({.seed = static_cast<std::uint64_t>(seed)});
    ASSERT_TRUE(world.arrive());
    // What is logged up to here belongs to the start and is left out of the check at the end.
    const std::size_t startUpLines = log.lines.size();
    world.wire.recording = true;

    Monkey monkey(world, seed);
    const auto play = [&](double share) {
        // Measured on the client's clock, not in real time: half of 10 minutes is 300,000
        // milliseconds, however fast the frames are computed.
        for (const double end = world.client.clock.now() + share * minutes * 60'000; world.client.clock.now() < end;)
            monkey.playFrame();
        monkey.rest();
        // Whatever it has done, the game is still playable.
        EXPECT_TRUE(world.arrive());
    };
    const auto takeStock = [&] {
        // The counts are comparable only from the same state, so the connection and all data go
        // first. The next play() therefore begins offline and has to reconnect.
        world.dropConnection();
        bus().dispatchEvent(GlobalEventType::global_clearAllData);
        world.frames(1200); // Shows, tips and effects run out.
        return std::tuple(ticks().getTickCount(), bus().getListenerCount(),
                          world.client.engine().director.getRunningScene()->countNodes(),
                          globalManager.sourceCacheManager->getTotalQuoteCount());
    };

    // The first half makes whatever is made once and kept.
    play(0.5);
    const auto stock = takeStock();
    play(0.5);
    // One tick, listener, node or quote more than after the first half is enough to fail.
    EXPECT_EQ(takeStock(), stock);

    // Lost connections are the monkey's and takeStock()'s own doing; every other line counts as an
    // error.
    EXPECT_THAT(std::vector(log.lines.begin() + startUpLines, log.lines.end()),
                testing::Each("The connection to the server was lost"));
    using enum MessageType;
    // A monkey that got stuck early would leave nothing behind either, so each of these requests
    // must have been made at least once.
    for (const MessageType code :
         {ACCOUNT_LOGIN, MAP_ROUND_INFO, PLAYER_MOVE, PLAYER_ATTACK, PET_ATTACK, PLAYER_GET_DROPITEM, TASK_ACCEPT}) {
        const std::size_t count = world.wire.requestsOf(code).size();
        std::printf("request %d: %zu times\n", static_cast<int>(code), count);
        EXPECT_GT(count, 0u);
    }
}

} // namespace

} // namespace nuvo
