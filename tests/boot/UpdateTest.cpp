// The hot update and the extension packs, against a real HTTP server.
#include "BootTest.h"

#include "boot/GameConfig.h"
#include "boot/UpdateCatalogue.h"
#include "data/records/GlobalData.h"
#include "support/Zip.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

TEST(UpdateCatalogueTest, ChoosesAddressesByKey)
{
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
    const auto list =
        VersionList::parse("a9\nc576\ng580\nd575\nu577\nf574\nv570,v578,v\ncx\na3,a1,a2\nb1,b2\np1.0,x1.1\nz");
    const auto names = [&](std::optional<int> additionVersion) {
        std::string text;
        for (const UpdatePackage& package : list.choose(574, additionVersion))
            text += package.name;
        return text;
    };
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

    static std::string packageOf(const std::string& name) { return makeZip({{"res/" + name, name}}); }

    /// Lists the lines beside old ones of the three kinds that are needed, and serves their packages.
    void offer(const Texts& lines)
    {
        http.serveText("/p/version.txt", "c1\nd1\nf1\n" + join(lines, "\n"));
        for (const std::string& name : split(join(lines, ","), ","))
            http.serveText(concat("/p/", name, ".zip"), packageOf(name));
    }

    Texts takePackagePaths()
    {
        Texts paths = http.takePaths();
        std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".zip"); });
        return paths;
    }

    /// The tips that are seen until the client has connected.
    Texts watchTips()
    {
        Texts tips;
        game->runUntil([&] {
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
    EXPECT_THAT(watchTips(),
                testing::IsSupersetOf(Texts{"正在为您启动游戏", "正在为您启动游戏..", package + "c575(1/3),进度为-1%.",
                                            package + "c575(1/3),进度为34%..", package + "d576(2/3),进度为68%..",
                                            package + "f577(3/3),进度为100%..", "正在为您启动游戏,请稍等..."}));
    EXPECT_EQ(game->files.readText("res/f577"), "f577");
    EXPECT_EQ(game->client.getKeyValueStore().get("PACKET_DOWNLOAD"), "");
}

TEST_F(UpdateTest, TakesTheBackupOnTheSecondAttemptOnly)
{
    http.serve("/p/version.txt", {{""}, {"c1\nd1"}, {"c575\nd1\nf1"}});
    http.serve("/p/c575.zip", {{"corrupt"}, {packageOf("c575")}});
    ASSERT_TRUE(launch(Platform::iOS, 5).start());
    EXPECT_THAT(http.takePaths(),
                ElementsAre("/urlconfig/url.txt", "/p/version.txt", "/backup/version.txt", "/p/version.txt",
                            "/p/version.txt", "/p/c575.zip", "/backup/c575.zip", "/p/c575.zip"));
    EXPECT_EQ(log.count("#version.txt加载失败"), 2);
    EXPECT_EQ(log.count("#验证不通过f"), 1);
}

TEST_F(UpdateTest, StopsOnItsTipAfterThreeHundredRetries)
{
    http.serveText("/p/version.txt", "c575\nd1\nf1");
    launch(Platform::Android, 5).frames(400);
    EXPECT_EQ(takePackagePaths().size(), 301u);
    EXPECT_THAT(tip(), testing::EndsWith("%!."));
    EXPECT_FALSE(isHandedOver());
}

TEST_F(UpdateTest, AKeptPackageIsUnpackedIntoItsFolderWithoutADownload)
{
    for (const auto& [name, folder] : {std::pair<std::string, std::string>{"c575", "1_2/"}, {"g576", ""}}) {
        offer({name});
        // The run before has ended, and its store with it.
        game.reset();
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
    ASSERT_TRUE(launch(Platform::Android, 98).start());
    EXPECT_THAT(takePackagePaths(), IsEmpty());
    ASSERT_TRUE(launch(Platform::Android, 99).start());
    EXPECT_THAT(takePackagePaths(), ElementsAre("/p/a1.zip", "/p/a2.zip"));
    EXPECT_EQ(game->client.getKeyValueStore().get("ADDITIONVERSION"), "2");
    EXPECT_FALSE(globalData.isShenHe);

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
    EXPECT_THAT(takePackagePaths(), ElementsAre("/p/b1.zip", "/p/b2.zip", "/p/b2.zip", "/p/b2.zip", "/p/b2.zip"));
    EXPECT_TRUE(game->server.isOpen());
    EXPECT_EQ(tip(), "");
    EXPECT_FALSE(globalData.isExtImageLoaded());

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

    launch();
    EXPECT_THAT(watchTips(), testing::Each(testing::StartsWith("正在为您启动游戏")));
    EXPECT_TRUE(game->runUntil([] { return globalData.isExtImageLoaded(); }));
}

} // namespace
} // namespace nuvo
