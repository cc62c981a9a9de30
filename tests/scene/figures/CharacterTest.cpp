/*
 * Drives a figure through the test services frame by frame and reads back which picture a layer
 * shows. The fixture writes small sheets for the clothes and two weapons and keeps their picture
 * names, so that a sprite frame can be traced back to its name. The tests then check direction,
 * pace, one-shot actions and what happens when the look changes or the figure goes while sheets
 * still load.
 */
#include "scene/objects/figures/BaseCharacter.h"
#include "support/Pictures.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace nuvo {

namespace {

using testing::ElementsAre;

struct CharacterTest : testing::Test, TestServices {
    CharacterTest()
    {
        load(PackageBuilder().goods({.id = 1, .picPath = "sword"}).goods({.id = 2, .picPath = "axe"}));
        for (const char* picture : {"110800", "sword", "axe"}) {
            std::vector<std::string> sheet;
            for (const char* action : {"_6_20", "_6_40", "_3_20"}) {
                for (int frame = 0; frame < 6; ++frame)
                    sheet.push_back(concat("1_", picture, action, frame, ".png"));
            }
            writeSheet(folder, concat("res/image/player/", picture), sheet);
            names.insert(names.end(), sheet.begin(), sheet.end());
        }
        look.setCareer(1);
        look.setStyleBin(StyleSlot::weapon, 1);
    }

    /// Ends on the first step, which comes one tick after the start.
    void showLoaded(DirectType dir)
    {
        preload({"res/image/player/110800", "res/image/player/sword"});
        figure.show(dir);
        frames();
    }

    void wield(int weapon)
    {
        look.setStyleBin(StyleSlot::weapon, weapon);
        look.updateStyleBin();
    }

    // Looks the name up by comparing frame handles. The layer must exist, since it is dereferenced
    // unchecked, and the test on the frame itself keeps an empty layer from passing as a named
    // picture.
    std::string shown(CharacterLayer layer = CLOTHES_LAYER) const
    {
        const FrameHandle& frame = figure.getLayer(layer)->getSpriteFrame();
        const auto found =
            std::ranges::find(names, frame, [this](const auto& name) { return creator.getSpriteFrame(name); });
        return frame && found != names.end() ? *found : "";
    }

    /// The numbers that end the names of the clothes' next frames.
    std::vector<int> steps(int count, int ticksPerStep, int tickCount = 1)
    {
        std::vector<int> numbers;
        for (int step = 0; step < count; ++step) {
            frames(ticksPerStep, tickCount);
            // Splitting "1_110800_6_201.png" at both separators puts 201 at index 3. An empty name
            // has no such part, so at() throws if nothing shows.
            numbers.push_back(parseInt(split(shown(), "_.").at(3)).value());
        }
        return numbers;
    }

