// Sound, click routing, the trigger runner and the text table.
#include "base/Random.h"
#include "core/DoubleClickManager.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/TickManager.h"
#include "core/TriggerManager.h"
#include "core/YuyanbaoManager.h"
#include "support/LogCapture.h"
#include "support/ManualServerClock.h"
#include "support/RecordingAudio.h"

#include <gmock/gmock.h>

#include <set>

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::Pair;

class SoundTest : public testing::Test {
protected:
    RecordingAudio audio;
    SeededRandom random{1};
    // An empty optional means no map has been entered, 0 a map without music of its own. The sound
    // manager reads it through a lambda on use, so a test can change it after construction.
    std::optional<int> mapMusic;
    SoundManager sound{audio, random, [this] { return mapMusic; }, false};
};

TEST_F(SoundTest, PlaysEffectsUnlessMutedOrSilent)
{
    EXPECT_EQ(audio.musicVolume, 0.2);
    sound.playSound(0);
    sound.playSound(SoundManager::BTN);
    sound.playSound(7);
    EXPECT_THAT(audio.effects, ElementsAre("res/music/Sound1001.mp3", "res/music/7.mp3"));
    sound.playSound(8, true);
    // Of the three effects started, just the one with true is kept in playing, which gives the
    // mute below something to stop.
    EXPECT_THAT(audio.playing, ElementsAre(Pair(3, "res/music/8.mp3")));

    sound.setSoundMute(true);
    sound.playSound(9);
    // This manager is not muted itself, so its silence comes from the last constructor argument
    // alone.
    SoundManager onWindows(audio, random, {}, true);
    onWindows.playSound(9);
    onWindows.playMusic(9001);
    EXPECT_TRUE(audio.playing.empty());
    EXPECT_EQ(audio.musicStarts, 0);
}

TEST_F(SoundTest, KeepsMusicThatIsPlayingAndDrawsOneForAMapWithout)
{
    sound.playMusic(9001);
    sound.playMusic(9001);
    EXPECT_EQ(audio.musicStarts, 1);

    // With 0 the music is drawn from two numbers. The fixed seed makes the draws repeatable, and
    // the set keeps the names unique and sorted for ElementsAre.
    mapMusic = 0;
    std::set<std::string> heard;
    for (int i = 0; i < 20; ++i) {
        sound.updateAndPlayCurrentMusic();
        heard.insert(audio.music);
    }
    EXPECT_THAT(heard, ElementsAre("res/music/1001.mp3", "res/music/1002.mp3"));
}

TEST_F(SoundTest, UnmutingStartsTheMusicOfAMapThatWasEnteredInSilence)
{
    sound.setMusicMute(true);
    sound.setMusicMute(false);
    EXPECT_EQ(audio.musicStarts, 0) << "before any map";

    mapMusic = 5;
    sound.updateAndPlayCurrentMusic();
    sound.setMusicMute(true);
    // The map changes while music is muted, so unmuting must ask for the map's number again: 6
    // starts, not the earlier 5.
    mapMusic = 6;
    sound.updateAndPlayCurrentMusic();
    EXPECT_EQ(audio.music, "");
    sound.setMusicMute(false);
    EXPECT_EQ(audio.music, "res/music/6.mp3");
}

struct Grid : Object, ClickReceiver {
    Grid(char name, std::string& heard)
        : name(name)
        , heard(heard)
    {
    }
    void singleClick(Object&) override { heard += concat('1', name); }
    void doubleClick(Object&) override { heard += concat('2', name); }

    char name;
    std::string& heard;
};

// A lone click is reported as single after 300 ms, a second one on the same grid within that time
// as double at once. In "a.b..." the click on b ends the wait for a, so 1a comes right away and 1b
// three frames later. In "a___a..." the second click is too late for a double and replaces the
// first, which goes unreported.
TEST(DoubleClickTest, RoutesClicks)
{
    // A letter clicks that grid, "." is a frame of 100 ms, "_" is 100 ms without a tick, "c" clears, "x" ends grid a.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a..a....", "..2a...."}, {"a....a...", "...1a....1a"}, {"a.b...", ".1a...1b"}, {"a.b.b...", ".1a.2b..."},
        {"a___a...", "___...1a"}, {"a.c...", "...."},           {"a.x...", "...."},     {"aaa...", "2a...1a"},
    };
    for (const auto& [script, expected] : cases) {
        TickManager ticks;
        ManualServerClock clock;
        DoubleClickManager clicks(ticks, clock);
        std::string heard;
        Grid grids[] = {{'a', heard}, {'b', heard}};
        for (const char step : script) {
            if (step == 'a' || step == 'b') {
                clicks.addClick(grids[step - 'a'], grids[step - 'a']);
            } else if (step == 'c') {
                clicks.clear();
            } else if (step == 'x') {
                grids[0].dispose();
            } else {
                // Written before the tick, so that a click reported in this frame stands behind
                // its dot.
                heard += step;
                clock.time += 100;
                if (step == '.')
                    ticks.enterFrame(clock.time);
            }
        }
        EXPECT_EQ(heard, expected) << script;
        // Removed ticks are purged during a frame, hence one more before counting. With no click
        // waiting, none may stay registered.
        ticks.enterFrame(clock.time);
        EXPECT_EQ(ticks.getTickCount(), 0u) << script;
    }
}

