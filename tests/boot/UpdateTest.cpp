// The hot update and the extension packs, against a real HTTP server.
#include "BootTest.h"

#include "boot/GameConfig.h"
#include "boot/UpdateCatalogue.h"
#include "data/records/GlobalData.h"
#include "support/Zip.h"

#include <cmath>

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;
using Fault = HttpAnswer::Fault;

/// The pause before each retry, in seconds, without its randomness.
double basePause(std::size_t retry)
{
    // `retry` counts from 0: 1, 2, 4, 8 and 16 s, then 30, since 32 is over the cap.
    return std::min(30.0, std::pow(2.0, static_cast<double>(retry)));
}

TEST(UpdateCatalogueTest, ChoosesAddressesByKey)
{
    // The number of # between key and address does not matter, but a line with three fields or one
    // is skipped. So 8 finds no address of its own and gets those of keys 0 and 20000, as does an
    // id that is not listed.
    const std::string catalogue = "0###default/\r\n\r\n20000#default2/\n7###seven/\n8###a###b\n19999###spare/\nnoise";
    const std::pair<int, Texts> cases[] = {
        {7, {"seven/"}},
        {8, {"default/", "default2/"}},
        {INT32_MAX, {"default/", "default2/"}},
        {SDK_ID_WITHOUT_HOST, {"spare/"}},
    };
    for (const auto& [sdkId, expected] : cases)
        EXPECT_EQ(parseDownloadAddresses(catalogue, sdkId), expected) << sdkId;
}

TEST(UpdateCatalogueTest, OrdersWhatIsNewer)
{
    // Of the versions, 570 and 574 are not above 574, and `v` and `cx` have no number. `a9` does
    // not show, as the later line of the same letter takes its place.
    const auto list =
        VersionList::parse("a9\nc576\ng580\nd575\nu577\nf574\nv570,v578,v\ncx\na3,a1,a2\nb1,b2\np1.0,x1.1\nz");
    const auto names = [&](std::optional<int> additionVersion) {
        std::string text;
        for (const UpdatePackage& package : list.choose(574, additionVersion))
            text += package.name;
        return text;
    };
    // Ordered by number, whatever the letter or the line; newer additions, when asked for, come
    // before all of these in the order of their line.
    EXPECT_EQ(names(std::nullopt), "d575c576u577v578g580");
    EXPECT_EQ(names(1), "a3a2d575c576u577v578g580");
    EXPECT_THAT(list.extensionPacks, ElementsAre("b0", "b1", "b2"));
    EXPECT_THAT(list.reviewVersions, ElementsAre("1.0", "1.1"));
}

class UpdateTest : public BootTest {
protected:
    UpdateTest()
    {
        setup.bigVersion = "1.2";
        http.serveText("/urlconfig/url.txt",
                       concat("0###", http.url("/p/"), "\n20000###", http.url("/backup/"), "\n-1###", http.url("/p/")));
    }

    // The file's content is the package's name, so a test can tell which package it came from.
    static std::string packageOf(const std::string& name) { return makeZip({{"res/" + name, name}}); }

    /// Lists the lines beside old ones of the three kinds that are needed, and serves their packages.
    void offer(const Texts& lines)
    {
        // A list that lacks one of c, d and f is refused, and version 1 is too old to be
        // downloaded.
        http.serveText("/p/version.txt", "c1\nd1\nf1\n" + join(lines, "\n"));
        // A line such as `a1,a2` names two packages, so all lines are joined and split again at
        // the commas.
        for (const std::string& name : split(join(lines, ","), ","))
            http.serveText(concat("/p/", name, ".zip"), packageOf(name));
    }

