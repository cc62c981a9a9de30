#include "native/KeyValueStore.h"
#include "native/ResourceFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <fstream>
#include <thread>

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
    {
        KeyValueStore first(file);
        first.set("userName", "哪吒\n\"三太子\"");
        first.set("ill-formed", "\xFF");
        // It lands before the store ends, without a flush.
    }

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

/// Holds each write back until it is released, and notes what it was given and on which thread.
class HeldWriter {
public:
    KeyValueStore::FileWriter writer()
    {
        return [this](const std::string& file, std::string_view text) {
            std::unique_lock lock(_mutex);
            texts.emplace_back(text);
            threads.push_back(std::this_thread::get_id());
            _changed.notify_all();
            // A store that wrote on the caller's thread would wait here for ever, not fail.
            _changed.wait_for(lock, std::chrono::seconds(5), [this] { return _released; });
            std::ofstream(file) << text;
            return true;
        };
    }
    void waitForWrites(std::size_t count)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return texts.size() >= count; });
    }
    void release()
    {
        const std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

    // Read only once the writes have landed.
    std::vector<std::string> texts;
    std::vector<std::thread::id> threads;

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _released = false;
};

TEST(KeyValueStoreTest, WritesOffTheCallersThreadInOrderAndTheNewestWins)
{
    const TempFolder root;
    HeldWriter held;
    {
        KeyValueStore store(root.file("store"), held.writer());
        store.set("a", "1");
        // The write is under way and cannot end, yet the calls return and the store answers at once.
        held.waitForWrites(1);
        store.set("a", "2");
        store.set("b", "3");
        store.set("a", "4");
        EXPECT_EQ(store.get("a"), "4");
        held.release();
    }

    // Those that waited together are written once, as the last of them left the store.
    ASSERT_EQ(held.texts.size(), 2U);
    EXPECT_EQ(nlohmann::json::parse(held.texts[0]), nlohmann::json({{"a", "1"}}));
    EXPECT_EQ(nlohmann::json::parse(held.texts[1]), nlohmann::json({{"a", "4"}, {"b", "3"}}));
    for (const std::thread::id thread : held.threads)
        EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(KeyValueStore(root.file("store")).get("a"), "4");
}

TEST(KeyValueStoreTest, FlushWaitsForTheWrites)
{
    const TempFolder root;
    KeyValueStore store(root.file("a/store"));
    for (int i = 0; i < 50; ++i)
        store.set("count", std::to_string(i));
    store.flush();
    EXPECT_EQ(KeyValueStore(root.file("a/store")).get("count"), "49");
    EXPECT_FALSE(root.exists("a/store.new"));
}

} // namespace
} // namespace nuvo
