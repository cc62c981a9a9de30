/*
 * Writes good and broken files into a folder, loads them through the engine's caches and checks
 * what comes out. Broken input must yield nothing usable, or a plain substitute, and name its file
 * in the log exactly once, which the captured log lines show. The renderer's counters tell how
 * many textures were made and how many are still alive, so the tests can see when a picture is
 * shared, kept or given back.
 */
#include "engine/Button.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace nuvo {
namespace {

class ResourceTest : public testing::Test, protected TestEngine {
protected:
    int draws()
    {
        engine.director.drawScene();
        return renderer.draws;
    }

    Node& scene = engine.director.runScene(makeOwned<Node>());
    LogCapture log;
};

TEST_F(ResourceTest, ABadImageIsLoggedOnceAndGivesNothing)
{
    // The four bytes of the colour all differ, so a channel swapped in decoding alone would show
    // in the comparison below.
    writePng(folder, "good.png", solidImage(3, 2, 0x80112233));
    writePng(folder, "huge.png", solidImage(MAX_IMAGE_SIDE + 1, 1));
    const std::string good = folder.read("good.png");
    // A PNG starts with 8 bytes of signature and 25 of header chunk. At 45 bytes the size can
    // still be read, but the picture data is incomplete.
    folder.write("cut.png", good.substr(0, 45));
    folder.write("empty.png", "");
    folder.write("huge.jpg", "\xFF\xD8\xFF\xC0\x01\x11\x08\xF0\x01\xF0\x01\x03");

    for (const char* name : {"missing.png", "huge.png", "cut.png", "empty.png", "huge.jpg"}) {
        EXPECT_EQ(engine.textures.load(name), nullptr) << name;
        EXPECT_EQ(log.count(name), 1) << name;
    }
    const auto image = decodeImage(*files.read("good.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, solidImage(3, 2, 0x80112233).pixels);
    EXPECT_FALSE(image->opaque);
}

TEST_F(ResourceTest, AFrameOutlastsItsSheetAndTheTextureItsLastUser)
{
    writeSheet(folder, "a", {"shared", "own"});
    writeSheet(folder, "b", {"shared"}, solidImage(4, 4));
    ASSERT_TRUE(addSheet(engine, "a.plist"));
    ASSERT_TRUE(addSheet(engine, "b.plist"));
    Sprite& sprite = scene.addChild(makeOwned<Sprite>(engine.spriteFrames.find("shared")));
    // Both sheets have a frame called "shared". The one added last wins, hence b's width of 4 and
    // not the 8 of a.
    EXPECT_EQ(sprite.getSize().width, 4);

    engine.spriteFrames.removeSheet("b.plist");
    // Neither cache holds b's picture now, but the sprite's frame does: two textures stay alive
    // until the sprite is disposed. Looking up the name gives a's frame again.
    engine.textures.remove("b.png");
    EXPECT_EQ(engine.spriteFrames.find("shared")->size.width, 8);
    EXPECT_EQ(draws(), 1);
    EXPECT_EQ(renderer.texturesAlive(), 2);
    sprite.dispose();
    EXPECT_EQ(renderer.texturesAlive(), 1);

    engine.spriteFrames.removeSheet("a.plist");
    EXPECT_EQ(engine.spriteFrames.getCount(), 0U);
}

TEST_F(ResourceTest, ACorruptSheetAddsNoneOfItsFrames)
{
    writePng(folder, "s.png", solidImage(8, 4));
    // This valid frame comes before the bad ones, so a loader that kept what it had read before
    // the fault would leave a count of 1 instead of 0.
    const std::string good = plistFrame("good", "{{0,0},{8,4}}", "{8,4}");
    const std::string sheets[]{
        "",
        plistOf(good).substr(0, 150),
        "<plist><dict/></plist>",
        plistOf(good + "<key>bad</key>"),
        plistOf(good + plistFrame("bad", "{{1,0},{8,4}}", "{8,4}")),
        plistOf(good + plistFrame("bad", "{{0,0},{8,4}}", "{8,4}", "{0,0}", true)),
        plistOf(good + plistFrame("bad", "{{-1,0},{2,2}}", "{2,2}")),
        plistOf(good + plistFrame("bad", "{{0,0},{2,2}}", "{nan,1e99}")),
    };
    for (const std::string& sheet : sheets) {
        // The sheets share one file name, so lines left from the previous round would spoil the
        // count.
        log.lines.clear();
        folder.write("s.plist", sheet);
        EXPECT_FALSE(addSheet(engine, "s.plist")) << sheet;
        EXPECT_EQ(log.count("s.plist"), 1);
        EXPECT_EQ(engine.spriteFrames.getCount(), 0U);
    }
}

TEST_F(ResourceTest, ALabelIsAsWideAsItsCharactersAndWrapsBetweenThem)
{
    Label label(engine, "青龙Ab", 20);
    EXPECT_EQ(label.measure("青"), 20);
    EXPECT_EQ(label.getSize().width, 40 + label.measure("A") + label.measure("b"));
    const double lineHeight = label.getSize().height;

    label.setString("东海龙宫\n\n水");
    // Three characters of 20 fit into 65 and the fourth wraps. With the empty line and the last
    // character that makes 4 lines, and the width is that of the widest line, 60, not the limit.
    label.setWrapWidth(65);
    EXPECT_EQ(label.getSize(), (Size{60, 4 * lineHeight}));
}

TEST_F(ResourceTest, TextIsRasterisedOnlyWhenItIsSeenAfterAChange)
{
    Label& label = scene.addChild(makeOwned<Label>(engine, "妖"));
    label.setPosition(-100, 100);
    EXPECT_EQ(draws(), 0);
    EXPECT_EQ(renderer.texturesMade, 0);

    label.setPosition(100, 100);
    draws();
    // Setting the same text again, a new colour or a shadow must not cost a texture: texturesMade
    // stays at 1.
    label.setString("妖");
    label.setColor({1, 2, 3});
    label.enableShadow({1, -1});
    EXPECT_EQ(draws(), 2);
    EXPECT_EQ(renderer.texturesMade, 1);

    // Ill-formed, and far wider than a texture.
    label.setAnchorPoint(Anchor::bottomLeft);
    // The explicit length keeps the zero byte in the string; without it the literal would end
    // after one byte.
    label.setString(std::string("\xFF\0", 2) + std::string(65000, 'W'));
    EXPECT_EQ(draws(), 2);
    EXPECT_EQ(renderer.texturesAlive(), 1);
}

TEST_F(ResourceTest, ABitmapFontBorrowsWhatItLacksAndACorruptOneEverything)
{
    writePng(folder, "font/f.png");
    const std::string head = "common lineHeight=25 base=20\r\npage id=0 file=\"f.png\"\r\n";
    folder.write("font/f.fnt", head + "char id=55 x=0 y=0 width=8 height=8 xoffset=-1 yoffset=2 xadvance=7\r\n");
    // Character 55 is "7", which advances by 7. The last character is not in the font, so its 20
    // comes from elsewhere, while the line height stays that of the font.
    EXPECT_EQ(BMFontLabel(engine, "font/f.fnt", "77闪").getSize(), (Size{7 + 7 + 20, 25}));

    // The glyph would end at x 1 + 8 = 9, past the edge of the picture; the same width at x 0 was
    // accepted above.
    folder.write("font/outside.fnt", head + "char id=55 x=1 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=7");
    folder.write("font/cut.fnt", head + "char id=55 x=");
    folder.write("font/empty.fnt", "");
    for (const char* path : {"font/outside.fnt", "font/cut.fnt", "font/empty.fnt", "font/missing.fnt"}) {
        EXPECT_TRUE(engine.fonts.getBitmapFont(path).glyphs.empty());
        EXPECT_GT(BMFontLabel(engine, path, "7").getSize().width, 0);
        // The path is asked for twice, directly and by the label, so a failed font has to be
        // remembered for the log to hold one line.
        EXPECT_EQ(log.count(path), 1) << path;
    }
}

TEST_F(ResourceTest, ALayoutBuildsATreeWithNamedChildren)
{
    writeSheet(folder, "ui/ui", {"button.png"});
    writePng(folder, "ui/pic/head.png", solidImage(5, 6));
    folder.write("ui/ui.data", R"({"panel.ExportJson": {"size": [200, 100], "children": [
        {"name": "row", "position": [10, 20], "children": [
            {"name": "head", "type": "Image", "file": "pic/head.png", "z": -1},
            {"name": "ok", "type": "Button", "frame": "button.png", "capInsets": [2, 2, 4, 4], "size": [60, 30],
             "anchor": [0, 0], "position": [5, 5], "textKey": "yes"}]},
        {"name": "bar", "type": "LoadingBar", "percent": 250, "visible": false}]}})");
    addSheet(engine, "ui/ui.plist");
    ASSERT_TRUE(engine.layouts.load("ui/ui.data"));