    Texts takePackagePaths()
    {
        Texts paths = http.takePaths();
        std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".zip"); });
        return paths;
    }

    /// Runs the client's clock on for that many seconds in steps, and answers when, in seconds of that clock, each
    /// path that ends with the suffix was asked for.
    std::vector<double> watchRequests(std::string_view suffix, double seconds, double step)
    {
        std::vector<double> times;
        for (double elapsed = 0; elapsed < seconds; elapsed += step) {
            // The frame itself moves the clock by a sixtieth of a second, so that much is left out
            // here and a round lasts exactly `step`.
            game->clock.advance(step * 1000 - 1000.0 / 60);
            game->frames();
            for (const std::string& path : http.takePaths()) {
                if (path.ends_with(suffix))
                    times.push_back(game->clock.now() / 1000);
            }
        }
        return times;
    }

    /// Each pause is the doubled one before, up to 30 s, at most a fifth shorter, and they are not all alike.
    static void expectPauses(const std::vector<double>& times, double step)
    {
        bool varies = false;
        for (std::size_t retry = 0; retry + 1 < times.size(); ++retry) {
            // The bounds leave room for the coarse clock: the first pause must lie between 0.8 and
            // 1 s, give or take a few steps.
            const double pause = times[retry + 1] - times[retry];
            EXPECT_GE(pause, basePause(retry) * 0.8 - step) << retry;
            EXPECT_LE(pause, basePause(retry) + 4 * step) << retry;
            varies = varies || std::abs(pause - basePause(retry)) > 2 * step;
        }
        EXPECT_TRUE(varies);
    }

    /// The tips that are seen until the client has connected.
    Texts watchTips()
    {
        Texts tips;
        game->runUntil([&] {
            // Noted only when it changes, and not when empty, so a tip stands once however many
            // frames in a row show it.
            if (!tip().empty() && (tips.empty() || tips.back() != tip()))
                tips.push_back(tip());
            return game->server.isOpen();
        });
        return tips;
    }
};

TEST_F(UpdateTest, TellsItsStepsInTheTip)
{
    offer({"c575", "d576", "f577"});
    launch(Platform::Android, 5);
    const std::string package = "攻城狮们正在努力下载更新包";
    // As the frames show them. The figure never falls, though the end of each download forgets the one it had.
    EXPECT_THAT(watchTips(), ElementsAre("正在为您启动游戏", "正在为您启动游戏..", package + "c575(1/3),进度为-1%.",
                                         package + "c575(1/3),进度为34%..", package + "d576(2/3),进度为34%.",
                                         package + "d576(2/3),进度为68%..", package + "f577(3/3),进度为68%.",
                                         package + "f577(3/3),进度为100%..", "正在为您启动游戏,请稍等..."));
    EXPECT_EQ(game->files.readText("res/f577"), "f577");
    // Cleared after the last package, so that the next launch does not take one for kept.
    EXPECT_EQ(game->client.getKeyValueStore().get("PACKET_DOWNLOAD"), "");
}

TEST_F(UpdateTest, TakesTheBackupOnTheSecondAttemptOnly)
{
    // Answers come in turn: an empty list, one without f, and a good one. The backup address
    // serves nothing, so the second attempt fails and the third goes back to the main one.
    http.serve("/p/version.txt", {{""}, {"c1\nd1"}, {"c575\nd1\nf1"}});
    http.serve("/p/c575.zip", {{"corrupt"}, {packageOf("c575")}});
    ASSERT_TRUE(launch(Platform::iOS, 5).start());
    EXPECT_THAT(http.takePaths(),
                ElementsAre("/urlconfig/url.txt", "/p/version.txt", "/backup/version.txt", "/p/version.txt",
                            "/p/version.txt", "/p/c575.zip", "/backup/c575.zip", "/p/c575.zip"));
    EXPECT_EQ(log.count("#version.txt加载失败"), 2);
    EXPECT_EQ(log.count("#验证不通过f"), 1);
}

