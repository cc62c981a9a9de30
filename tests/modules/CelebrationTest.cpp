/*
 * Sets off firework and petal shows through the event bus or by server notices, then steps the
 * game by frames. Rays and petals are counted through the references held on their pictures, so a
 * count of 0 also proves that the references were returned. Bursts are recognised by new children
 * of the tip layer.
 */
#include "core/SourceCacheManager.h"
#include "modules/PlayFixture.h"
#include "scene/actions/shows/FireworkItemView.h"

namespace nuvo {
namespace {

using namespace testing;

class CelebrationTest : public PlayFixture {
protected:
    static void show(int kind) { bus().dispatchEvent(GlobalEventType::scene_flyflower, kind); }

    static int quotes(std::string_view picture)
    {
        return globalManager.sourceCacheManager->getQuoteCount(concat("res/GameUI/outPic/", picture, ".png"));
    }
    static int rays() { return quotes("firework"); }
    // A kind of petal uses two neighbouring pictures: petals(3) adds up flower3 and flower4.
    static int petals(int firstPicture)
    {
        return quotes(concat("flower", firstPicture)) + quotes(concat("flower", firstPicture + 1));
    }

    /// The frames, counted from 1, on which a burst came.
    std::vector<int> watchBursts(int frames)
    {
        std::vector<int> bursts;
        for (int frame = 1; frame <= frames; ++frame) {
            const auto before = layers().tipContainer.getChildren();
            world.frames();
            const auto after = layers().tipContainer.getChildren();
            // Looks for a newest child that was not there before the frame. Comparing the number
            // of children would miss a burst that arrives as an old one leaves.
            if (!after.empty() && std::ranges::count(before, after.back()) == 0)
                bursts.push_back(frame);
        }
        return bursts;
    }
};

struct ShowListener : Object {
    void hear(int kind) { kinds.push_back(kind); }
    std::vector<int> kinds;
};

TEST_F(CelebrationTest, AnAnnouncementScrollsByAndSetsOffItsShow)
{
    ShowListener listener;
    bus().addEventListener<&ShowListener::hear>(GlobalEventType::scene_flyflower, &listener);
    const std::pair<int, int> deeds[] = {{0, 0},      {1, 0},      {2, 0},      {3, 0}, {4, 0},
                                         {5, 160599}, {5, 160600}, {5, 160601}, {5, 1}, {6, 0}};
    for (const auto& [deed, goods] : deeds)
        push(Reply(MessageType::SYSTEM_NOTICE).int8(deed).int32(goods).text(concat("Deed\n", deed)));
    // This notice breaks off before its text. It must set off no show and leave the strip on deed
    // 6, whose line break appears as a space.
    push(Reply(MessageType::SYSTEM_NOTICE).int8(1).int32(0));
    EXPECT_THAT(listener.kinds, ElementsAre(1, 1, 2, 3, 97, 98, 99, 97));

    EXPECT_THAT(textsOf(*client.find("noticeStrip")), ElementsAre("Deed 6"));
    world.frames(301);
    EXPECT_FALSE(client.find("noticeStrip"));
}

TEST_F(CelebrationTest, FireworksBurstOnTheirTicksAndGiveEveryRayBack)
{
    show(97);
    EXPECT_THAT(watchBursts(100), ElementsAre(1, 32, 63));
    EXPECT_EQ(rays(), 3 * 24);
    // That is frame 184. The last 16 rays then leave together on the next one.
    world.frames(84);
    EXPECT_EQ(rays(), 16);
    world.frames();
    EXPECT_EQ(rays(), 0);
}

TEST_F(CelebrationTest, RaysAreOpaqueWhileTheyGrowAndFadeWhileTheyShrink)
{
    const auto layer =
        makeOwned<FireworkItemView>(Color{}, FireworkItemView::Shape{.duration = 80, .rays = 8, .delay = 20});
    const Node& ray = *layer->getChildren().back()->getChildren().front();
    world.frames(21);
    EXPECT_EQ(ray.getScaleX(), 0.01);
    world.frames();
    // The last ray has been pushed by all eight.
    EXPECT_NEAR(ray.getPosition().x, 39.0 / 40 * 0.07 * (0.45 + 0.2 + 0.45 + 5) + 8 * 0.03, 1e-9);
    const double scalePerTick = ray.getScaleX();

    // The ray has now grown for 40 ticks, half its duration of 80, and is at its largest. After 32
    // more, 8 of the 40 shrinking ticks are left: 8 times the scale per tick, and an opacity of
    // 255 * 8 / 40 = 51.
    world.frames(39);
    EXPECT_EQ(ray.getOpacity(), 255);
    EXPECT_NEAR(ray.getScaleX(), 40 * scalePerTick, 1e-9);
    world.frames(32);
    EXPECT_EQ(ray.getOpacity(), 51);
    EXPECT_NEAR(ray.getScaleX(), 8 * scalePerTick, 1e-9);
}

TEST_F(CelebrationTest, OnlyALargerShowOrPetalsCutFireworksShort)
{
    show(98);
    world.frames();
    show(97);
    show(100);
    // One frame had run before, so these are frames 32 and 63 of the first show, which went on
    // undisturbed.
    EXPECT_THAT(watchBursts(62), ElementsAre(31, 62));
    show(99);
    EXPECT_THAT(watchBursts(17), ElementsAre(1, 17));

    const int burning = rays();
    show(1);
    // The next burst was due 16 frames after the last. An unchanged count after 17 means that no
    // burst follows, while the rays already in the air burn on.
    world.frames(17);
    EXPECT_EQ(rays(), burning);
    show(100);
    EXPECT_GT(petals(1), 0);
    show(97);
    EXPECT_EQ(petals(1), 0);
}

TEST_F(CelebrationTest, PetalsRiseOrFallUntilTheShowEnds)
{
    for (const auto& [kind, firstPicture] : {std::pair{1, 1}, {2, 3}, {3, 5}, {-4, 5}}) {
        show(kind);
        EXPECT_EQ(petals(firstPicture), 30);
        // The sum over all six pictures is still 30, so the petals of the previous show were
        // removed when this one began.
        EXPECT_EQ(petals(1) + petals(3) + petals(5), 30);
        world.frames();
        for (const Node* petal : layers().tipContainer.getChildren())
            EXPECT_THAT(petal->getPosition().y, kind == 1 ? AllOf(Ge(0), Lt(208)) : AllOf(Ge(432), Lt(641)));
    }
    // One frame ran in the loop, so this is frame 599 of the last show; the 600th clears whatever
    // is left.
    world.frames(598);
    EXPECT_THAT(petals(5), AllOf(Gt(0), Le(129)));
    world.frames();
    EXPECT_EQ(petals(5), 0);
    EXPECT_EQ(layers().tipContainer.getChildrenCount(), 0);
}

} // namespace
} // namespace nuvo
