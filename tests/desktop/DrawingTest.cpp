// Draws in software. With NUVO_TEST_WINDOW set, the same cases run on the display's own renderer.
#include "base/Text.h"
#include "desktop/Window.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace nuvo {
namespace {

/// Pictures are written as rows of these letters, from the top, with "/" between rows.
const std::map<char, std::uint32_t> INKS{{'.', 0xFF000000}, {'R', 0xFFFF0000}, {'G', 0xFF00FF00},
                                         {'B', 0xFF0000FF}, {'Y', 0xFFFFFF00}, {'W', 0xFFFFFFFF}};

// The first row sets the width, so all rows must be of one length. A letter that is not in `INKS`
// throws.
Image paint(std::string_view letters)
{
    const auto rows = split(letters, "/");
    Image image{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}, true};
    for (const char letter : join(rows, ""))
        image.pixels.push_back(INKS.at(letter));
    return image;
}

class DrawingTest : public testing::Test {
protected:
    // Draws before it reads, so each call is a new frame of the scene as it stands now.
    Image frame()
    {
        engine.director.drawScene();
        return window->getRenderer().readPixels();
    }

    /// The letters of the screen's bottom-left corner.
    std::string corner(int width, int height)
    {
        const Image screen = frame();
        std::string letters;
        // Pixel rows count from the top: in a screen 640 high, a height of 2 reads rows 638 and
        // 639.
        for (int y = screen.height - height; y < screen.height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto ink = std::ranges::find(INKS, screen.at(x, y), [](const auto& row) { return row.second; });
                // A blended colour matches no ink and becomes "?", so a soft edge cannot pass for
                // a clean one.
                letters += ink == INKS.end() ? '?' : ink->first;
            }
            letters += y + 1 < screen.height ? "/" : "";
        }
        return letters;
    }

    // Adds a picture to the parent, or to the scene without one, and returns a reference to a node
    // its parent owns. With the anchor at the bottom left and no position set, one letter covers
    // one pixel from the parent's corner.
    template <class T = ImageView>
    T& show(std::string_view letters, Node* parent = nullptr)
    {
        T& image = (parent ? *parent : scene).addChild(makeOwned<T>(engine));
        image.setTexture(window->getRenderer().createTexture(paint(letters)));
        image.setAnchorPoint(Anchor::bottomLeft);
        return image;
    }

    TempFolder folder;
    ResourceFiles files{folder.path()};
    RecordingAudio audio;
    std::unique_ptr<Window> window = Window::open(960, 640, !std::getenv("NUVO_TEST_WINDOW"));
    Engine engine{window->getRenderer(), audio, files};
    Node& scene = engine.director.runScene(makeOwned<Node>());
};

TEST_F(DrawingTest, SpritesAreMirroredAndTurnedClockwiseAboutTheirAnchor)
{
    const struct {
        double rotation;
        Point scale;
        bool flipped;
        const char* expected;
    } cases[]{
        {0, {1, 1}, false, "..RG/..BY/..../...."},   {0, {1, 1}, true, "..GR/..YB/..../...."},
        {0, {-1, 1}, false, "GR../YB../..../...."},  {0, {1, -1}, false, "..../..../..BY/..RG"},
        {90, {1, 1}, false, "..../..../..BR/..YG"},  {180, {1, 1}, false, "..../..../YB../GR.."},
        {-90, {1, 1}, false, "GY../RB../..../...."}, {90, {-1, 1}, false, "..YG/..BR/..../...."},
    };
    Sprite& sprite = show("RG/BY");
    // Two pixels in from both sides, so a picture that swings to the other side of its anchor is
    // still in the 4 by 4 corner.
    sprite.setPosition(2, 2);
    // Flipping mirrors the picture in its place, while a negative scale throws it across the
    // anchor. Scale comes before rotation: mirrored to the left and then turned by 90, the sprite
    // ends above the anchor, not below it.
    for (const auto& c : cases) {
        sprite.setRotation(c.rotation);
        sprite.setScaleX(c.scale.x);
        sprite.setScaleY(c.scale.y);
        sprite.setFlippedX(c.flipped);
        EXPECT_EQ(corner(4, 4), c.expected) << c.rotation;
    }
}