TEST_F(UpdateTest, AsksForAVersionListThatFailsAgainAfterLongerAndLongerPauses)
{
    constexpr double STEP = 0.05;
    // The last answer is repeated for as long as it is asked for.
    http.serve("/p/version.txt", {{"<html>Busy</html>"}, {"Not found", Fault::none, 404}});
    launch(Platform::Android, 5);
    const std::vector<double> times = watchRequests("version.txt", 200, STEP);
    // Unshortened, the twelfth request would come at 31 + 6 * 30 = 211 s, so there are eleven;
    // with each pause a fifth shorter, the thirteenth comes at 192.8 s and the fourteenth at
    // 216.8.
    EXPECT_THAT(times.size(), testing::AllOf(testing::Ge(11u), testing::Le(13u)));
    expectPauses(times, STEP);
    EXPECT_EQ(tip(), "正在为您启动游戏..");
}

TEST_F(UpdateTest, StopsOnItsTipAfterThreeHundredRetriesWithPausesBetween)
{
    constexpr double STEP = 0.25;
    http.serveText("/p/version.txt", "c575\nd1\nf1");
    launch(Platform::Android, 5);
    // Even unshortened, 300 pauses add up to 31 + 295 * 30 = 8881 s, so 10000 s leave time for a
    // request too many to show.
    const std::vector<double> times = watchRequests(".zip", 10000, STEP);
    EXPECT_EQ(times.size(), 301u);
    expectPauses(times, STEP);
    EXPECT_THAT(tip(), testing::EndsWith("%!."));
    EXPECT_FALSE(isHandedOver());
}

TEST_F(UpdateTest, APackageForTheWritablePathMayNotTakeTheClientsOwnNames)
{
    const std::string taken[] = {"1_2",
                                 "0_9/res/x",
                                 "updateFile.zip",
                                 "updateFile.zip.part/x",
                                 "updateFile.zip.unpacked",
                                 "plusPackage.zip.part",
                                 "store.json",
                                 "store.json.new/x",
                                 "store.json.unreadable"};
    for (const std::string& name : taken) {
        http.serveText("/p/version.txt", "c1\nd1\nf1\ng577");
        // A package with g is unpacked into the writable path itself, where the client's own files
        // are. The first one pairs a fair file with a taken name and is refused; the retry gets
        // the good one.
        http.serve("/p/g577.zip", {{makeZip({{"res/g577", "taken"}, {name, "x"}})}, {packageOf("g577")}});
        ASSERT_TRUE(launch(Platform::Android, 5).start()) << name;
        EXPECT_EQ(writable.read("res/g577"), "g577") << name;
        EXPECT_EQ(log.count("takes a name of the client's own"), 1) << name;
        log.lines.clear();
    }
}

TEST_F(UpdateTest, RemovesWhatAnEarlierRunLeftBeforeItUnpacks)
{
    // Both places where packages are unpacked: the writable path and the folder of the version.
    const std::string leftovers[] = {"updateFile.zip", "updateFile.zip.part", "updateFile.zip.unpacked/res/big",
                                     "1_2/updateFile.zip.part", "1_2/updateFile.zip.unpacked/res/big"};
    for (const std::string& name : leftovers)
        writable.write(name, "left");
    offer({"c575"});
    ASSERT_TRUE(launch(Platform::Android, 5).start());
    EXPECT_EQ(writable.read("1_2/res/c575"), "c575");
    for (const std::string& name : leftovers)
        EXPECT_FALSE(writable.exists(name)) << name;
}

TEST_F(UpdateTest, AKeptPackageIsUnpackedIntoItsFolderWithoutADownload)
{
    for (const auto& [name, folder] : {std::pair<std::string, std::string>{"c575", "1_2/"}, {"g576", ""}}) {
        offer({name});
        // The run before has ended, and its store with it.
        game.reset();
        // The store holds the kind's letter before the package's name, such as `cc575`, and the
        // package lies in the folder of its kind.
        writable.write(Client::STORE_FILE, concat(R"({"PACKET_DOWNLOAD": ")", name.front(), name, "\"}"));
        writable.write(folder + "updateFile.zip", packageOf(name));
        ASSERT_TRUE(launch(Platform::Android, 5).start());
        EXPECT_THAT(takePackagePaths(), IsEmpty());
        EXPECT_EQ(writable.read(concat(folder, "res/", name)), name);
    }
}

