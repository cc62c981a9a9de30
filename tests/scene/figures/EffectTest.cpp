/*
 * Runs scene effects against a sheet of three pictures and counts frames to check when they step,
 * emit pieces, end and give their sheet back. Most tests first define template rows, which also
 * preloads the sheet, then start effects from them and advance the clock. Positions are compared
 * as scene points, after the node's world position has been turned upside down. The later tests
 * cover the property controller, the thrown drop and the title view.
 */
#include "scene/objects/figures/BaseSpEffect.h"
#include "scene/objects/figures/DropEffect.h"
#include "scene/objects/figures/TitleItemView.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace nuvo {

namespace {

using testing::ElementsAre;

constexpr int ENDLESS = EffectTemplateInfo::ENDLESS;

struct EffectsTest : testing::Test, TestServices {
    EffectsTest() { writeSheet(folder, "res/image/effects/1", {"7_1_1000.png", "7_1_1001.png", "7_1_1002.png"}); }

    // Builds the package from the rows and loads the sheet in advance, so that frame counts do not
    // include loading time. A failed assertion here leaves only this helper, and the calling test
    // runs on.
    void define(const std::vector<rows::Effect>& table, PackageBuilder package = {})
    {
        for (const rows::Effect& row : table)
            package.effect(row);
        ASSERT_TRUE(load(package));
        preload({"res/image/effects/1"});
    }

    // The id must be one that the loaded table defines, because the result is dereferenced at
    // once.
    static const EffectTemplateInfo& row(int id)
    {
        return *globalData.allTemplates->effectTemplateList.getTemplateInfo(id);
    }

    // Gives null if the effect is of another kind. The weak handle matters because effects may
    // dispose of themselves while the test still holds them.
    template <class Kind = BaseSpEffect>
    Weak<Kind> cast(int id, Point start, Point end)
    {
        return dynamic_cast<Kind*>(effects.setEffect(id, start, end));
    }

    /// The frame number that shows; 0 for none.
    int shown(const BaseEffect& effect) const
    {
        for (const int number : {1, 2, 3}) {
            if (effect.getSprite().getSpriteFrame()
                == creator.getSpriteFrame(PathManager::getEffectPicPath(1, number) + ".png"))
                return number;
        }
        return 0;
    }

    /// The frames that it takes until the effect is disposed.
    int framesLeft(const Weak<SceneEffect>& effect)
    {
        // The limit of 1000 ends the loop for an effect that never goes away, so a failure shows
        // as a wrong count and not as a hang.
        int count = 0;
        for (; effect && count < 1000; ++count)
            frames();
        return count;
    }

