#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"
#include "data/records/ArenaInfo.h"
#include "data/records/CopyInfo.h"
#include "data/records/EscortBeautyInfo.h"
#include "data/records/GlobalData.h"
#include "data/records/GoodsInfoList.h"
#include "data/records/LeagueInfo.h"
#include "data/records/SelfPlayerInfo.h"
#include "data/records/SkillItemList.h"
#include "data/records/SystemDateInfo.h"
#include "data/records/TaskItemList.h"
#include "data/types/GlobalEventType.h"
#include "net/CommonMessageAdder.h"
#include "support/LogCapture.h"
#include "support/PackageBuilder.h"
#include "support/TempFolder.h"
#include "support/TestClient.h"
#include "support/Wire.h"

#include <gmock/gmock.h>

namespace nuvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the bus says about tasks.
struct TaskNews : Object {
    TaskNews()
    {
        using namespace GlobalEventType;
        GameDispatcher& bus = *globalManager.gameDispatcher;
        bus.addEventListener<&TaskNews::accepted>(playerInfo_taskAccept, this);
        bus.addEventListener<&TaskNews::ready>(playerInfo_canSubmit, this);
        bus.addEventListener<&TaskNews::handedIn>(playerInfo_taskSubmit, this);
    }
    void accepted(int npc) { heard.push_back(concat("accept ", npc)); }
    void ready(int npc) { heard.push_back(concat("ready ", npc)); }
    void handedIn() { heard.emplace_back("handed in"); }

    std::vector<std::string> heard;
};

/// The real client, connected and not yet signed in.
struct PlayerDataTest : testing::Test {
    void SetUp() override
    {
        PackageBuilder()
            .skill({.id = 3})
            .copy({.id = 10001})
            .task({.id = 1, .acceptNpc = 10, .missions = {{11, 2}, {12, 0}}})
            .task({.id = 2, .acceptNpc = 20, .missions = {{21, 0}}})
            .writeTo(resources);
        for (const std::string file : {"res/data/yuyanbao.txt", "res/GameUI/ui.data"})
            resources.write(file, readFile(NUVO_WORLD_DIR "/" + file));
        client.emplace(TestSetup{.resources = resources.path()});
        ASSERT_TRUE(client->start());
        client->server.takeRequests();
    }

    /// First cut short at every length, which must leave `probe` as it was, and then whole.
    template <class Probe>
    auto reply(int code, const Wire& fields, Probe probe)
    {
        const auto before = probe();
        for (Wire cut = fields; !cut.bytes.empty();) {
            cut.bytes.pop_back();
            push(code, cut);
        }
        EXPECT_EQ(probe(), before) << code;
        push(code, fields);
        return probe();
    }

    void push(int code, const Wire& fields)
    {
        client->server.pushBytes(fields.frame(code));
        client->client.getSocket().pump();
    }

    /// Each as its code and fields.
    std::vector<Wire> sent()
    {
        std::vector<Wire> requests;
        for (MessageIn& request : client->server.takeRequests()) {
            requests.push_back(Wire().i16(static_cast<int>(request.getCode())));
            while (request.bytesLeft() > 0)
                requests.back().i8(request.readUByte());
        }
        return requests;
    }

    LogCapture log;
    TempFolder resources;
    std::optional<TestClient> client;
};

TEST_F(PlayerDataTest, TheSignInFillsThePlayer)
{
    const SelfPlayerInfo& player = *globalData.selfPlayerInfo;
    Wire fields = Wire().number(5e12).number(7).add(wire::Figure{.nick = "Li"}.write()).i32(300).i32(200).i8(4);
    fields.i8(2).i32(404).i8(1).i32(3).i8(2).i8(0).i8(0);
    const auto state = [&] {
        return std::tuple(player.userId, player.nick, player.maxHP, player.currentHP, globalData.leagueInfo->level,
                          globalData.skillList->getSkills().size());
    };
    EXPECT_EQ(reply(10001, fields, state), std::tuple(7, "Li", 300, 200, 4, 1u));
    client->frames();
    EXPECT_NEAR(globalData.systemDateInfo->getSystemTime(), 5e12, 20);
    EXPECT_EQ(reply(12507, Wire().i32(500).i32(400), state), std::tuple(7, "Li", 500, 400, 4, 1u));
}

