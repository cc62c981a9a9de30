#include "core/TriggerManager.h"
#include "modules/PlayFixture.h"

namespace nuvo {
namespace {

using namespace testing;
using enum MessageType;

class TriggerTest : public PlayFixture {
protected:
    static void run(std::string_view link)
    {
        const TriggerInfo info = TriggerInfo::parseString(link);
        globalManager.triggerManager->handlerList({&info, 1});
    }

    bool meets(std::string_view npcName)
    {
        return world.runUntil([] { return popup() != nullptr; }, 6000) && Value(textsOf(*popup()), Contains(npcName));
    }
};

TEST_F(TriggerTest, EachLinkSendsItsRequest)
{
    const std::pair<const char*, MessageType> cases[] = {
        {"3$1$0$x$1001$1300$1200", PLAYER_MOVE},
        {"3$3$0$x$2001", JUMP_MAP},
        {"3$4$0$x$5001", JUMP_MAP},
        {"4$1$0$x$1201$340$1100", USER_FLY},
        {"4$2$0$x$1201", JUMP_MAP},
        {"4$3$0$x$301", USER_FLY},
        {"4$4$0$x$3", USER_FLY},
        {"4$5$0$x$2001", USER_FLY},
        {"4$6$0$x$5001", USER_FLY},
        {"5$3$0$x$1", TASK_ACCEPT},
        {"5$4$0$x$1", TASK_SUBMIT},
        {"5$6$0$x", ESCORT_SUBMIT},
        {"5$1$0$x$10001", ENTER_COPY},
    };
    for (const auto& [link, request] : cases) {
        reconnect();
        world.wire.requests.clear();
        run(link);
        EXPECT_EQ(countSent(request), 1) << link;
    }
}

TEST_F(TriggerTest, AWalkStopsAutoFightAndEndsInTheNpcsPanel)
{
    ASSERT_TRUE(world.travel(FIELD));
    client.press(Key::space);
    run("3$2$0$x$101");
    EXPECT_FALSE(hero().stateInfo.getAfk());
    EXPECT_TRUE(meets("Elder Wen"));
    run("5$5$0$x");
    EXPECT_FALSE(popup());
}

TEST_F(TriggerTest, InADungeonOnlyTheWalkThatFollowsItIsTaken)
{
    run("5$1$0$x$10001$1");
    ASSERT_TRUE(world.arrive());
    ASSERT_TRUE(globalData.copyInfo->isInCopy());
    for (const char* link : {"3$1$0$x$4001$1160$1660", "3$5$0$x$101", "3$5$0$x$102"})
        run(link);
    EXPECT_FALSE(hero().isWalking);

    run("5$2$0$x");
    EXPECT_TRUE(meets("Lady Yun"));
}

TEST_F(TriggerTest, LinksWithMissingOrWildParametersDoNoHarm)
{
    for (const char* parameters : {"", "$a$b$c", "$-1$-1$-1", "$1001$2147483647$-2147483648", "$99999999999$1e9"}) {
        for (const int type : {1, 2, 3, 4, 5, 6, 7, 9}) {
            for (const int action : {0, 1, 2, 3, 4, 5, 6, 2002, 20011})
                run(concat(type, '$', action, "$0$x", parameters));
        }
        world.frames(60);
    }
    EXPECT_EQ(globalData.currentMapId, TOWN);
    EXPECT_FALSE(layers().isSourceLoadPanelShown());
}

} // namespace
} // namespace nuvo