    const auto root = engine.layouts.build("panel", [](const std::string& key) { return key + "!"; });
    auto* ok = root->findChild<Button>("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTitle().getString(), "yes!");
    // The corner (60, 30) is moved by the button's (5, 5) and the row's (10, 20). With its anchor
    // at (0, 0) the button adds no offset of its own, which gives (75, 55).
    EXPECT_EQ(ok->convertToWorldSpace({60, 30}), (Point{75, 55}));
    EXPECT_EQ(root->findChild("head")->getSize(), (Size{5, 6}));
    EXPECT_EQ(root->findChild<LoadingBar>("bar")->getPercent(), 100);
    EXPECT_EQ(root->findChild<Label>("bar"), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ResourceTest, ACorruptLayoutGivesAnEmptyNode)
{
    std::string deep = "{}";
    // Wraps the layout in 500 levels of children, well-formed JSON that is refused for its depth.
    for (int i = 0; i < 500; ++i)
        deep = concat(R"({"children": [)", deep, "]}");
    const std::string layouts[]{
        "7",
        R"({"children": [{"type": "Teapot"}]})",
        R"({"children": [{}, null]})",
        R"({"children": [{"position": [1]}]})",
        R"({"children": [{"type": "Label", "fontSize": 1e300}]})",
        deep,
    };
    for (const std::string& layout : layouts) {
        log.lines.clear();
        folder.write("ui.data", concat(R"({"bad.ExportJson": )", layout, "}"));
        engine.layouts.load("ui.data");
        // A count of 1 means a bare root: even valid children, such as the {} before the null, are
        // not kept.
        EXPECT_EQ(engine.layouts.build("bad")->countNodes(), 1U) << layout;
        EXPECT_EQ(log.count("bad.ExportJson"), 1);
    }

    // Here the file itself does not parse. The failed load logs the file, and the build that finds
    // no layout logs the layout's own name, which makes 2.
    folder.write("ui.data", "{\"cut");
    EXPECT_FALSE(engine.layouts.load("ui.data"));
    EXPECT_EQ(engine.layouts.build("other")->countNodes(), 1U);
    EXPECT_EQ(log.count("ui.data") + log.count("other.ExportJson"), 2);
}

} // namespace
} // namespace nuvo