TEST_F(UpdateTest, TakesItsVersionFromTheBuildFile)
{
    offer({"c574", "d575", "f600"});
    // An unreadable build file leaves version 574, for which c574 is not newer; a version of 575
    // drops d575 as well.
    const std::pair<std::string_view, Texts> cases[] = {
        {"corrupt", {"/p/d575.zip", "/p/f600.zip"}},
        {R"({"resVersion": 575})", {"/p/f600.zip"}},
    };
    for (const auto& [buildFile, expected] : cases) {
        resources.write("res/build.json", buildFile);
        ASSERT_TRUE(launch(Platform::Android, 5).start());
        EXPECT_EQ(takePackagePaths(), expected);
    }
}

TEST_F(UpdateTest, AdditionsAreForOneChannelAndNothingIsForAVersionInReview)
{
    offer({"a1,a2"});
    // This launch and the next differ in nothing but the channel, and the additions come to 99
    // alone.
    ASSERT_TRUE(launch(Platform::Android, 98).start());
    EXPECT_THAT(takePackagePaths(), IsEmpty());
    ASSERT_TRUE(launch(Platform::Android, 99).start());
    EXPECT_THAT(takePackagePaths(), ElementsAre("/p/a1.zip", "/p/a2.zip"));
    EXPECT_EQ(game->client.getKeyValueStore().get("ADDITIONVERSION"), "2");
    EXPECT_FALSE(globalData.isShenHe);

    // 1.2 is this client's version, so it is in review, and neither a3 nor c575 is fetched though
    // both are newer.
    offer({"a3", "c575", "p1.1,p1.2"});
    ASSERT_TRUE(launch().start());
    EXPECT_THAT(takePackagePaths(), IsEmpty());
    EXPECT_TRUE(globalData.isShenHe);
}

TEST_F(UpdateTest, WithoutAHostTheGameWaitsForItsExtensionPacksAndAtMostThreeRetries)
{
    offer({"b1,b2"});
    http.serveText("/p/b2.zip", "corrupt");
    launch(Platform::Android, SDK_ID_WITHOUT_HOST);
    EXPECT_THAT(watchTips(), testing::Contains(testing::HasSubstr("b2(2/2)")));
    // b2 is asked for once and retried three times; then the game opens without it.
    EXPECT_THAT(takePackagePaths(), ElementsAre("/p/b1.zip", "/p/b2.zip", "/p/b2.zip", "/p/b2.zip", "/p/b2.zip"));
    EXPECT_TRUE(game->server.isOpen());
    EXPECT_EQ(tip(), "");
    EXPECT_FALSE(globalData.isExtImageLoaded());

    // Now b2 can be unpacked. b1 is not fetched again, as it was kept from the launch before.
    offer({"b1,b2"});
    ASSERT_TRUE(launch().start());
    EXPECT_THAT(takePackagePaths(), ElementsAre("/p/b2.zip"));
    EXPECT_EQ(writable.read("res/b2"), "b2");
    EXPECT_TRUE(globalData.isExtImageLoaded());
}

TEST_F(UpdateTest, WithAHostTheExtensionPacksComeUnseenAndOverWifiOnly)
{
    offer({"b1"});
    launch(Platform::iOS, 5).host.answers["17"] = "3";
    game->frames(60);
    EXPECT_TRUE(game->server.isOpen());
    EXPECT_THAT(takePackagePaths(), IsEmpty());

    // A new client has a new host, without that answer.
    launch();
    EXPECT_THAT(watchTips(), testing::Each(testing::StartsWith("正在为您启动游戏")));
    EXPECT_TRUE(game->runUntil([] { return globalData.isExtImageLoaded(); }));
}

} // namespace
} // namespace nuvo
