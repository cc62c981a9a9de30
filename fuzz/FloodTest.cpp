// What a fuzzer's short inputs cannot show: sound replies in numbers that no honest server sends.
#include "core/LMessageManager.h"
#include "fuzz/TinyWorld.h"
#include "scene/objects/records/SceneGlobals.h"
#include "support/TestClient.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

// The sanitizers' own count. GCC has no header for it, and a build without them has no such function.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace nuvo {
namespace {

using enum MessageType;

constexpr int HERO = 1;

struct Reply {
    MessageType code;
    Wire fields;
};

// `make` is a plain function pointer, so its lambdas cannot capture, and what sets one reply apart
// from the next has to come from `n`. With a count of 3000, `n` runs from 2 to 3001, clear of the
// hero's id 1.
struct Flood {
    const char* name;
    int count;
    /// The replies with this number, from 2.
    std::vector<Reply> (*make)(int n);
};

Reply addUser(const wire::User& user)
{
    return {MAP_USER_ADD, Wire().i16(1).add(user.write())};
}

Reply addMonster(int id)
{
    return {MAP_MONSTER_INFO_UPDATE, Wire().i32(1).add(wire::Monster{.id = id, .row = 8}.write())};
}

/// The hero hurts itself with a skill that has an effect on its target.
Reply hitHero(std::size_t changes)
{
    // The hero is both the attacker and the sole target, and one hit carries the value 50
    // `changes` times.
    const wire::Hit hit{.id = HERO, .kind = SceneObjType::player, .hps = std::vector(changes, 50.0)};
    return {TARGET_ATTACK, Wire().i8(1).number(HERO).i32(1).i8(1).widePoint({-1, -1}).i32(2).i32(1).add(hit.write())};
}

using Replies = std::vector<Reply>;

const Flood FLOODS[] = {
    {"players", 20000, [](int n) { return Replies{addUser({.id = n})}; }},
    {"orphanedPets", 20000,
     [](int n) {
         return Replies{addUser({.id = -n, .pet = 1, .partner = 1}), {MAP_USER_REMOVE, Wire().i16(1).number(-n)}};
     }},
    {"monsters", 40000, [](int n) { return Replies{addMonster(n)}; }},
    {"corpses", 40000,
     [](int n) {
         // Kind 3 with id `n` is the monster just added. Its blood goes to 0, and no reply removes
         // it.
         return Replies{addMonster(n), {TARGET_UPDATE_BLOOD, Wire().i8(3).number(n).i8(0).number(0)}};
     }},
    {"drops", 20000,
     [](int n) {
         return Replies{{TARGET_DROPITEM_ADD, Wire().i32(1).i32(n).i8(0).i32(5).number(0).widePoint({600, 500}).i8(1)}};
     }},
    {"collectables", 60000,
     [](int n) {
         return Replies{{MAP_COLLECT_UPDATE, Wire().i16(1).i32(n).i8(1).i32(0).i32(1).point({600, 500})}};
     }},
    {"dungeonCounts", 3000,
     [](int n) {
         // Steps of 255 keep the ids apart: an `n` of 2 sends 510 to 764, and 3 goes on from 765.
         Wire update = Wire().i32(-1).i8(255);
         for (int i = 0; i < 255; ++i)
             update.i32(n * 255 + i).i8(1);
         return Replies{{COPY_UPDATE, update}};
     }},
    {"hits", 30000, [](int) { return Replies{hitHero(1)}; }},
    {"longHits", 80, [](int) { return Replies{hitHero(32767)}; }},
    {"chat", 60,
     [](int) {
         return Replies{{CHAT_MESSAGE, Wire().i16(1).i8(0).text("").text(std::string(2000, '\n'))}};
     }},
    {"celebrations", 2000,
     [](int) {
         return Replies{{SYSTEM_NOTICE, Wire().i8(1).i32(0).text("!")}};
     }},
};

void PrintTo(const Flood& flood, std::ostream* out)
{
    *out << flood.name;
}

class FloodTest : public testing::TestWithParam<Flood> {
protected:
    void push(const Reply& reply)
    {
        MessageOut out(reply.code);
        out.writeBytes(reply.fields.bytes);
        game.server.push(out);
    }

    void enterWorld()
    {
        ASSERT_TRUE(game.start());
        // The sign-in ends with three counted lists, and a count of 0 leaves each of them empty.
        const Wire noSkills = Wire().i8(0).i8(0).i8(0);
        push({ACCOUNT_LOGIN,
              Wire().number(1).number(HERO).add(wire::Figure().write()).i32(99).i32(99).i8(0).add(noSkills)});
        push({MAP_ENTER, Wire().i32(1).widePoint({})});
        game.frames(5);
        push(addUser({.id = HERO}));
        game.frames(40);
    }

    TestClient game{{.resources = TinyWorld::getResources().path()}};
};

// Sends the flood in batches of about 256 KiB and lets the game run after each. A last message in
// the batch has a handler that takes the sanitizer's byte count, and the highest count has to stay
// within 20 MB of the one from before the flood.
TEST_P(FloodTest, TakesBoundedMemory)
{
    constexpr std::size_t BYTES_PER_FRAME = 256 * 1024;
    constexpr std::size_t ALLOWANCE = 20'000'000;
    constexpr MessageType MEASURE{1};
    // A weak function that nothing defines has a null address, so this has to be tested before the
    // first call.
    if (!__sanitizer_get_current_allocated_bytes)
        GTEST_SKIP() << "It takes a sanitizer to count the bytes.";

    enterWorld();
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    std::size_t peak = 0;
    globalManager.messageManager->addSocketHandler(
        MEASURE, [&peak](MessageIn&) { peak = std::max(peak, __sanitizer_get_current_allocated_bytes()); });

    // `n` moves on in the inner loop, where a reply that crosses the batch's limit is still sent
    // whole.
    for (int n = 2; n < 2 + GetParam().count;) {
        for (std::size_t bytes = 0; bytes < BYTES_PER_FRAME && n < 2 + GetParam().count;) {
            for (const Reply& reply : GetParam().make(n++)) {
                bytes += reply.fields.bytes.size();
                push(reply);
            }
        }
        push({MEASURE});
        game.frames();
    }
    // Shows that the handler has run. A peak left at 0 would pass the next check.
    EXPECT_GT(peak, 0);
    // The difference is worked out when the check fails, and then the peak lies above `before`, so
    // the unsigned subtraction cannot wrap.
    EXPECT_LT(peak, before + ALLOWANCE) << "It grew by " << (peak - before) / 1'000'000 << " MB.";
}

// GoogleTest makes these part of the test names, so they must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Replies, FloodTest, testing::ValuesIn(FLOODS),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace nuvo