    std::vector<std::string> names;
    // Has to stand before the figure, whose initialiser refers to it.
    PlayerCharacterInfo look;
    BaseCharacter figure{look};
};

TEST_F(CharacterTest, FacesTheFourDiagonals)
{
    // The last case expects the same as bottom, and it follows a mirrored direction, so the scale
    // must also return to 1.
    const struct {
        DirectType dir;
        std::string block;
        double mirror;
        CharacterLayer top;
    } cases[] = {
        {DirectType::leftTop, "_6_40", -1, WEAPON_LAYER}, {DirectType::bottom, "_6_20", 1, CLOTHES_LAYER},
        {DirectType::rightTop, "_6_40", 1, WEAPON_LAYER}, {DirectType::leftBottom, "_6_20", -1, CLOTHES_LAYER},
        {DirectType::none, "_6_20", 1, CLOTHES_LAYER},
    };
    showLoaded(DirectType::bottom);
    for (const auto& [dir, block, mirror, top] : cases) {
        SCOPED_TRACE(concat(dir));
        figure.updateDir(dir);
        frames(8);
        EXPECT_THAT(shown(WEAPON_LAYER), testing::StartsWith("1_sword" + block));
        EXPECT_EQ(figure.getLayer(WEAPON_LAYER)->getScaleX(), mirror);
        EXPECT_EQ(figure.getChildren().back(), figure.getLayer(top));
    }
}

TEST_F(CharacterTest, RepeatsSkipsWhenSlowAndHoldsWhenTheClockGoesBack)
{
    showLoaded(DirectType::bottom);
    EXPECT_THAT(steps(6, 8), ElementsAre(201, 202, 203, 204, 205, 200));
    // At double pace the pictures go up by two, and after 205 the loop starts again at 200 rather
    // than carrying the surplus on to 201.
    EXPECT_THAT(steps(4, 8, 2), ElementsAre(201, 203, 205, 200));
    EXPECT_THAT(steps(2, 8, -50), ElementsAre(202, 202));
    EXPECT_THAT(steps(2, 8, 0), ElementsAre(202, 202));
}

TEST_F(CharacterTest, AOneShotReportsItsEndOnceAndHoldsItsLastFrame)
{
    int ends = 0;
    figure.setAnimaCompleteCallback([&ends] { ++ends; });
    showLoaded(DirectType::bottom);
    figure.doAnima(AnimaInfoList::attack1);
    // A new action waits for the next step of the running one, which is due on the eighth frame.
    frames(7);
    EXPECT_EQ(shown(), "1_110800_6_200.png");
    frames();
    EXPECT_EQ(shown(), "1_110800_3_200.png");

    figure.doAnima(AnimaInfoList::attack1);
    // Asking again for the action already running must not lead to a second end.
    EXPECT_THAT(steps(5, 6), ElementsAre(201, 202, 203, 204, 205));
    EXPECT_EQ(ends, 0);
    EXPECT_THAT(steps(4, 6), testing::Each(205));
    EXPECT_EQ(ends, 1);

    // The sheets have no frames for this one.
    figure.doAnima(AnimaInfoList::walk1);
    frames(20);
    EXPECT_EQ(shown(), "1_110800_3_205.png");
}

TEST_F(CharacterTest, ANewLookHoldsThePictureUntilItsSheetsAreReady)
{
    showLoaded(DirectType::bottom);
    frames(7);
    wield(2);
    // The step falls due here, but the axe sheet was never preloaded, so the sword has to stay.
    frames();
    EXPECT_EQ(shown(WEAPON_LAYER), "1_sword_6_200.png");
    frames(8);
    EXPECT_EQ(shown(WEAPON_LAYER), "1_axe_6_201.png");

    wield(0);
    EXPECT_EQ(figure.getLayer(WEAPON_LAYER), nullptr);
    // Only the clothes' sheet is still held once the weapon layer is gone.
    EXPECT_EQ(cache->getTotalQuoteCount(), 1);
    wield(1);
    EXPECT_EQ(shown(WEAPON_LAYER), "");
}

TEST_F(CharacterTest, ASupersededLoadDoesNotCountTowardsTheNextOne)
{
    figure.show(DirectType::bottom);
    wield(2);
    // Stops at the first picture of the clothes. If sheets of the first load counted for the
    // second, the clothes would appear before the axe was ready.
    for (int frame = 0; frame < 30 && shown().empty(); ++frame)
        frames();
    EXPECT_EQ(shown(WEAPON_LAYER), "1_axe_6_200.png");
}

TEST_F(CharacterTest, DisposedWhileLoadingItLeavesNothingBehind)
{
    const std::size_t tickCount = ticks.getTickCount();
    Owned<BaseCharacter> loading = makeOwned<BaseCharacter>(look);
    loading->show(DirectType::bottom);
    frames();
    loading.reset();
    EXPECT_EQ(cache->getTotalQuoteCount(), 0);
    // Gives the abandoned load time to finish, so that a late callback registering a tick would
    // show in the count.
    frames(20);
    EXPECT_EQ(ticks.getTickCount(), tickCount);
}

} // namespace

} // namespace nuvo
