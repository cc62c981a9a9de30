/*
 * Drives the source cache with real files, and with frames and a clock moved by hand. A request
 * returns a quote, which counts as a reference while it is held. The cache starts a load on every
 * second frame, the worker pool's pump() delivers the answer, and the callbacks of the quotes
 * still held run then. After the last quote is given back, the clear policy and the clock decide
 * when the texture and its sprite frames go. Giving a quote back also withdraws its callback, so
 * quotes are kept in variables even where nothing reads them.
 */
#include "core/SourceCacheManager.h"
#include "core/TickManager.h"
#include "engine/Button.h"
#include "native/LoaderManager.h"
#include "native/WorkerPool.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"
#include "support/ManualServerClock.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <atomic>

namespace nuvo {
namespace {

using enum SourceClearType;

class SourceCacheTest : public testing::Test, public TestEngine {
protected:
    SourceCacheTest()
    {
        writeSheet(folder, "a", {"frame.png"});
        writePng(folder, "b.png");
        writePng(folder, "c.png");
        cache.setup(ticks);
    }

    /// Two frames, in which no load is answered.
    void pass()
    {
        ticks.enterFrame(0);
        ticks.enterFrame(0);
    }

    void passAndAnswer()
    {
        pass();
        workers.pump();
    }

    Action note(char mark)
    {
        return [this, mark] { called += mark; };
    }

