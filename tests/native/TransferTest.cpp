// The loader and the update manager, with real threads and a real HTTP server.
#include "native/AssetsUpdateMgr.h"
#include "native/LoaderManager.h"
#include "native/WorkerPool.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"
#include "support/Zip.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace nuvo {
namespace {

using Fault = HttpAnswer::Fault;

class TransferTest : public testing::Test, public TestEngine {
protected:
    TransferTest()
    {
        updater.setTempZipFile("kept.zip");
        updater.setWritablePath(folder.path() + "/target");
        updater.setUncompressFilePath(folder.path() + "/target");
    }

    void pumpUntil(const std::function<bool()>& condition)
    {
        EXPECT_FALSE(condition()) << "answered inside the call";
        ASSERT_TRUE(eventually([&] {
            workers.pump();
            return condition();
        }));
    }

    LoaderResult load(void (LoaderManager::*get)(const std::string&, LoaderManager::Callback), const std::string& what)
    {
        std::optional<LoaderResult> answer;
        (loader.*get)(what, [&, thread = std::this_thread::get_id()](const LoaderResult& result) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            answer = result;
        });
        pumpUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    /// What the updater reports until its step ends.
    std::string reports()
    {
        pumpUntil([&] { return reported.ends_with("4 ") || reported.ends_with("6 ") || reported.ends_with('!'); });
        return std::exchange(reported, {});
    }

    LogCapture log;
    HttpServer http;
    WorkerPool workers{2};
    LoaderManager loader{workers, files, engine.textures, engine.spriteFrames};
    std::string reported;
    std::vector<int> progress;
    AssetsUpdateMgr updater{workers,
                            {[this](UpdateError error) { reported += concat("error ", error, '!'); },
                             [this](int percent) {
                                 progress.push_back(percent);
                                 if (percent == 100)
                                     reported += "100% ";
                             },
                             [this](UpdateStatus status) { reported += concat(status, ' '); }}};
};

TEST_F(TransferTest, OnlyAWholeGoodAnswerIsAText)
{
    http.serve("/a", {{"whole"}, {"cut off", Fault::cut}, {"sorry", Fault::none, 500}, {"moved", Fault::none, 301}});
    EXPECT_EQ(load(&LoaderManager::getRemote, http.url("/a")).getStrData(), "whole");

    folder.write("local", "private");
    const std::string failing[] = {http.url("/a"),
                                   http.url("/a"),
                                   http.url("/a"),
                                   http.url("/b?token=secret"),
                                   "file://" + folder.file("local"),
                                   "http://me:secret@127.0.0.1:1/",
                                   ""};
    for (const std::string& address : failing)
        EXPECT_FALSE(load(&LoaderManager::getRemote, address).ok()) << address;
    EXPECT_EQ(log.count("Cannot fetch"), std::ssize(failing));
    EXPECT_EQ(log.count("secret"), 0);
}

TEST_F(TransferTest, HoldsABinaryFileUntilItsLastQuoteIsRemoved)
{
    folder.write("data", "\1");
    EXPECT_EQ(load(&LoaderManager::getBinary, "data").getData().readUByte(), 1);
    folder.write("data", "\2");
    EXPECT_EQ(load(&LoaderManager::getBinary, "data").getData().readUByte(), 1);
    loader.removeAQuote("data");
    loader.removeAQuote("data");
    EXPECT_EQ(load(&LoaderManager::getBinary, "data").getData().readUByte(), 2);
    EXPECT_FALSE(load(&LoaderManager::getBinary, "missing").ok());
}

TEST_F(TransferTest, AnswersForEveryPictureAndLogsTheBadOnes)
{
    writePng(folder, "good.png");
    folder.write("corrupt.png", "not a picture");
    int answers = 0;
    for (const char* path : {"good.png", "corrupt.png", "missing.png"})
        loader.getPic(path, [&answers] { ++answers; });
    pumpUntil([&] { return answers == 3; });

    EXPECT_TRUE(engine.textures.find("good.png"));
    EXPECT_EQ(engine.textures.getCount(), 1u);
    EXPECT_EQ(log.count("corrupt.png"), 1);
    EXPECT_EQ(log.count("missing.png"), 1);
}

TEST_F(TransferTest, DownloadsAndUnpacksOverTheInstalledFiles)
{
    folder.write("target/res/old.txt", "old");
    folder.write("target/res/both.txt", "old");
    const std::string large(300000, 'n');
    http.serveText("/p.zip", makeZip({{"res/", ""}, {"res/both.txt", large}, {"res/new/empty.txt", ""}}));

    updater.download(http.url("/p.zip"));
    // The whole figure comes again after `allDone`, whose listener may have forgotten it.
    EXPECT_THAT(reports(), testing::MatchesRegex("2 3 (100% )?1 100% 4 "));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 100);