TEST_F(PlayerDataTest, BagsDungeonsAndTheRankingAreKept)
{
    const auto hasRoom = [] { return globalData.goodsInfoList->getHasPos(BagType{53}, 2); };
    EXPECT_TRUE(reply(16001, Wire().i8(1).i8(53).i16(2), hasRoom));
    EXPECT_FALSE(reply(16001, Wire().i8(2).i8(53).i16(1).i8(0).i16(9), hasRoom));

    const CopyInfo& copy = *globalData.copyInfo;
    EXPECT_EQ(reply(12042, Wire().i32(10001).i8(1).i32(10001).i8(2),
                    [&] { return std::pair(copy.currentCopyId, copy.getCopyLeftCount(10001)); }),
              std::pair(10001, 1));

    const auto& ranks = globalData.arena1Info->rankData;
    ASSERT_EQ(reply(13101, Wire().i8(1).i32(4).number(8).add(wire::Figure{}.write()), [&] { return ranks.size(); }),
              1u);
    EXPECT_EQ(std::pair(ranks[0].rank, ranks[0].playerInfo->userId), std::pair(4, ObjectId{8}));
}

TEST_F(PlayerDataTest, AnOverdueEscortIsSubmitted)
{
    push(10002, Wire().number(5000));
    client->frames();
    EXPECT_FALSE(reply(14801, Wire().i8(0).number(9000), [] { return globalData.escortBeautyInfo->isFinish; }));
    EXPECT_THAT(sent(), IsEmpty());
    push(14801, Wire().i8(0).number(4000));
    EXPECT_THAT(sent(), ElementsAre(Wire().i16(14802)));
}

TEST_F(PlayerDataTest, TaskUpdatesNameTheNpcsThatTheyConcern)
{
    TaskNews news;
    const auto entry = [](int task, bool handedIn, int step, int count) {
        return Wire().i32(task).i8(handedIn).i8(step).i16(count);
    };
    const auto update = [&](const std::vector<Wire>& entries) {
        Wire fields = Wire().i16(std::ssize(entries));
        for (const Wire& each : entries)
            fields.add(each);
        return reply(24002, fields, [&] { return std::exchange(news.heard, {}); });
    };

    EXPECT_THAT(update({entry(1, false, 0, 0)}), ElementsAre("accept 10", "accept 11"));
    EXPECT_THAT(update({entry(1, false, 0, 1)}), IsEmpty());
    EXPECT_THAT(update({entry(1, false, 0, 2)}), ElementsAre("ready 11"));
    EXPECT_THAT(update({entry(1, false, 1, 0)}), ElementsAre("accept 11", "ready 12"));
    EXPECT_THAT(update({entry(1, true, 1, 0), entry(4040, false, 0, 0), entry(2, false, 0, 0)}),
                ElementsAre("accept 20", "ready 21", "handed in"));
    EXPECT_EQ(log.count("4040"), 1);
}

TEST_F(PlayerDataTest, TheCommonRequestsAndTheHeartbeat)
{
    // The client would hang up on a server that left the sign-in unanswered for so long.
    push(10001, Wire().number(1e12).number(7).add(wire::Figure{}.write()).i32(1).i32(1).i8(0).i8(0).i8(0).i8(0));
    client->server.takeRequests();

    CommonMessageAdder& requests = *globalData.messageAdder;
    requests.sendEnterCopyCommon(10001);
    requests.sendTaskAccept(1);
    requests.sendTaskSubmit(2);
    requests.sendArenaRank();
    requests.sendRelive();
    EXPECT_THAT(sent(), ElementsAre(Wire().i16(12041).i32(10001).i8(1), Wire().i16(24001).i32(1),
                                    Wire().i16(24003).i32(2), Wire().i16(13101), Wire().i16(12503)));

    client->clock.advance(29'000);
    client->frames(50);
    EXPECT_THAT(sent(), IsEmpty());
    client->frames(50);
    EXPECT_THAT(sent(), ElementsAre(Wire().i16(10002)));
}

} // namespace

} // namespace nuvo
