#include "native/KeyValueStore.h"
#include "native/ResourceFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace nuvo {
namespace {

TEST(ResourceFilesTest, LooksInTheVersionFolderThenTheWritablePathThenTheBuild)
{
    const TempFolder root;
    for (const char* name : {"build/a", "build/b", "build/c", "data/a", "data/b", "data/1_2/a", "data/1_1/c"})
        root.write(name, name);
    ResourceFiles files(root.file("build"), root.file("data"));
    files.setVersion("1_2");

    EXPECT_EQ(files.readText("a"), "data/1_2/a");
    EXPECT_EQ(files.readText("b"), "data/b");
    EXPECT_EQ(files.readText("c"), "build/c");
    EXPECT_FALSE(files.read("d"));
    EXPECT_FALSE(files.read("1_2"));
}

TEST(ResourceFilesTest, RefusesPathsThatLeaveTheRoots)
{
    const TempFolder root;
    root.write("secret", "s");
    root.write("build/res/a..b", "fine");
    const ResourceFiles files(root.file("build"));
    const LogCapture log;

    const std::string paths[] = {"../secret", "res/../../secret", "res\\..\\..\\secret", root.file("secret"),
                                 std::string("res/a..b\0x", 10)};
    for (const std::string& path : paths)
        EXPECT_FALSE(files.read(path)) << path;
    EXPECT_EQ(log.count("Refused"), std::ssize(paths));
    EXPECT_EQ(files.readText("res/a..b"), "fine");
}

TEST(ResourceFilesTest, RefusesAFileTooLargeToHold)
{
    const TempFolder root;
    const ResourceFiles files(root.path());
    const LogCapture log;
    // Sparse: the disk holds nothing of it, and only what reads it whole would need the memory.
    for (const char* name : {"res/data/nuvosy.txt", "res/GameUI/ui.data"}) {
        root.write(name, "");
        std::filesystem::resize_file(root.file(name), ResourceFiles::MAX_FILE_SIZE + 1);
    }
    EXPECT_FALSE(files.read("res/data/nuvosy.txt"));
    EXPECT_FALSE(files.readText("res/GameUI/ui.data"));
    EXPECT_EQ(log.count("too large"), 2);

    std::filesystem::resize_file(root.file("res/GameUI/ui.data"), ResourceFiles::MAX_FILE_SIZE);
    const auto atTheBound = files.read("res/GameUI/ui.data");
    ASSERT_TRUE(atTheBound);
    EXPECT_EQ(atTheBound->size(), ResourceFiles::MAX_FILE_SIZE);
}

TEST(KeyValueStoreTest, LastsFromRunToRun)
{
    const TempFolder root;
    const std::string file = root.path() + "/new/store.json";
    KeyValueStore first(file);
    first.set("userName", "哪吒\n\"三太子\"");
    first.set("ill-formed", "\xFF");

    EXPECT_EQ(KeyValueStore(file).get("userName"), "哪吒\n\"三太子\"");
    EXPECT_EQ(KeyValueStore(file).get("never written"), "");
}

TEST(KeyValueStoreTest, SetsEveryUnreadableFileAside)
{
    const TempFolder root;
    const LogCapture log;
    for (const char* content : {"{\"cut\": \"sho", "{\"a\": 1}"}) {
        root.write("store", content);
        KeyValueStore(root.file("store")).set("key", "value");
    }
    EXPECT_EQ(root.read("store.unreadable"), "{\"cut\": \"sho");
    EXPECT_EQ(root.read("store.unreadable2"), "{\"a\": 1}");
    EXPECT_EQ(log.count("set aside"), 2);
    EXPECT_EQ(KeyValueStore(root.file("store")).get("key"), "value");
}

} // namespace
} // namespace nuvo
