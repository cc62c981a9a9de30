// The real server, as a process.
#include "base/Text.h"
#include "native/Framing.h"
#include "native/Transport.h"
#include "sandbox/server/Replies.h"
#include "support/Loopback.h"
#include "support/Program.h"

#include <csignal>
#include <gmock/gmock.h>

namespace nuvo::sandbox {

namespace {

using enum MessageType;
/// The server's writer of fields serves for requests too.
using Request = Reply;

/// A player on the town's square, over a real socket.
class Visitor {
public:
    explicit Visitor(std::uint16_t port)
    {
        transport->connect("127.0.0.1", port);
        for (const Request& request : {Request(ACCOUNT_LOGIN), Request(MAP_ENTER).int32(-1), Request(MAP_ROUND_INFO)})
            send(request);
        if (auto signIn = await(ACCOUNT_LOGIN, [](MessageIn& in) { return in.readNumber() > 0; }))
            id = signIn->readId();
    }

    void send(const MessageOut& request) const { transport->write(encodeFrame(request)); }

    /// The next reply of that code to have arrived that passes the test, read as far as the test has read it.
    std::optional<MessageIn> take(MessageType code, const std::function<bool(MessageIn&)>& test)
    {
        Bytes received;
        transport->poll(received);
        _frames.feed(received);
        while (auto reply = _frames.next()) {
            if (reply->getCode() == code && test(*reply))
                return reply;
        }
        return std::nullopt;
    }

    std::optional<MessageIn> await(MessageType code, const std::function<bool(MessageIn&)>& test)
    {
        std::optional<MessageIn> reply;
        eventually([&] { return (reply = take(code, test)).has_value(); });
        return reply;
    }

    std::unique_ptr<Transport> transport = makeTcpTransport();
    ObjectId id = 0;

private:
    FrameReader _frames;
};

/// For a list of users that begins with this one.
auto beginsWith(ObjectId id)
{
    return [id](MessageIn& in) { return in.readShort() > 0 && in.readId() == id; };
}

/// The number in a program's first line, after the prefix.
int awaitNumber(const Program& program, std::string_view prefix)
{
    std::optional<int> number;
    eventually([&] {
        const std::string output = program.output();
        for (const std::string& line : split(output.substr(0, output.rfind('\n') + 1), "\n")) {
            if (!number && line.starts_with(prefix))
                number = parseInt(line.substr(prefix.size()));
        }
        return number.has_value();
    });
    return number.value_or(-1);
}

class TcpTest : public testing::Test {
protected:
    void SetUp() override
    {
        const int number = awaitNumber(server, "listening on 127.0.0.1:");
        ASSERT_GT(number, 0) << server.output();
        port = static_cast<std::uint16_t>(number);
    }

    void TearDown() override { EXPECT_EQ(server.stop(SIGTERM), 0) << server.output(); }

    Program server{{NUVO_SANDBOX_PROGRAM, "serve", "--resources", NUVO_WORLD_DIR, "--port", "0"}};
    std::uint16_t port = 0;
};

TEST_F(TcpTest, TwoClientsSeeEachOtherComeWalkAndGo)
{
    Visitor first(port);
    Visitor second(port);
    EXPECT_TRUE(first.await(MAP_USER_ADD, beginsWith(second.id)));
    EXPECT_TRUE(second.await(MAP_USER_ADD, beginsWith(first.id)));

    first.send(Request(PLAYER_MOVE).number(first.id).path({{1300, 1060}, {1400, 1100}}));
    auto walk = second.await(PLAYER_MOVE, [&](MessageIn& in) { return in.readId() == first.id; });
    ASSERT_TRUE(walk);
    EXPECT_THAT(readList(*walk, 5, std::mem_fn(&MessageIn::readShort)),
                testing::ElementsAre(2, 1300, 1060, 1400, 1100));

    // A broken stream costs its sender the connection, and nobody else anything.
    first.transport->write(Bytes(8, 0xFF));
    EXPECT_TRUE(second.await(MAP_USER_REMOVE, beginsWith(first.id)));
}

TEST_F(TcpTest, APortThatIsTakenIsAnError)
{
    Program rival({NUVO_SANDBOX_PROGRAM, "serve", "--resources", NUVO_WORLD_DIR, "--port", concat(port)});
    EXPECT_EQ(rival.wait(), 1);
    EXPECT_THAT(rival.output(), testing::HasSubstr("Cannot serve"));
}

TEST_F(TcpTest, AClickInTheRealWindowWalksTheHero)
{
    Program screen({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "960x640x24"});
    const int displayNumber = awaitNumber(screen, "");
    ASSERT_GE(displayNumber, 0) << screen.output();
    const std::string display = concat("DISPLAY=:", displayNumber);

    // The server passes a walk on to whoever stands near. Ids count up, so the next to come has the next.
    Visitor witness(port);
    const auto isByClient = [&](MessageIn& in) { return in.readId() == witness.id + 1; };

    // The system's graphics libraries leak.
    const TempFolder writable;
    Program client({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                    Program::CLIENT, "--no-splash", "--size", "960x640", "--resources", NUVO_WORLD_DIR, "--writable",
                    writable.path(), "--server", concat("127.0.0.1:", port)});
    ASSERT_TRUE(witness.await(MAP_USER_ADD, beginsWith(witness.id + 1))) << client.output();

    // The veil or a passer-by may take a click, so they go along a row. The hero stands at (430, 350) in the window.
    std::optional<MessageIn> walk;
    int clicks = 0;
    eventually([&] {
        Program({"env", display, "xdotool", "mousemove", concat(390 + clicks++ % 4 * 40), "430", "click", "1"}).wait();
        return (walk = witness.take(PLAYER_MOVE, isByClient)).has_value();
    });
    ASSERT_TRUE(walk) << client.output();
    const Path path = readList(*walk, walk->readShort(), [](MessageIn& in) {
        return Point{1.0 * in.readShort(), 1.0 * in.readShort()};
    });
    ASSERT_GE(path.size(), 2U);
    EXPECT_EQ(path.front(), (Point{1300, 1060}));
    EXPECT_TRUE((Rect{1260, 1140, 120, 0}.contains(path.back()))) << path.back().x << ", " << path.back().y;

    EXPECT_EQ(client.stop(SIGTERM), 0) << client.output();
    screen.stop(SIGTERM);
}

} // namespace

} // namespace nuvo::sandbox