    TickManager ticks;
    ManualServerClock clock;
    // Without worker threads a load is answered only by pump(), so a test chooses when that
    // happens.
    WorkerPool workers{0};
    LoaderManager loader{workers, files, engine.textures, engine.spriteFrames};
    SourceCacheManager cache{engine, loader, clock};
    std::string called;
};

TEST_F(SourceCacheTest, StartsOneLoadEverySecondFrameWithUrgentOnesFirst)
{
    const SourceQuote quotes[] = {cache.addPlist("a.png", note('a')), cache.addQuote("b.png", false, note('b')),
                                  cache.addQuote("c.png", false, note('c'), neverClear, true),
                                  cache.addPlist("a.png", note('A'))};
    for (int frame = 0; frame < 6; ++frame) {
        called += '.';
        ticks.enterFrame(0);
        workers.pump();
    }
    // The urgent c overtakes the earlier requests, then a and b follow in order of request. Both
    // callbacks for a.png run on one answer because they share a load: three textures for four
    // quotes.
    EXPECT_EQ(called, "..c..aA..b");
    EXPECT_EQ(renderer.texturesMade, 3);
    EXPECT_TRUE(engine.spriteFrames.find("frame.png"));
    EXPECT_EQ(cache.getQuoteCount("a.png"), 2);

    // The sheet is already loaded, so the callback runs inside the call, without a frame.
    const SourceQuote loaded = cache.addPlist("a.png", note('!'));
    EXPECT_TRUE(called.ends_with('!'));
}

TEST(SourceCacheThreadTest, ASheetIsReadOnAWorkerAndAddedBetweenFrames)
{
    TestEngine base;
    writeSheet(base.folder, "a", {"read.png"});
    TickManager ticks;
    const ManualServerClock clock;
    WorkerPool workers(1);
    LoaderManager loader(workers, base.files, base.engine.textures, base.engine.spriteFrames);
    SourceCacheManager cache(base.engine, loader, clock);
    cache.setup(ticks);

    bool called = false;
    const SourceQuote quote = cache.addPlist("a.png", [&] { called = true; });
    ticks.enterFrame(0);
    ticks.enterFrame(0);
    // The one worker takes its jobs in order, so this one ends after the sheet's.
    std::atomic<bool> read = false;
    workers.run([&read] { return read = true; }, [](bool) {});
    ASSERT_TRUE(eventually([&] { return read.load(); }));

    // What the game's thread reads from here on is another sheet.
    writeSheet(base.folder, "a", {"late.png"});
    // The worker has read the sheet, yet nothing is added before pump(). Finding read.png
    // afterwards, with late.png on disk, shows that pump() does not read the sheet again.
    EXPECT_FALSE(called);
    EXPECT_EQ(base.engine.spriteFrames.getCount(), 0U);
    workers.pump();
    EXPECT_TRUE(called);
    EXPECT_TRUE(base.engine.spriteFrames.find("read.png"));
    EXPECT_FALSE(base.engine.spriteFrames.find("late.png"));
}

// At exactly 180000 ms a source is still held and 1 ms later it is freed, for clearFiveM,
// clearOneM and the unknown 9 alike. changeSceneAndFiveM starts counting only at a change of map
// after the last quote is gone, hence "+++++-".
TEST_F(SourceCacheTest, FreesByThePolicyOfTheFirstRequest)
{
    // Whether it is held: at once, after 180000 ms, after 1 ms more, and likewise after a change of map.
    const std::pair<SourceClearType, std::string_view> cases[] = {
        {clearImmediately, "------"},    {clearFiveM, "++----"},         {clearOneM, "++----"},
        {changeSceneAndFiveM, "+++++-"}, {SourceClearType{9}, "++----"}, {neverClear, "++++++"},
    };
    // neverClear has to be the last case: its record outlives the loop, and a later request for
    // a.png would join it and its policy.
    for (const auto& [policy, expected] : cases) {
        SourceQuote quote = cache.addPlist("a.png", {}, policy);
        passAndAnswer();
        quote.reset();
        clock.time += 1000;
        // A new reference stops the clock, and so does not let a change of map start it.
        quote = cache.addPlist("a.png", {}, clearImmediately);
        cache.changeScene();
        clock.time += 1e6;
        pass();
        quote.reset();

        std::string held;
        for (int round = 0; round < 2; ++round) {
            for (const double wait : {0, 180000, 1}) {
                clock.time += wait;
                pass();
                held += engine.textures.find("a.png") ? '+' : '-';
                EXPECT_EQ(engine.spriteFrames.getCount(), engine.textures.getCount());
            }
            cache.changeScene();
        }
        EXPECT_EQ(held, expected) << static_cast<int>(policy);
    }
}

TEST_F(SourceCacheTest, AQuoteThatIsGivenBackIsNotCalled)
{
    SourceQuote withdrawnByTheFirst;
    SourceQuote first = cache.addPlist("a.png", [&] { withdrawnByTheFirst.reset(); });
    withdrawnByTheFirst = cache.addPlist("a.png", note('w'));
    SourceQuote replaced = cache.addPlist("a.png", note('r'));
    replaced = cache.addPlist("a.png", note('k'));
    const SourceQuote moved = std::move(replaced);
    // One answer serves all these quotes. The first callback gives back the next quote before its
    // turn, so w is not called. Assigning to replaced gives back the quote of r, while moving
    // keeps that of k alive, which leaves two.
    passAndAnswer();
    EXPECT_EQ(called, "k");
    EXPECT_EQ(cache.getTotalQuoteCount(), 2);

    cache.dispose();
    freeDisposed();
    // A quote can be given back after the cache was disposed. As moved is still held, the textures
    // went with the cache and not with the last quote.
    first.reset();
    EXPECT_EQ(renderer.texturesAlive(), 0);
}

TEST_F(SourceCacheTest, PutsPicturesOnlyOnLivingNodesThatShowOne)
{
    const LogCapture log;
    Sprite sprite;
    Button button(engine);
    Node plain;
    auto gone = makeOwned<ImageView>(engine);
    ImageView unlucky(engine);
    const SourceQuote quotes[] = {
        cache.setImage(sprite, "b.png", clearFiveM, note('s')), cache.setImage(button, "b.png", clearFiveM, note('b')),
        cache.setImage(plain, "b.png", clearFiveM, note('p')), cache.setImage(*gone, "b.png", clearFiveM, note('g')),
        cache.setImage(unlucky, "missing.png", clearFiveM, note('m'))};
    gone.reset();
    freeDisposed();
    passAndAnswer();
    // b.png and missing.png are two loads and need two rounds. m is called although its load
    // fails; p is not, as a plain node shows no picture, nor g, whose node is gone.
    passAndAnswer();

    EXPECT_EQ(called, "sbm");
    EXPECT_EQ(sprite.getSize(), (Size{8, 8}));
    EXPECT_TRUE(button.getSpriteFrame());
    EXPECT_EQ(log.count("missing.png"), 1);
}

TEST_F(SourceCacheTest, ARecordFreedWhileQueuedOrLoadingLeavesNothing)
{
    cache.addPlist("a.png", note('a'), clearImmediately).reset();
    cache.addQuote("b.png", false, note('b'), clearImmediately).reset();
    passAndAnswer();
    freeDisposed();
    passAndAnswer();

    EXPECT_EQ(called, "");
    // The load of a.png had begun, so its answer still makes a texture, which is dropped because
    // its record is gone.
    EXPECT_EQ(renderer.texturesMade, 1) << "the queued one is never loaded";
    EXPECT_EQ(renderer.texturesAlive(), 0);
    EXPECT_EQ(engine.spriteFrames.getCount(), 0u);
}

TEST_F(SourceCacheTest, ALateAnswerDoesNotCompleteANewerRecord)
{
    cache.addQuote("a.png", false, {}, clearImmediately).reset();
    pass();
    const SourceQuote newer = cache.addPlist("a.png", note('n'));
    // This answers the load of the freed record. The newer one for the same name waits for its own
    // load, which brings the sheet's frames.
    workers.pump();
    EXPECT_EQ(called, "");

    passAndAnswer();
    EXPECT_EQ(called, "n");
    EXPECT_TRUE(engine.spriteFrames.find("frame.png"));
}

} // namespace
} // namespace nuvo