TEST_F(DrawingTest, ASlantedSpriteLiesAlongItsAngleAndHasNoBoxAroundIt)
{
    // One blue pixel blown up over the whole screen, so that anything drawn around the ray would
    // show.
    show("B").setScale(1000);
    Sprite& ray = show("RRRRGGGG/RRRRGGGG");
    ray.setAnchorPoint(Anchor::centreLeft);
    // The ray is 80 by 20 and starts at 300,340, which is pixel row 300 from the top.
    ray.setPosition(300, 340);
    ray.setRotation(45);
    for (const int side : {1, -1}) {
        ray.setScale(10);
        // Must follow `setScale`, which sets both axes. A negative side sends the ray the opposite
        // way.
        ray.setScaleX(10 * side);
        const Image screen = frame();
        // 12 across and 12 down is about 17 along the ray, in its red half of 40. 46 and 46 is
        // about 65, in the green half.
        EXPECT_EQ(screen.at(300 + 12 * side, 300 + 12 * side), INKS.at('R'));
        EXPECT_EQ(screen.at(300 + 46 * side, 300 + 46 * side), INKS.at('G'));
        // About 32 away from the ray's middle line, whose half width is 10, but still within the
        // upright box around it.
        EXPECT_EQ(screen.at(300 + 50 * side, 300 + 5 * side), INKS.at('B'));
    }
}

TEST_F(DrawingTest, TrimmedAndTurnedFramesStandWhereTheWholePictureWould)
{
    // The sheet holds the same 3 by 2 picture twice: upright on the left, and turned clockwise at
    // column 4, where it takes 2 by 3. The plist gives the unturned size for both.
    writePng(folder, "s.png", paint("RGB.WR/WYY.YG/....YB"));
    folder.write("s.plist", plistOf(plistFrame("plain", "{{0,0},{3,2}}", "{5,4}", "{1,1}")
                                    + plistFrame("turned", "{{4,0},{3,2}}", "{5,4}", "{1,1}", true)));
    ASSERT_TRUE(addSheet(engine, "s.plist"));
    auto& bar = show<LoadingBar>("W");
    for (const char* name : {"plain", "turned"}) {
        bar.loadTexture(name, TextureKind::frame);
        bar.setPercent(100);
        bar.setFlippedX(true);
        // The whole picture is 5 by 4, and the offset counts from its centre: (5 - 3) / 2 + 1 puts
        // the trimmed part 2 from the left. Mirroring is about the whole width, so the part moves
        // to column 0.
        EXPECT_EQ(corner(5, 4), "BGR../YYW../...../.....") << name;
        bar.setFlippedX(false);
        EXPECT_EQ(corner(5, 4), "..RGB/..WYY/...../.....") << name;
        bar.setPercent(80);
        // 80 percent of the whole width of 5 is 4 columns, the empty margin included, so only the
        // last column goes.
        EXPECT_EQ(corner(5, 4), "..RG./..WY./...../.....") << name;
    }
}

TEST_F(DrawingTest, AMirroredPictureShowsEveryPartItIsCutTo)
{
    // Half of it no longer fits beside a copy of all of it, so from then on it is mirrored whole.
    const struct {
        int percent;
        const char* expected;
    } cases[]{{100, "BGRW/GRYB"}, {50, "..RW/..YB"}, {75, ".GRW/.RYB"}, {25, "...W/...B"}, {100, "BGRW/GRYB"}};
    auto& bar = show<LoadingBar>("WRGB/BYRG");
    // The bar keeps its own left part. Mirrored, that part lies on the right: at 50 the half WR/BY
    // shows as RW/YB.
    bar.setFlippedX(true);
    // The order of the cases matters, because what was mirrored for one percentage may serve the
    // next. It goes down, up, down again and back to the whole.
    for (const auto& c : cases) {
        bar.setPercent(c.percent);
        EXPECT_EQ(corner(4, 2), c.expected) << c.percent;
    }
}