    /// The scene point at which a node is seen.
    static Point seenAt(const Node& node)
    {
        // World space counts y upwards and scene points count it downwards, hence the subtraction
        // from the current screen height.
        const Point screen = node.convertToWorldSpace({});
        return {screen.x, globalData.GAME_HEIGHT - screen.y};
    }
};

TEST_F(EffectsTest, OnePassStepsEverySecondTickAndEndsInOneOfThreeWays)
{
    // "x" is no number and 9 has no picture. Both still take up their two ticks, during which the
    // picture before them stays.
    define({{.id = 1, .frames = "1,x,2,9,3", .xoffset = 10, .yoffset = -50}});
    BaseEffect freed(row(1));
    BaseEffect removed(row(1), false);
    BaseEffect halted(row(1), true, true);
    int ends = 0;
    for (BaseEffect* effect : {&freed, &removed, &halted}) {
        root.attach(*effect);
        effect->setCallback([&ends] { ++ends; });
        effect->move({100, 200});
        effect->play();
    }
    // The row's offsets are added and y is then negated: 100 + 10 = 110 and -(200 - 50) = -150.
    EXPECT_EQ(freed.getPosition(), (Point{110, -150}));

    std::vector<int> seen;
    for (int frame = 0; frame < 9; ++frame) {
        EXPECT_EQ(ends, 0);
        frames();
        seen.push_back(shown(halted));
    }
    // Five entries of two ticks would make ten, but the end comes with the first tick of the last
    // entry, so the pass takes 2 * 5 - 1 = 9 frames.
    EXPECT_THAT(seen, ElementsAre(1, 1, 1, 1, 2, 2, 2, 2, 3));
    EXPECT_TRUE(freed.isDisposed());
    EXPECT_TRUE(!removed.isDisposed() && !removed.getParent());
    EXPECT_EQ(halted.getParent(), &root);
    // The halted effect stays in place without having reported an end. Disposing of the remaining
    // two adds just one more, so no effect reports twice.
    EXPECT_EQ(ends, 2);
    removed.dispose();
    halted.dispose();
    EXPECT_EQ(ends, 3);
}

TEST_F(EffectsTest, ATimedEffectLoopsUntilItsTimeAndAnEndlessOneForEver)
{
    define({{.id = 1, .time = 2000}, {.id = 2, .time = ENDLESS}});
    EXPECT_NEAR(framesLeft(effects.setEffect(1, {}, {})), 122, 1);

    const auto endless = cast<BaseEffect>(2, {}, {});
    // Neither a clock that runs back nor one that stands still may move the picture, and the huge
    // jump below must not end the effect.
    frames(4, -100);
    frames(4, 0);
    EXPECT_EQ(shown(*endless), 1);
    frames(4, 100000000);
    EXPECT_TRUE(endless);
    EXPECT_EQ(effects.setEffect(3, {}, {}), nullptr);
}

TEST_F(EffectsTest, PlayingTwiceHoldsOneSheetAndAStopBeforeTheLoadHolds)
{
    // Loads the rows without preloading the sheet, so that stop() comes while the load is still
    // pending.
    ASSERT_TRUE(load(PackageBuilder().effect({.id = 1})));
    BaseEffect effect(row(1));
    effect.play();
    effect.play();
    EXPECT_EQ(cache->getTotalQuoteCount(), 1);
    effect.stop();
    // Long enough for the load to finish. Its completion must not start an effect that was
    // stopped.
    frames(30);
    EXPECT_EQ(shown(effect), 0);

    effect.play();
    // Three pictures take 2 * 3 - 1 = 5 frames, with no wait now that the sheet has been loaded.
    EXPECT_EQ(framesLeft(effect), 5);
    EXPECT_EQ(cache->getTotalQuoteCount(), 0);
}

TEST_F(EffectsTest, EachKindLandsWhereItIsAimedAtAnyScreenHeight)
{
    define({
        {.id = 1, .yoffset = -640},
        {.id = 2, .yoffset = -320, .type = EffectType::bullet},
        {.id = 3, .yoffset = -320, .count = 1, .type = EffectType::line, .param1 = 1},
        {.id = 4, .yoffset = -320, .count = 1, .type = EffectType::area, .param1 = 1},
    });
    const Point start{100, 200};
    const Point end{400, 500};
    for (const double height : {640, 720}) {
        globalData.GAME_HEIGHT = height;
        const auto frame = cast<BaseEffect>(1, start, end);
        const auto bullet = cast(2, start, end);
        const auto line = cast(3, start, end);
        const auto area = cast(4, start, end);
        // Checked before any frame runs, because the bullet leaves its start with the first one.
        EXPECT_EQ(seenAt(*bullet->getPieces().at(0)), start);
        frames();
        EXPECT_EQ(seenAt(*frame), end);
        EXPECT_EQ(seenAt(*line->getPieces().at(0)), end);
        // With the same param1 of 1 the area needs a second frame for its first piece, while the
        // line has shown its piece after one.
        frames();
        EXPECT_EQ(seenAt(*area->getPieces().at(0)), start);
    }
}

TEST_F(EffectsTest, ABulletBurstsWithinItsStopDistanceAndTurnsItsImpact)
{
    define({
        {.id = 1, .time = ENDLESS, .completeEffect = 2, .type = EffectType::bullet, .param1 = 20, .param2 = 30},
        {.id = 2, .yoffset = -640, .bound = 1},
        {.id = 3, .completeEffect = 99, .type = EffectType::bullet, .param1 = 0, .param2 = 5},
    });
    const auto bullet = cast(1, {100, 100}, {100, 0});
    EXPECT_DOUBLE_EQ(bullet->getPieces().at(0)->getRotation(), -90);
    // The bullet flies 20 a frame over a distance of 100. After three frames 40 are left, more
    // than the stop distance of 30; after four only 20 are left, so it bursts at y = 20.
    EXPECT_EQ(framesLeft(bullet.get()), 4);
    // Refers to a node that the container holds, so it must be read before more frames run.
    const Node& impact = *layers->effectContainer.getChildren().at(0);
    EXPECT_LT(getPointDistance(seenAt(impact), {100, 20}), 1e-9);
    EXPECT_DOUBLE_EQ(impact.getRotation(), -90);

    // Effect 99 is not in the table, so this bullet leaves no impact. The five frames also see the
    // first impact through its single pass, which is why the container ends up empty.
    EXPECT_EQ(framesLeft(effects.setEffect(3, {}, {110, 0})), 5);
    EXPECT_EQ(layers->effectContainer.getChildrenCount(), 0U);
}

TEST_F(EffectsTest, ALineStepsFromItsStartAndGoesWithItsLastPiece)
{
    define({{.id = 1, .yoffset = -320, .count = 3, .type = EffectType::line, .param1 = 3}});
    const auto line = cast(1, {1000, 50}, {1300, 50});
    // The distance of 300 is split into three steps of 100. The first piece stands one step away
    // from the start and the last one on the end point.
    for (const double x : {1100, 1200, 1300}) {
        // Pieces that have ended stay in the list, so its size tells how many were emitted so far
        // and the old size is the index of the next one.
        const std::size_t before = line->getPieces().size();
        frames(2);
        ASSERT_EQ(line->getPieces().size(), before);
        frames();
        EXPECT_EQ(seenAt(*line->getPieces().at(before)), (Point{x, 50}));
    }
    EXPECT_EQ(framesLeft(line.get()), 5);
    EXPECT_EQ(cache->getTotalQuoteCount(), 0);
}

TEST_F(EffectsTest, AnAreaScattersItsPiecesAndStaysWithoutAutoRelease)
{
    define({{.id = 1, .count = 40, .type = EffectType::area, .param1 = 3, .param2 = 4}});
    const Owned<SceneEffect> effect = effects.create(1);
    const auto& pieces = dynamic_cast<BaseSpEffect&>(*effect).getPieces();
    frames(11);
    // A param1 of 3 gives an area one piece every four frames, so they come at frames 4 and 8, and
    // the third is due at 12.
    EXPECT_EQ(pieces.size(), 2U);
    frames(200);

    std::set<double> offsets;
    for (const auto& piece : pieces)
        offsets.insert(piece->getScenePoint().x);
    // A param2 of 4 allows four whole offsets, -1 to 2. Forty pieces are plenty for each of them
    // to turn up.
    EXPECT_THAT(offsets, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(pieces.size(), 40U);
    EXPECT_FALSE(effect->isDisposed());
}

TEST_F(EffectsTest, ARowThatGivesNoPaceEmitsAsOftenAsTheDefault)
{
    define({{.id = 1, .count = 9, .type = EffectType::line}, {.id = 2, .count = 9, .type = EffectType::area}});
    // Without param1 a line emits every 3 frames and an area every 4.
    for (const auto& [id, ticksPerPiece] : {std::pair{1, 3}, {2, 4}}) {
        const auto emitter = cast(id, {}, {100, 0});
        frames(2 * ticksPerPiece);
        EXPECT_EQ(emitter->getPieces().size(), 2U) << id;
    }
}

TEST_F(EffectsTest, AnEmitterEndsOnceWhenCutShortAndByItselfWithoutPieces)
{
    define({
        {.id = 1, .count = 2, .time = ENDLESS, .type = EffectType::line},
        {.id = 2, .count = 0, .type = EffectType::line},
        {.id = 3, .count = 0, .type = EffectType::area},
        {.id = 4, .count = INT32_MAX, .type = EffectType::area, .param1 = 1},
    });
    int ends = 0;
    const auto line = cast(1, {}, {100, 0});
    line->setCallback([&ends] { ++ends; });
    // One of the two pieces is out by now, so disposing of the line must give back what that piece
    // holds too.
    frames(5);
    line->dispose();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cache->getTotalQuoteCount(), 0);

    for (const int id : {2, 3})
        EXPECT_EQ(framesLeft(effects.setEffect(id, {}, {100, 0})), 1);

    // No row can make it pile up pieces without end.
    const Weak<SceneEffect> greedy = effects.setEffect(4, {}, {100, 0});
    frames(600);
    EXPECT_FALSE(greedy);
}

TEST_F(EffectsTest, AControllerLandsExactlyAndRepeatsByItsMode)
{
    using enum EffectController::Change;
    // With a target of 50 and a pace of 20, the third tick would reach 60. It is cut to 50, except
    // in restart mode, where that tick goes back to 0.
    const std::pair<EffectController::Change, std::vector<double>> cases[] = {
        {once, {20, 40, 50, 50, 50}},
        {restart, {20, 40, 0, 20, 40}},
        {backAndForth, {20, 40, 50, 30, 10}},
    };
    for (const auto& [change, expected] : cases) {
        Node moved;
        Node slid;
        int ends = 0;
        EffectController move(moved, EffectController::Property::move, change);
        EffectController slide(slid, EffectController::Property::x, change);
        move.start(Point{50, 0}, 20, [&ends] { ++ends; });
        slide.start(50, 20);
        for (const double x : expected) {
            move.tick(1);
            slide.tick(1);
            EXPECT_EQ(moved.getPosition().x, x);
            EXPECT_EQ(slid.getPosition().x, x);
        }
        // Only the mode that runs once reports an end, and the ticks after its arrival do not
        // repeat the report.
        EXPECT_EQ(ends, change == once ? 1 : 0);
    }
}

TEST_F(EffectsTest, ADropIsThrownUpAndRestsWhereItStarted)
{
    define({{.id = 101, .time = ENDLESS}, {.id = 99}});
    Node view;
    DropEffect withoutRow(1, view);
    DropEffect copper(CategoryType::copperType, view);
    // The drop whose id has no row adds nothing to the view, so the only child is the copper one.
    ASSERT_EQ(view.getChildrenCount(), 1U);
    const Node& picture = *view.getChildren().front();
    DropEffect endingEarly(271, view);

    frames(18);
    // 171 is 18 + 17 + ... + 1, the height of a throw that loses one unit of speed a frame. The
    // next 19 frames take it down by the same amount.
    EXPECT_EQ(picture.getPosition().y, 171);
    frames(19);
    EXPECT_EQ(std::tuple(picture.getPosition(), picture.getRotation(), picture.getScaleX()),
              std::tuple(Point{}, 0.0, 1.6));
    copper.dispose();
    endingEarly.dispose();
    EXPECT_EQ(view.getChildrenCount(), 0U);
}

TEST_F(EffectsTest, ATitleReplacesWhatItShowedBefore)
{
    PackageBuilder titles;
    titles.title({1, "Sage"})
        .title({2, "", TitleResourceType::picture, 7})
        .title({3, "", TitleResourceType::effect, 1});
    // The effect is endless because a single pass would be over after the five frames below,
    // leaving no child to count.
    define({{.id = 1, .time = ENDLESS}}, titles);
    const LogCapture log;
    TitleItemView view;
    // The order matters: title 3 must have let go of the sheet of title 2, or two would be
    // counted, and the unknown id 9 must clear the view.
    for (const auto& [id, children, quotes] : {std::tuple{2, 1U, 1}, {3, 1U, 1}, {1, 1U, 0}, {9, 0U, 0}}) {
        view.setTitleId(id);
        frames(5);
        EXPECT_EQ(std::pair(view.getChildrenCount(), cache->getTotalQuoteCount()),
                  std::pair(std::size_t{children}, quotes))
            << id;
    }
}

} // namespace

} // namespace nuvo
