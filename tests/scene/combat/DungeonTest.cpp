/*
 * Plays a whole dungeon by auto-fight twice, each time in a new world with the same seed, and
 * requires both runs to send the same requests in the same order with the same bytes.
 */
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace nuvo {

namespace {

/// Has auto-fight clear the sandbox's dungeon, and answers all that the client has sent.
std::vector<std::pair<MessageType, Bytes>> clearDungeon()
{
    constexpr int SANCTUM = 10001;
    // In ticks, at 60 a second.
    constexpr int TEN_MINUTES = 36'000;

    const LogCapture quiet;
    TestWorld world({.seed = 5});
    // Has to be on before the first arrival, so that the record starts with it.
    world.wire.recording = true;
    EXPECT_TRUE(world.arrive());
    world.scene().copyTester->enterCopy(SANCTUM);
    EXPECT_TRUE(world.runUntil([] { return currentCopyId() == SANCTUM; }) && world.arrive());

    const sandbox::Zone& dungeon = *world.hero().zone;
    const Point routeEnd = dungeon.terrain.row->afkPath.back();
    const SceneInfo& scene = *world.scene().sceneInfo;
    // Dead monsters alone are not enough: the drops must be gone and the hero must have come to
    // the end of the route.
    const auto isCleared = [&] {
        return std::ranges::none_of(dungeon.monsters, &sandbox::Actor::isAlive) && dungeon.drops.empty()
               && scene.afkInfo.getCurrentPathPoint() == routeEnd
               && getPointDistance(world.hero().position, routeEnd) < 40;
    };
    // With no monsters, `none_of` would hold from the start.
    EXPECT_GT(dungeon.monsters.size(), 5u);
    world.client.press(Key::space);
    EXPECT_TRUE(world.runUntil(isCleared, TEN_MINUTES));

    using enum MessageType;
    // Makes sure that the compared record covers the pet, the partner and the picking up.
    for (const MessageType code : {PET_ATTACK, PARTNER_ATTACK, PLAYER_GET_DROPITEM})
        EXPECT_FALSE(world.wire.requestsOf(code).empty()) << static_cast<int>(code);

    std::vector<std::pair<MessageType, Bytes>> sent;
    for (MessageIn& request : world.wire.requests) {
        const auto fields = request.readBytes(static_cast<std::int64_t>(request.bytesLeft()));
        sent.emplace_back(request.getCode(), Bytes(fields.begin(), fields.end()));
    }
    return sent;
}

TEST(DungeonTest, AutoFightClearsItTheSameWayEveryTime)
{
    const auto first = clearDungeon();
    // Compared inside `EXPECT_TRUE`, so a failure does not print both records.
    EXPECT_TRUE(clearDungeon() == first);
}

} // namespace

} // namespace nuvo
