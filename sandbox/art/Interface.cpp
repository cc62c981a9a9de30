/*
 * Draws the game's interface in code, from panels, buttons and bars to icons, head pictures and
 * chat faces, and writes the results out. Tables pair a name and a size with a painter, and a job
 * turns each row into a Canvas by running its painter. Painters work from the middle of the
 * picture, so the same drawing code suits several sizes. Functions that return a painter copy
 * their colours and texts into it, because it runs after they have returned. One table and the
 * chat faces are gathered into sheets, while the loose pictures become files of their own.
 */
#include "base/Text.h"
#include "sandbox/art/Art.h"
#include "sandbox/art/Motifs.h"
#include "sandbox/art/People.h"
#include "sandbox/art/Sheet.h"

namespace nuvo::sandbox {

namespace {

constexpr Ink NIGHT = 0x14201F;
// Tied to the ten numerals and the five seal colours in sheetPictures; a larger value would read
// past the end of both.
constexpr int RANK_COUNT = 10;

// One row of a picture table. Width and height are in pixels, and the painter draws around a
// origin in the middle of them.
struct Picture {
    std::string name;
    int width;
    int height;
    Painter paint;
};

/// The whole canvas less a margin.
Shape face(const Canvas& c, double margin, double cornerRadius = 0)
{
    // The margin comes off both sides, so a margin of 1 on a 96 px picture leaves a box 94 px
    // wide, from -47 to 47.
    const Size size = {c.width() - 2 * margin, c.height() - 2 * margin};
    return box({-size.width / 2, -size.height / 2, size.width, size.height}, cornerRadius);
}

void gild(Canvas& c, const Shape& shape, double width)
{
    // The dark line has to come first. It is 1.8 wider than the gold one, so 0.9 of it stays
    // visible on either side as an outline.
    c.stroke(shape, WOOD.darker(0.55), width + 1.8);
    c.stroke(shape, GOLD, width);
}

void panel(Canvas& c)
{
    c.fill(face(c, 1, 12), LACQUER);
    c.stroke(face(c, 1.5, 12), LACQUER.darker(0.6), 1.5);
    // Inset by 8, which leaves a lacquer border around the paper. On a 96 px panel the paper ends
    // 40 from the middle, just outside the corner ornaments.
    c.fill(face(c, 8, 6), PAPER);
    gild(c, face(c, 8, 6), 1.4);
    for (int corner = 0; corner < 4; ++corner) {
        // The ornament is drawn for the lower right corner and turned by a quarter for each of the
        // others, which fits because the panel is square. The turn lasts as long as this object
        // lives, so it needs a name even though nothing reads it.
        const auto turned = c.at({}, 1, corner * PI / 2);
        c.stroke("M18 35 L26 35 L26 26 L35 26 L35 18 M30 35 L35 35 L35 30", OCHRE, 1.4);
    }
}

Painter button(Ink top, Ink bottom)
{
    // Captures by copy, since both inks are parameters that are gone by the time the painter runs.
    return [=](Canvas& c) {
        c.fill(face(c, 2, 14), top, bottom);
        gild(c, face(c, 2.5, 14), 2);
        c.stroke(face(c, 6.5, 10), WHITE.faded(0.18), 1);
    };
}

// The radius is the middle of a band 6 wide. With the outer gilding, 2.5 further out and 3.4 wide
// including its dark line, the ring reaches radius + 4.2. A radius of 37.5 therefore ends at 41.7,
// just within the 42 that an 84 px picture has.
void rim(Canvas& c, double radius, Ink ink)
{
    c.stroke(disc({}, radius), ink, 6);
    gild(c, disc({}, radius + 2.5), 1.6);
    gild(c, disc({}, radius - 2.5), 1);
    // The half step puts the four stars on the diagonals, at 45, 135, 225 and 315 degrees, where a
    // square picture has room for them to stick out of the ring.
    for (int i = 0; i < 4; ++i)
        c.draw(star(polar((i + 0.5) * PI / 2, radius), 5.5, 3.4, 4), GOLD, 0.8);
}

Painter hangUp(bool on)
{
    return [on](Canvas& c) {
        c.draw(disc({}, 36), on ? CINNABAR : DEEP_JADE);
        c.glow({}, 34, (on ? GOLD : JADE).faded(0.7));
        // The side flips both the offset and the turn, so the swords lean 0.7 radians, about 40
        // degrees, in opposite directions and cross.
        for (const double side : {-1, 1}) {
            const auto crossed = c.at({side * -12, 9}, 0.75, side * 0.7);
            sword(c, PAPER);
        }
        // Painted after the swords, so that it covers whatever of them reaches the edge. The word
        // follows and stays on top of everything.
        rim(c, 37, LACQUER);
        c.write(on ? "Stop" : "Auto", {0, 27}, 15, WHITE, GOLD);
    };
}

Painter barFill(Ink ink, double cornerRadius)
{
    // Without a margin the colour reaches the picture's edges. With a corner radius of 0 no corner
    // is left clear either, which suits the bar saved as a JPEG, a format without transparency.
    return [=](Canvas& c) { c.fill(face(c, 0, cornerRadius), ink.lighter(0.4), ink.darker(0.15)); };
}

Painter plate(Ink ink, const std::string& text, double size)
{
    return [=](Canvas& c) {
        c.draw(face(c, 1, 5), ink, 1);
        c.write(text, {}, size, WHITE, GOLD.lighter(0.4), ink.darker(0.5));
    };
}

Painter campFlag(Ink ink)
{
    return [ink](Canvas& c) {
        c.draw("M-8 -11 Q2 -13 12 -4 Q2 -2 -8 5 Z", ink, 1);
        c.draw(box({-10, -13, 2.6, 26}, 1), GOLD, 0.8);
    };
}

Painter selectionRing(Ink ink)
{
    return [ink](Canvas& c) {
        // Halves all heights that follow, so that the ring of radius 40 looks like a circle lying
        // on the ground, 80 wide and 40 high.
        const auto lying = c.at({}, Point{1, 0.5});
        c.beam(disc({}, 40), ink, 3);
        for (int i = 0; i < 4; ++i) {
            // Turned within the squashed space, so the arrowheads are flattened along with the
            // ring. Their corners lie up to 55.6 from the middle, but on the diagonals that comes
            // to about 45 sideways and 22 downwards, inside the 52 by 26 available.
            const auto turned = c.at({}, 1, (i + 0.5) * PI / 2);
            c.fill("M42 0 L55 -8 L52 0 L55 8 Z", ink.lighter(0.3));
        }
    };
}

Painter taskMark(const std::string& mark, Ink ink)
{
    return [=](Canvas& c) {
        c.glow({}, 24, ink.faded(0.55));
        c.write(mark, {}, 44, ink.lighter(0.7), ink, WOOD.darker(0.5));
    };
}

Painter verdict(const std::string& word, Ink ribbon, Ink letters)
{
    return [=](Canvas& c) {
        c.glow({}, 128, letters.faded(0.6), 0.42);
        // The side also flips the sign of the scale, which mirrors the second cloud.
        for (const double side : {-1, 1})
            cloud(c, {side * 66, -24}, side * -0.85, letters.lighter(0.4));
        c.draw("M-126 -12 Q0 -38 126 -12 L112 12 L126 38 Q0 12 -126 38 L-112 12 Z", ribbon, 1.6);
        c.write(word, {0, 2}, 42, letters.lighter(0.8), letters, ribbon.darker(0.6));
    };
}

Painter portrait(Person person, Ink ground)
{
    return [=](Canvas& c) {
        // Everything below is cut to this circle. The ground is one larger than the clip, so the
        // clip alone decides where the edge runs.
        const auto within = c.inside(disc({}, 36));
        c.fill(disc({}, 37), ground.lighter(0.7), ground);
        // Puts the person's origin 92 px below the middle. Only what rises at least 56 px above
        // it, which is 50 of the person's own units at scale 1.12, can come inside the circle.
        const auto bust = c.at({-1, 92}, 1.12);
        paintPerson(c, {}, person);
    };
}

/// All NPCs share one head picture, so it shows nobody's face.
void npcEmblem(Canvas& c)
{
    c.fill(disc({}, 36), AZURE.lighter(0.7), AZURE);
    lantern(c, {0, -30}, 1.3);
}

std::vector<Picture> sheetPictures()
{
    std::vector<Picture> pictures = {
        {"sceneShadow.png", 76, 32, [](Canvas& c) { c.glow({}, 38, NIGHT.faded(0.5), 0.4); }},
        {"board/panel.png", 96, 96, panel},
        {"board/strip.png", 32, 32, [](Canvas& c) { c.fill(face(c, 0, 10), NIGHT.faded(0.66)); }},
        {"board/ui_board19.png", 9, 9, [](Canvas& c) { c.fill(face(c, 0), WHITE); }},
        {"board/headFrame.png", 84, 84, [](Canvas& c) { rim(c, 37.5, LACQUER); }},
        {"board/skillNameBg.png", 220, 56,
         [](Canvas& c) {
             c.fill("M-108 4 Q-84 -20 -20 -21 L84 -23 L70 -15 L108 -12 L88 -3 L104 5 L78 10 L92 18 Q-70 28 -108 4 Z",
                    NIGHT.faded(0.72));
         }},
        {"btn/button.png", 120, 48, button(DEEP_JADE.mixed(JADE, 0.5), DEEP_JADE)},
        {"btn/buttonPressed.png", 120, 48, button(DEEP_JADE.darker(0.4), DEEP_JADE)},
        {"btn/close.png", 44, 44,
         [](Canvas& c) {
             c.draw(disc({}, 19), CINNABAR);
             gild(c, disc({}, 19), 2);
             c.stroke("M-7 -7 L7 7 M7 -7 L-7 7", PAPER, 4);
         }},
        {"btn/skill.png", 84, 84, [](Canvas& c) { rim(c, 37, DEEP_JADE); }},
        {"btn/cooldown.png", 68, 68, [](Canvas& c) { c.fill(disc({}, 34), NIGHT.faded(0.68)); }},
        {"btn/hangUp.png", 84, 84, hangUp(false)},
        {"btn/hangUpOn.png", 84, 84, hangUp(true)},
        {"bar/frame.png", 40, 22,
         [](Canvas& c) {
             c.fill(face(c, 1, 9), NIGHT.faded(0.85));
             gild(c, face(c, 1.8, 8.5), 1.4);
         }},
        {"bar/fillGold.png", 32, 14, barFill(GOLD, 6)},
        {"bar/fillRed.png", 32, 14, barFill(0xE0432F, 6)},
        {"bar/ui_sceneHpBg.png", 80, 10,
         [](Canvas& c) {
             c.fill(face(c, 0, 3), NIGHT.faded(0.85));
             c.stroke(face(c, 0.5, 3), OCHRE, 1);
         }},
        // The client stretches this one 4.41 times for a full bar.
        {"bar/ui_sceneHpBar.jpg", 17, 6, barFill(0xE0432F, 0)},
        {"flag/ui_gnFlag.png", 44, 20, plate(JADE, "Guide", 11)},
        {"flag/ui_gmFlag.png", 26, 20, plate(CINNABAR, "GM", 11)},
        {"icon/ui_vipIcon.png", 32, 20, plate(LACQUER, "VIP", 12)},
        {"icon/copyBlueIcon.png", 28, 28, campFlag(AZURE)},
        {"icon/copyRedIcon.png", 28, 28, campFlag(CINNABAR)},
        {"icon/copyGreenIcon.png", 28, 28, campFlag(LEAF)},
        {"icon/selected2.png", 104, 52, selectionRing(0x6FE58A)},
        {"icon/selected3.png", 104, 52, selectionRing(0xFF5140)},
        {"icon/ui_npcTaskIcon1.png", 48, 48, taskMark("?", STONE)},
        {"icon/ui_npcTaskIcon2.png", 48, 48, taskMark("!", 0xFFC125)},
        {"icon/ui_npcTaskIcon3.png", 48, 48, taskMark("?", 0xFFC125)},
        {"headIcons/ZhanHeadIcon.png", 72, 72, portrait(SWORDSMAN, OCHRE)},
        {"headIcons/FaHeadIcon.png", 72, 72, portrait(MAIDEN, JADE)},
        {"headIcons/NPCHeadIcon.png", 72, 72, npcEmblem},
        {"headIcons/MonsterHeadIcon.png", 72, 72, portrait(BOAR_DEMON, SLATE)},
        {"headIcons/BossHeadIcon.png", 72, 72, portrait(BULL_KING, FLAME)},
        {"icon/arenaWin.png", 260, 110, verdict("Victory", CINNABAR, GOLD)},
        {"icon/arenaLose.png", 260, 110, verdict("Defeat", SLATE, STONE)},
    };
    const std::vector<std::string> numerals = split("一 二 三 四 五 六 七 八 九 十", " ");
    // Two neighbouring ranks share a colour, hence rank / 2: ranks 0 and 1 are jade, 8 and 9
    // cinnabar. File names count from 1, so rank 9 ends up as ui_touxian10.png.
    const Ink seals[] = {JADE, AZURE, PLUM, OCHRE, CINNABAR};
    for (int rank = 0; rank < RANK_COUNT; ++rank)
        pictures.push_back(
            {concat("icon/ui_touxian", rank + 1, ".png"), 24, 24, plate(seals[rank / 2], numerals[rank], 15)});
    return pictures;
}

/// The loading bar lies 6 px below the middle of this frame, and 50 px in from each end.
void loadingFrame(Canvas& c)
{
    // Centred on the bar: -9 + 30 / 2 is 6. Between the 50 px at each end of a 127 px frame the
    // bar has 27 px, and a trough of 36 leaves 4.5 around either end of it.
    const Shape trough = box({-18, -9, 36, 30}, 15);
    c.fill(trough, NIGHT.faded(0.85));
    gild(c, trough, 2);
    for (const double side : {-1, 1})
        cloud(c, {side * 35, 8}, side * -0.46, GOLD);
}

Painter petal(Ink ink)
{
    return [ink](Canvas& c) {
        c.fill("M0 14 C-14 4 -11 -12 -4 -14 L0 -9 L4 -14 C11 -12 14 4 0 14 Z", ink.lighter(0.45), ink);
    };
}

Painter flower(Ink ink)
{
    return [ink](Canvas& c) {
        blossom(c, {}, 15, ink);
        blossom(c, {}, 9, ink.lighter(0.5));
    };
}

std::vector<Picture> loosePictures()
{
    return {
        {"baggage_cd_mask.png", 71, 71, [](Canvas& c) { c.fill(face(c, 0), WHITE); }},
        {"ui_bar17.png", 127, 48, loadingFrame},
        {"ui_bar16.png", 25, 24, barFill(JADE, 12)},
        {"firework.png", 140, 16,
         [](Canvas& c) {
             c.fill("M-70 0 L58 -2.5 L58 2.5 Z", WHITE.faded(0.8));
             c.glow({54, 0}, 16, WHITE, 0.5);
         }},
        {"flower1.png", 32, 32, petal(0xE8405C)},
        {"flower2.png", 32, 32, flower(0xE8405C)},
        {"flower3.png", 32, 32, petal(BLOSSOM)},
        {"flower4.png", 32, 32, flower(BLOSSOM)},
        {"flower5.png", 32, 32, petal(GOLD)},
        {"flower6.png", 32, 32, flower(PAPER)},
    };
}

/// Chat faces are every pairing of these eyes and mouths, each nodding through four pictures.
void writeFaces(Output& out)
{
    constexpr const char* EYES[] = {
        "M-4 -3 L-4 -1 M4 -3 L4 -1",
        "M-6 -1 Q-4 -5 -2 -1 M2 -1 Q4 -5 6 -1",
        "M-4 -3 L-4 -1 M2 -2 L6 -2",
        "M-6 -4 L-2.5 -2 L-6 0 M6 -4 L2.5 -2 L6 0",
        "M-6 -2 Q-4 1 -2 -2 M2 -2 Q4 1 6 -2",
        "M-6 -5 L-2 -3 M6 -5 L2 -3 M-4 -1.5 L-4 -1 M4 -1.5 L4 -1",
        "M-6 -4 L-2 -6 M6 -4 L2 -6 M-4 -2 L-4 -1 M4 -2 L4 -1",
        "M-6 -2 L-2 -2 M2 -2 L6 -2",
        "M-6 -4 L-2 0 M-2 -4 L-6 0 M6 -4 L2 0 M2 -4 L6 0",
    };
    constexpr const char* MOUTHS[] = {
        "M-4 3 Q0 7 4 3", "M-4 3 L4 3 Q0 10 -4 3",    "M-3 6 Q0 2 3 6", "M0 3 C3 3 3 7 0 7 C-3 7 -3 3 0 3",
        "M-3 5 L3 5",     "M-4 4 Q-2 7 0 4 Q2 7 4 4", "M-2 5 Q2 6 4 3", "M-4 5 L-2 4 L0 6 L2 4 L4 5",
    };
    Sheet sheet;
    // Counts pictures, not faces, and starts at 1. Nine eyes, eight mouths and four tilts give
    // 1.png to 288.png, and each face owns four numbers in a row.
    int number = 0;
    for (std::size_t round = 0; round < std::size(MOUTHS); ++round) {
        for (std::size_t eyes = 0; eyes < std::size(EYES); ++eyes) {
            // Returns to upright between the two sides, so the four pictures can repeat without a
            // jump.
            for (const double tilt : {0.0, 0.1, 0.0, -0.1}) {
                // Holds references to the loop variables, so it must not be kept beyond this pass.
                const auto paint = [&](Canvas& c) {
                    const auto nodding = c.at({}, 1, tilt);
                    c.draw(disc({}, 10.8), 0xFFD668, 1);
                    for (const double x : {-6.5, 6.5})
                        c.glow({x, 2.5}, 3.6, CINNABAR.faded(0.5));
                    c.stroke(EYES[eyes], SOOT, 1.6);
                    // Shifting the mouth by the round makes neighbouring faces differ. In round 0
                    // the nine eyes take mouths 0 to 7 and then 0 again; after eight rounds each
                    // pair of eyes has met each mouth exactly once.
                    c.stroke(MOUTHS[(round + eyes) % std::size(MOUTHS)], LACQUER, 1.4);
                };
                sheet.add(concat(++number, ".png"), Canvas(24, 24, paint));
            }
        }
    }
    sheet.write(out, "res/GameUI/face/face");
}

void writeSheet(Output& out)
{
    Sheet sheet;
    for (const Picture& picture : sheetPictures())
        sheet.add(picture.name, Canvas(picture.width, picture.height, picture.paint));
    sheet.write(out, "res/GameUI/ui");
}

void writeLoosePictures(Output& out)
{
    for (const Picture& picture : loosePictures())
        out.write("res/GameUI/outPic/" + picture.name, Canvas(picture.width, picture.height, picture.paint).toPng());
}

} // namespace

// Only queues the work; drawing starts when a job is called with its Output. No job here reads
// what another has written, so their order is free.
void addInterface(Jobs& jobs)
{
    jobs.insert(jobs.end(), {writeSheet, writeLoosePictures, writeFaces});
}

} // namespace nuvo::sandbox
