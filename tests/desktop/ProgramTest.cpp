// The real program, as a process, against real servers.
#include "native/ErrorHandler.h"

#include "base/Log.h"
#include "engine/Image.h"
#include "native/Framing.h"
#include "support/HttpServer.h"
#include "support/Program.h"
#include "support/Zip.h"

#include <gmock/gmock.h>

#include <csignal>

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Fault = HttpAnswer::Fault;
using Words = std::vector<std::string>;

// Gives each test its own folders, an HTTP server for updates, and a listening socket in place of
// the game server. The tests start the client as a process and judge it by its requests, its
// files, its output and its exit code.
class ProgramTest : public testing::Test {
protected:
    // The length is given because a literal of zero characters would be taken as an empty string.
    ProgramTest() { resources.write("res/data/nuvosy.txt", std::string(4, '\0')); }

    Words command(const Words& options) const
    {
        Words words{Program::CLIENT,
                    "--headless",
                    "--no-splash",
                    "--size",
                    "240x160",
                    "--resources",
                    resources.path(),
                    "--writable",
                    writable.path(),
                    "--server",
                    concat("127.0.0.1:", game.getPort())};
        // The options come last, so a test can repeat one of those above. A second `--size`
        // replaces the first.
        words.insert(words.end(), options.begin(), options.end());
        return words;
    }

    // Adds what the update needs. The big version 1.2 is also the name of a folder below
    // `writable`, "1_2".
    Words updating() const
    {
        return command({"--platform", "android", "--sdk-id", "99", "--big-version", "1.2", "--login-host", http.url()});
    }

    /// Runs the client until it has signed in at the game server, and ends it with the signal.
    void playUntilSignedIn(const Words& words, int signal = SIGTERM) const
    {
        Program client(words);
        std::optional<LoopbackSocket> peer;
        std::string received;
        const Bytes signIn = encodeFrame(MessageOut(MessageType::ACCOUNT_LOGIN));
        // Each try either accepts the connection or reads from it, and neither may block, since
        // the client's output is wanted if it never comes. Bytes are gathered over the tries
        // because a frame can arrive in pieces.
        ASSERT_TRUE(eventually([&] {
            if (peer)
                received += peer->receive().value_or("");
            else if (auto accepted = game.accept())
                peer.emplace(std::move(*accepted));
            // More may follow the sign-in by now, so only the beginning is compared.
            return received.starts_with(std::string(signIn.begin(), signIn.end()));
        })) << client.output();
        // Exit code 0 means that the client handled the signal. One that was killed by it returns
        // the negative signal number.
        EXPECT_EQ(client.stop(signal), 0) << client.output();
    }

    TempFolder resources;
    TempFolder writable;
    HttpServer http;
    LoopbackSocket game = LoopbackSocket::listen();
};