TEST_F(DrawingTest, AMirroredPartThatIsNotDrawnForAWhileIsMadeAgain)
{
    auto& bar = show<LoadingBar>("WRGB/BYRG");
    bar.setFlippedX(true);
    bar.setPercent(25);
    EXPECT_EQ(corner(4, 2), "...W/...B");
    // Long enough for the first part's copy to be let go, while the second one's is drawn all along.
    bar.setPercent(50);
    EXPECT_EQ(corner(4, 2), "..RW/..YB");
    // `corner` is called for the frame it draws, and its text is not needed.
    for (int frame = 0; frame < 200; ++frame)
        corner(4, 2);
    // First the part that has not been drawn for 200 frames, then the one that was drawn all
    // along, then more than either.
    for (const auto& [percent, expected] : {std::pair{25, "...W/...B"}, {50, "..RW/..YB"}, {100, "BGRW/GRYB"}}) {
        bar.setPercent(percent);
        EXPECT_EQ(corner(4, 2), expected) << percent;
    }
}

TEST_F(DrawingTest, OnlyANineSliceImageStretches)
{
    auto& image = show<LoadingBar>("RRRG/WWWW/WWWW/WWWW/BYYY");
    image.setPercent(100);
    // Without cap insets the new size changes nothing: the picture stays 4 by 5.
    image.setSize({9, 9});
    EXPECT_EQ(corner(5, 6), "...../RRRG./WWWW./WWWW./WWWW./BYYY.");

    image.setTexture(window->getRenderer().createTexture(paint("RWWWG/WWWWW/WWWWW/WWWWW/BWWWY")));
    // With cap insets the 5 by 5 picture fills 8 by 6, and its coloured corners remain single
    // pixels.
    image.setCapInsets({2, 2, 1, 1});
    image.setSize({8, 6});
    EXPECT_EQ(corner(9, 6), "RWWWWWWG./WWWWWWWW./WWWWWWWW./WWWWWWWW./WWWWWWWW./BWWWWWWY.");
    image.setPercent(75);
    // 75 percent of 8 is 6. A sliced bar is drawn narrower and keeps its right end, the Y, instead
    // of being cut off.
    EXPECT_EQ(corner(9, 1), "BWWWWY...");
}

TEST_F(DrawingTest, SlicesNeitherPartNorOverlapAtAnyScale)
{
    Sprite& board = show("W");
    board.setTexture(window->getRenderer().createTexture(solidImage(9, 9)));
    board.setCapInsets({3, 3, 3, 3});
    board.setSize({41, 41});
    // Half transparent, so that faults show on black: two slices on top of each other would give
    // about 192 and a gap 0, where one layer gives 128.
    board.setOpacity(128);
    for (const double scale : {0.7, 1.0, 1.5, 2.13}) {
        // The offsets put the edges between pixels, where rounding is most likely to part the
        // slices.
        board.setPosition(-0.5, -0.5 * scale);
        board.setScale(scale);
        const Image screen = frame();
        // The diagonal runs from the bottom-left corner piece through the middle into the opposite
        // corner piece. It ends at 39 of 41 to stay clear of the outer edge.
        for (int i = 0; i < static_cast<int>(39 * scale); ++i)
            ASSERT_NEAR(screen.at(i, 639 - i) & 0xFF, 128, 4) << scale << " at " << i;
    }
}

