#include "base/Clock.h"
#include "native/MessageManager.h"
#include "native/ResourceFiles.h"
#include "native/Transport.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

namespace nuvo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::string frameOf(MessageType code, int value)
{
    MessageOut message(code);
    message.writeInt(value);
    const Bytes frame = encodeFrame(message);
    return {frame.begin(), frame.end()};
}

/// The socket object, connected to a real peer.
class SocketTest : public testing::Test {
protected:
    SocketTest()
    {
        socket.addSocketHandler(MessageType::MAP_ENTER, [this](MessageIn& in) { values.push_back(in.readInt()); });
        reconnect();
    }

    bool connect(std::uint16_t port)
    {
        std::optional<bool> answer;
        socket.create("localhost", port, [&answer](bool connected) { answer = connected; });
        EXPECT_FALSE(answer);
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }

    void reconnect()
    {
        ASSERT_TRUE(connect(listener.getPort()));
        peer.emplace(listener.accept().value());
    }

    bool pumpUntil(const std::function<bool()>& condition)
    {
        return eventually([&] {
            socket.pump();
            return condition();
        });
    }

    LogCapture log;
    LoopbackSocket listener = LoopbackSocket::listen();
    std::optional<LoopbackSocket> peer;
    std::unique_ptr<Transport> transport = makeTcpTransport();
    ManualClock clock;
    ResourceFiles files{""};
    MessageManager socket{*transport, clock, files};
    std::vector<int> values;
};

TEST_F(SocketTest, SendsFramesWholeEvenWhenThePeerIsSlow)
{
    constexpr std::size_t LARGE_COUNT = 12;
    MessageOut large(MessageType::PLAYER_MOVE);
    large.writeBytes(Bytes(MAX_FRAME_COUNT - 2, 7));
    for (std::size_t i = 0; i < LARGE_COUNT; ++i)
        socket.send(large);
    MessageOut last(MessageType::MAP_ENTER);
    last.writeInt(-2);
    socket.send(last);

    std::string received;
    ASSERT_TRUE(pumpUntil([&] {
        received += peer->receive().value();
        return received.size() == LARGE_COUNT * (4 + MAX_FRAME_COUNT) + 10;
    }));
    EXPECT_TRUE(received.ends_with("\7\0\0\0\6\x2E\xE1\xFF\xFF\xFF\xFE"s));
}

TEST_F(SocketTest, GivesUpAPeerThatNeverReads)
{
    MessageOut large(MessageType::PLAYER_MOVE);
    large.writeBytes(Bytes(MAX_FRAME_COUNT - 2, 7));
    for (int megabytes = 0; megabytes < 64 && socket.isConnect(); ++megabytes) {
        socket.send(large);
        socket.pump();
    }
    EXPECT_FALSE(socket.isConnect());
    EXPECT_EQ(log.count("does not read"), 1);
}

TEST_F(SocketTest, TakesFramesSplitOrJoinedAndThoseSentBeforeAHangUp)
{
    for (const char byte : frameOf(MessageType::MAP_ENTER, 1)) {
        EXPECT_TRUE(values.empty());
        peer->send({&byte, 1});
        socket.pump();
    }
    peer->send("\0\x10\0\0\x2E\xE1\0\0\0\2"s);
    peer.reset();
    ASSERT_TRUE(pumpUntil([&] { return !socket.isConnect(); }));
    EXPECT_THAT(values, ElementsAre(1));

    // The half frame is not carried over.
    reconnect();
    peer->send(frameOf(MessageType::MAP_ENTER, 2) + frameOf(MessageType::MAP_ENTER, 3));
    peer.reset();
    ASSERT_TRUE(pumpUntil([&] { return !socket.isConnect(); }));
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
}

TEST_F(SocketTest, LogsUnknownAndShortMessagesAndGoesOn)
{
    peer->send(frameOf(MessageType{999}, 1) + "\0\0\0\3\x2E\xE1\0"s + frameOf(MessageType::MAP_ENTER, 5));
    ASSERT_TRUE(pumpUntil([&] { return values.size() == 2; }));
    EXPECT_EQ(values.back(), 5);
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("999"), testing::ContainsRegex("12001.*offset 0")));
}

TEST_F(SocketTest, ClosesOnAFrameCountOutOfBounds)
{
    for (const std::string& count : {"\0\0\0\1"s, "\0\x10\0\1"s, "\xFF\xFF\xFF\xFF"s}) {
        peer->send(count + frameOf(MessageType::MAP_ENTER, 1));
        ASSERT_TRUE(pumpUntil([&] { return !socket.isConnect(); }));
        EXPECT_FALSE(peer->receive());
        reconnect();
    }
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(log.count("frame count"), 3);
}

TEST_F(SocketTest, AHandlerThatClosesGetsNoMore)
{
    socket.addSocketHandler(MessageType::JUMP_MAP, [this](MessageIn&) { socket.close(); });
    peer->send(frameOf(MessageType::JUMP_MAP, 1) + frameOf(MessageType::MAP_ENTER, 2));
    ASSERT_TRUE(pumpUntil([&] { return !socket.isConnect(); }));
    EXPECT_TRUE(values.empty());
}

TEST_F(SocketTest, ReportsARefusedConnection)
{
    const std::uint16_t closedPort = LoopbackSocket::listen().getPort();
    EXPECT_FALSE(connect(closedPort));
    EXPECT_FALSE(socket.isConnect());
    EXPECT_EQ(log.count("Cannot connect"), 1);
}

} // namespace
} // namespace nuvo