TEST_F(ProgramTest, UpdatesThroughFaultsAndAKillAndThenHasNothingToFetch)
{
    // Three packages write the same "res/order.txt", so its content tells which was applied last.
    const std::string d575 = makeZip({{"res/order.txt", "575"}, {"res/d.txt", "d"}});
    const std::string c576 = makeZip({{"res/order.txt", "576"}});
    const std::string u578 = makeZip({{"res/build.json", R"({"resVersion": 578})"}, {"res/order.txt", "578"}});
    // 99 is the id passed with `--sdk-id`, and the address after the marks is where the packages
    // are fetched.
    http.serveText("/urlconfig/url.txt", "99###" + http.url("/p/"));
    // The list has the newest first, but the packages are fetched from its end. "f574" is listed
    // and not asked for.
    http.serveText("/p/version.txt", "u578\r\nc576\r\nd575\r\nf574\r\ng577\r\na1\r\n");
    http.serveText("/p/a1.zip", makeZip({{"res/addition.txt", "a"}}));
    // Answers are given in turn, so the first request gets the fault and the next the whole
    // package.
    http.serve("/p/d575.zip", {{d575, Fault::cut}, {d575}});
    http.serve("/p/c576.zip", {{"not a package"}, {c576}});
    http.serveText("/p/g577.zip", makeZip({{"res/shared.txt", "g"}}));
    http.serve("/p/u578.zip", {{u578, Fault::stall}, {u578}});

    Program killed(updating());
    // The kill has to come while the last package is stalled: by then the earlier ones are in
    // place, and "576" is what the unfinished update leaves.
    ASSERT_TRUE(eventually([&] { return http.isStalling(); })) << killed.output();
    EXPECT_EQ(killed.stop(SIGKILL), -SIGKILL);
    EXPECT_THAT(http.takePaths(),
                ElementsAre("/urlconfig/url.txt", "/p/version.txt", "/p/a1.zip", "/p/d575.zip", "/p/d575.zip",
                            "/p/c576.zip", "/p/c576.zip", "/p/g577.zip", "/p/u578.zip"));
    EXPECT_EQ(writable.read("1_2/res/order.txt"), "576");

    playUntilSignedIn(updating());
    // "a1" was finished before the kill and is not fetched again, while the others start over from
    // "d575". The paths of the first run are gone, as `takePaths` empties the list.
    EXPECT_THAT(http.takePaths(), ElementsAre("/urlconfig/url.txt", "/p/version.txt", "/p/d575.zip", "/p/c576.zip",
                                              "/p/g577.zip", "/p/u578.zip"));
    EXPECT_EQ(writable.read("1_2/res/order.txt"), "578");
    EXPECT_EQ(writable.read("1_2/res/d.txt"), "d");
    EXPECT_EQ(writable.read("res/addition.txt"), "a");
    EXPECT_EQ(writable.read("res/shared.txt"), "g");
    for (const char* leftover : {"updateFile.zip", "1_2/updateFile.zip", "1_2/updateFile.zip.part"})
        EXPECT_FALSE(writable.exists(leftover)) << leftover;

    playUntilSignedIn(updating(), SIGINT);
    // With nothing new, only the two lists are read.
    EXPECT_THAT(http.takePaths(), ElementsAre("/urlconfig/url.txt", "/p/version.txt"));
}

TEST_F(ProgramTest, HangsUpOnAServerThatNeverAnswersTheSignIn)
{
    Program client(command({"--sign-in-deadline", "1"}));
    std::optional<LoopbackSocket> peer;
    std::string received;
    ASSERT_TRUE(eventually([&] {
        if (!peer) {
            if (auto accepted = game.accept())
                peer.emplace(std::move(*accepted));
            return false;
        }
        const auto bytes = peer->receive();
        received += bytes.value_or("");
        // No value means that the client has closed the connection, while an empty text only means
        // nothing has come yet.
        return !bytes.has_value();
    })) << client.output();
    const Bytes signIn = encodeFrame(MessageOut(MessageType::ACCOUNT_LOGIN));
    // Exactly the sign-in and nothing after it.
    EXPECT_EQ(received, std::string(signIn.begin(), signIn.end()));
    EXPECT_THAT(client.output(), HasSubstr("did not answer the sign-in within 1 s"));
    // Hanging up does not end the client: it still runs and obeys the signal.
    EXPECT_EQ(client.stop(SIGTERM), 0) << client.output();
}

TEST_F(ProgramTest, RefusesABombAndPausesBeforeEachRetry)
{
    using namespace std::chrono_literals;
    // Three entries of 64 MiB each that are one deflated kernel.
    const std::string bomb = makeZipOfZeros({"res/a.txt", "res/b.txt", "res/c.txt"}, 1 << 26, true);
    http.serveText("/urlconfig/url.txt", "99###" + http.url("/p/"));
    // The first answer is a web page in place of a list. It must be asked for again, not taken as
    // a list without packages.
    http.serve("/p/version.txt", {{"<html>Busy</html>"}, {"c1\r\nd1\r\nf1\r\ng577\r\n"}});
    http.serve("/p/g577.zip", {{bomb}, {makeZip({{"res/g.txt", "g"}})}});

    playUntilSignedIn(updating());
    const auto requests = http.takeRequests();
    Words paths;
    // The query after "?" is cut off, so that only the path is compared.
    for (const auto& request : requests)
        paths.push_back(split(request.target, "?").front());
    // An assertion that ends the test, since the lines below index up to the fifth request.
    ASSERT_THAT(paths,
                ElementsAre("/urlconfig/url.txt", "/p/version.txt", "/p/version.txt", "/p/g577.zip", "/p/g577.zip"));
    EXPECT_GE(requests[2].time - requests[1].time, 750ms);
    EXPECT_GE(requests[4].time - requests[3].time, 750ms);
    EXPECT_EQ(writable.read("res/g.txt"), "g");
    // Nothing of the refused package may remain, neither its files nor the folder it was unpacked
    // in.
    EXPECT_FALSE(writable.exists("res/a.txt"));
    EXPECT_FALSE(writable.exists("updateFile.zip.unpacked"));
}