    updater.uncompress();
    EXPECT_EQ(reports(), "5 6 ");
    EXPECT_EQ(folder.read("target/res/old.txt"), "old");
    EXPECT_EQ(folder.read("target/res/both.txt"), large);
    EXPECT_TRUE(folder.exists("target/res/new/empty.txt"));

    updater.removeDownloadPacket();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("target")), {}), 1);
}

TEST_F(TransferTest, AFailedDownloadKeepsNoFile)
{
    http.serve("/p.zip", {{"half of this", Fault::cut}, {"gone", Fault::none, 404}});
    for (int i = 0; i < 2; ++i) {
        updater.download(http.url("/p.zip"));
        EXPECT_EQ(reports(), "2 3 error 1!");
        EXPECT_TRUE(std::filesystem::is_empty(folder.file("target")));
    }
    folder.write("file", "");
    updater.setWritablePath(folder.file("file"));
    updater.download(http.url("/p.zip"));
    EXPECT_EQ(reports(), "2 3 error 0!");
}

TEST_F(TransferTest, ABadPackageChangesNoInstalledFile)
{
    const auto packageWith = [](const ZipEntry& entry) { return makeZip({{"a.txt", "new"}, entry}); };
    const std::string sound = packageWith({"z.txt", "checked"});
    std::string flipped = sound;
    flipped.at(flipped.find("checked")) = 'C';
    const std::string packages[] = {
        "not a package",
        sound.substr(0, sound.size() - 10),
        flipped,
        packageWith({"../escaped", "x"}),
        packageWith({"res/../../escaped", "x"}),
        packageWith({folder.file("escaped"), "x"}),
        packageWith({"link", "..", true}),
        packageWith({"res", "a file for a folder"}),
        packageWith({"res/b.txt/c", "a folder for a file"}),
        packageWith({"kept.zip.part/x", "the name of a download"}),
        packageWith({"kept.zip.unpacked", "the name of the staging folder"}),
        // Three entries of one deflated kernel, and one that is honest but too large.
        makeZipOfZeros({"x.txt", "y.txt", "z.txt"}, 1000, true),
        makeZipOfZeros({"large.txt"}, (1 << 30) + 1, false),
    };
    folder.write("target/a.txt", "old");
    folder.write("target/res/b.txt", "old");
    for (const std::string& package : packages) {
        folder.write("target/kept.zip", package);
        updater.uncompress();
        EXPECT_EQ(reports(), "5 error 3!") << &package - packages;
        EXPECT_EQ(folder.read("target/a.txt"), "old");
        EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 5);
    }
}

TEST_F(TransferTest, UnpacksEntriesOfZerosThatShareNoBytes)
{
    folder.write("target/kept.zip", makeZipOfZeros({"res/a.txt", "res/b.txt"}, 100000, false));
    updater.uncompress();
    EXPECT_EQ(reports(), "5 6 ");
    EXPECT_EQ(folder.read("target/res/b.txt"), std::string(100000, '\0'));
}

TEST_F(TransferTest, TheBuildFileIsMovedLast)
{
    // A link that leads nowhere passes the checks, and then stops the moving as a full disk would.
    std::filesystem::create_symlink("nowhere", folder.file("target/z"));
    folder.write("target/kept.zip", makeZip({{"res/build.json", "{}"}, {"z/late.txt", "x"}}));
    updater.uncompress();
    EXPECT_EQ(reports(), "5 error 3!");
    EXPECT_FALSE(folder.exists("target/res/build.json"));
}

} // namespace
} // namespace nuvo