class TriggerTest : public testing::Test {
protected:
    struct Walker : BaseTriggerHandler {
        explicit Walker(TriggerTest& test)
            : test(test)
        {
        }
        TriggerEventType getType() const override { return TriggerEventType::walk; }
        void handler(const TriggerInfo& info) override
        {
            // "N" starts a new list while the outer one is still being run. Its x runs before N
            // itself is noted.
            if (info.describe == "N")
                test.run("3$1$0$x 3$1000$0$w$8 3$1$1$y");
            test.ran += info.describe;
        }

        TriggerTest& test;
    };

    TriggerTest()
    {
        triggers.setup(bus);
        triggers.addTrigger(makeOwned<Walker>(*this));
    }

    ~TriggerTest() override
    {
        triggers.dispose();
        freeDisposed();
    }

    void run(std::string_view actions)
    {
        std::vector<TriggerInfo> list;
        for (const std::string& action : split(actions, " "))
            list.push_back(TriggerInfo::parseString(action));
        triggers.handlerList(list);
    }

    TickManager ticks;
    GameDispatcher bus{ticks};
    TriggerManager triggers;
    std::string ran;
};

// The third field is the group. Groups run upwards from 0, and within one the last action goes
// first, so A, B, C gives CBA. An action with 1000 as second field reaches no handler but holds
// its group open until the step in its fifth field is reported: with "3$1$0$A 3$1000$0$w$7
// 3$1$1$B", A runs at once, 5 changes nothing and 7 lets B run. A gap in the group numbers ends
// the run.
TEST_F(TriggerTest, RunsGroupsAsTheirStepsAreDone)
{
    // After the list, the steps 5, 7, 8 and 7 are reported, each shown as "/".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"3$1$0$A 3$1$0$B 6$1$0$ignored 3$1$0$C", "CBA////"},
        {"3$1$0$A 3$1000$0$w$7 3$1$1$B", "A//B//"},
        {"3$1$2$C 1$1000$1$w$8 3$1$1$B 9$1000$0$w$5", "/B//C/"},
        {"3$1$0$A 3$1000$0$w$7", "A////"},
        {"3$1000$0$w$7 3$1$2$afterTheGap", "////"},
        // N starts another list: the rest of the outer one is dropped, and the new one waits on.
        {"3$1$0$dropped 3$1$0$N 3$1$0$A", "AxN///y/"},
        {"3$1000$0$w$7 3$1$0$N 3$1$1$dropped", "xN///y/"},
        {"3$1000$0$w$5 3$1$1$N", "/xN//y/"},
    };
    for (const auto& [actions, expected] : cases) {
        ran.clear();
        run(actions);
        for (const int step : {5, 7, 8, 7}) {
            ran += '/';
            bus.dispatchEvent(GlobalEventType::trigger_next, step);
        }
        EXPECT_EQ(ran, expected) << actions;
    }
}

TEST(TriggerInfoTest, ReadsWhatIsMissingOrNoNumberAsZero)
{
    EXPECT_EQ(TriggerInfo::parseString("3$$1$2"), TriggerInfo());
    EXPECT_EQ(TriggerInfo::parseString("9$901$0$x").getParam(0), 0);

    // 99999999999 does not fit 32 bits and reads as 0. Parameters are wider: 9007199254740991 is
    // kept whole for getIdParam, while getParam gives 0 for it.
    const auto info = TriggerInfo::parseString("7$x$99999999999$哪吒$9007199254740991$y$-4");
    EXPECT_EQ(info, (TriggerInfo{TriggerEventType::tips, 0, 0, "哪吒", {9007199254740991, 0, -4}}));
    EXPECT_EQ(info.getParam(0), 0);
    EXPECT_EQ(info.getIdParam(0), 9007199254740991);
}

TEST(YuyanbaoTest, AnswersTextsAndKeepsThemWhenAFileIsMalformed)
{
    const LogCapture log;
    YuyanbaoManager texts;
    // parse() answers true on failure. JSON turns the two backslashes into one, so the line break
    // is made by the manager.
    EXPECT_FALSE(texts.parse(R"({"a.text1": "一\\n二"})"));
    // The last text has a valid entry before the wrong one. If files were not taken whole or not
    // at all, a.text1 would now be empty.
    for (const char* malformed : {"", "[]", R"({"a.text1": "", "b": 1})"})
        EXPECT_TRUE(texts.parse(malformed));
    EXPECT_EQ(texts.getYuyanbao("a.text1"), "一\n二");
    EXPECT_EQ(texts.getYuyanbao("a.text2"), "");
    EXPECT_EQ(log.count("a.text2"), 1);
}

} // namespace
} // namespace nuvo