TEST_F(ProgramTest, RefusesAPackageThatTakesTheNameOfADownloadOrOfTheStore)
{
    // Either would have broken every later start: no download could be kept, or no setting stored.
    http.serveText("/urlconfig/url.txt", "99###" + http.url("/p/"));
    http.serveText("/p/version.txt", "c1\r\nd1\r\nf1\r\ng577\r\n");
    // Each of the first two would make a folder where the client needs a file of that name. Both
    // are refused and asked for again, and the third is taken.
    http.serve("/p/g577.zip", {{makeZip({{"res/g.txt", "taken"}, {"updateFile.zip.part/x", "x"}})},
                               {makeZip({{"res/g.txt", "taken"}, {"store.json.new/x", "x"}})},
                               {makeZip({{"res/g.txt", "g"}})}});

    playUntilSignedIn(updating());
    EXPECT_THAT(http.takePaths(),
                ElementsAre("/urlconfig/url.txt", "/p/version.txt", "/p/g577.zip", "/p/g577.zip", "/p/g577.zip"));
    EXPECT_EQ(writable.read("res/g.txt"), "g");
    for (const char* taken : {"updateFile.zip.part", "store.json.new"})
        EXPECT_FALSE(writable.exists(taken)) << taken;
}

TEST_F(ProgramTest, EndsCleanlyDuringAStalledDownload)
{
    // The answer begins but never ends, so the signal arrives while the client waits for the rest.
    http.serve("/urlconfig/url.txt", {{"99###never whole", Fault::stall}});
    Program client(updating());
    ASSERT_TRUE(eventually([&] { return http.isStalling(); }));
    EXPECT_EQ(client.stop(SIGTERM), 0) << client.output();
}

TEST_F(ProgramTest, ExitsAfterItsFramesAndSavesTheLast)
{
    // No signal is sent here: the client ends by itself after 20 frames. The size differs from the
    // one in `command` to show that the picture has the size asked for.
    Program client(command({"--frames", "20", "--size", "300x200", "--screenshot", writable.file("last.png")}));
    ASSERT_EQ(client.wait(), 0) << client.output();
    const std::string png = writable.read("last.png");
    const auto image = decodeImage(Bytes(png.begin(), png.end()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 300);
    EXPECT_EQ(image->height, 200);
}

TEST_F(ProgramTest, RefusesAWrongOptionInOneLine)
{
    // Each row starts with the option that the message must name. Among the values are a size
    // without a height, a width of zero, a port one above the largest, and a file where a folder
    // is needed.
    const Words wrong[] = {
        {"--colour"},
        {"--size", "960"},
        {"--size", "0x640"},
        {"--server", "8800"},
        {"--server", "a:65536"},
        {"--platform", "abacus"},
        {"--frames", "-1"},
        {"--sdk-id", "ninety"},
        {"--login-host", "file:///"},
        {"--resources", resources.file("nowhere")},
        {"--writable", resources.file("res/data/nuvosy.txt")},
    };
    for (const Words& options : wrong) {
        Program client(command(options));
        EXPECT_EQ(client.wait(), 2) << options.back();
        // The whole output is one line, so neither a usage text nor a second error may follow.
        EXPECT_THAT(split(client.output(), "\n"), ElementsAre(HasSubstr(options.front())));
    }
    Program help(command({"--help"}));
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--big-version"));
}

TEST(ErrorHandlerDeathTest, PrintsTheErrorBetweenRules)
{
    // Runs in the child process of the death test, so the sink and the handler do not stay behind
    // in the other tests.
    const auto fail = [] {
        // The death test compares only the error stream, so the log has to go there.
        setLogSink([](std::string_view line) { std::cerr << line << '\n'; });
        installErrorHandler();
        // Thrown in a thread of its own, where no caller can catch it, so the handler is what
        // reports it.
        std::thread([] { throw std::runtime_error("out of joss sticks"); }).join();
    };
    // Between the message and the closing rule there may be lines of a stack trace, or none at
    // all.
    EXPECT_DEATH(fail(), "-{40}\nout of joss sticks\n(\\[[^\n]+\\]:[0-9]+\n)*-{40}\n");
}

} // namespace
} // namespace nuvo