TEST_F(DrawingTest, TintAndOpacityReachChildrenAndNegativeOrdersLieBehind)
{
    Sprite& parent = show("WW");
    show("GGG", &parent).setLocalZOrder(-1);
    show("R", &parent);
    parent.setColor({255, 255, 0});
    // The red child lies over the parent, whose second pixel is white turned yellow. The green one
    // is 3 wide but shows only where it sticks out from behind.
    EXPECT_EQ(corner(4, 1), "RYG.");

    scene.setOpacity(128);
    parent.setOpacity(128);
    // Opacities multiply down the tree: 255 x 128/255 x 128/255 is about 64, read here from the
    // green channel of the child.
    EXPECT_NEAR(frame().at(2, 639) >> 8 & 0xFF, 64, 2);
}

TEST_F(DrawingTest, ScrollViewsClipTheirChildrenAndNothingAfterThem)
{
    ScrollView& outer = scene.addChild(makeOwned<ScrollView>(Size{4, 1}));
    // The outer view shows columns 1 to 4 of the bottom row, although its red child is wider and
    // higher.
    outer.setPosition(1, 0);
    show("RRRRRRRR/RRRRRRRR", &outer).setPosition(-1, 0);
    ScrollView& inner = outer.addChild(makeOwned<ScrollView>(Size{9, 9}));
    // The inner view starts at column 3 and is 9 wide, but the outer one still ends it after
    // column 4.
    inner.setPosition(2, 0);
    show("GGGGGGGG", &inner).setPosition(-3, 0);
    // Added after the views and outside both, so it is lost if a clip is left in force.
    show("B").setPosition(6, 1);
    EXPECT_EQ(corner(7, 2), "......B/.RRGG..");
}

TEST_F(DrawingTest, DigitsAndGlyphsAreCutFromTheirPictures)
{
    writePng(folder, "d.png", paint("RGBYWWWWWB"));
    // The letter A is cut from columns 1 and 2, G and B, set one pixel in and followed by the next
    // after 3, hence ".GB.GB".
    folder.write("f.fnt", "common lineHeight=2\npage id=0 file=\"d.png\"\n"
                          "char id=65 x=1 y=0 width=2 height=1 xoffset=1 yoffset=0 xadvance=3");
    // Each digit is a cell of one pixel, counted from 0: 3 is Y, 0 is R and 9 the last B. The
    // minus has no cell and leaves a gap.
    scene.addChild(makeOwned<AtlasLabel>(engine, "d.png", Size{1, 1}, "30-9")).setAnchorPoint({});
    scene.addChild(makeOwned<BMFontLabel>(engine, "f.fnt", "AA")).setAnchorPoint({});
    EXPECT_EQ(corner(6, 2), ".GB.GB/YR.B..");
}

TEST_F(DrawingTest, ChineseTextHasItsGlyphsAndItsShadow)
{
    show("B").setScale(200);
    Label& label = scene.addChild(makeOwned<Label>(engine, "一", 60));
    label.setAnchorPoint({});
    label.setColor({255, 0, 0});
    label.enableShadow({0, -10});

    // One level stroke, where the box of a missing glyph would have two.
    std::string strokes;
    // The last letter of each row is column 30, the middle of a glyph 60 wide. Going down it, soft
    // edges are skipped and runs of one colour count once.
    for (const std::string& row : split(corner(31, 80), "/")) {
        if (row.back() != '?' && !strokes.ends_with(row.back()))
            strokes += row.back();
    }
    // From the top: background, the red stroke, background, the black shadow 10 below, background.
    EXPECT_EQ(strokes, "BRB.B");
}

TEST_F(DrawingTest, AbsurdPlacesDrawNothing)
{
    Sprite& sprite = show("WW/WW");
    sprite.setAnchorPoint(Anchor::centre);
    // A scale of zero has no area, and the others give no usable corners. The sprite is centred on
    // the screen's corner, so if it were drawn it would be seen there.
    for (const double value : {0.0, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        for (const double rotation : {0.0, 30.0, value}) {
            sprite.setScale(value);
            sprite.setRotation(rotation);
            EXPECT_EQ(corner(2, 1), "..") << value;
        }
    }
}

} // namespace
} // namespace nuvo
