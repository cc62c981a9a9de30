/*
 * Paints the sheets of players, mounts, monsters, pets, NPCs and things to gather. `figures` lists
 * them, each with a `Kind` that sets its folder, clips and foot height, and with a painter. The
 * small functions such as `person` and `beast` wrap a look into a painter of one common signature,
 * so `writeFigure` can treat them alike. It goes through the clips of the kind, paints each phase
 * in one or two views and names the frames to match. `addFigures` makes one job of each figure.
 */
#include "base/Text.h"
#include "sandbox/art/Art.h"
#include "sandbox/art/Beasts.h"
#include "sandbox/art/Motifs.h"
#include "sandbox/art/People.h"
#include "sandbox/art/Scenery.h"
#include "sandbox/art/Sheet.h"

namespace nuvo::sandbox {

namespace {

struct Clip {
    Action action;
    /// The action's value in frame names. A clip without one has a single view.
    std::string_view value;
    // Frames in one view. It must be at least 1 to give any picture.
    int frames;
};

/// What the client expects of one kind of sheet.
struct Kind {
    // The folder below `res/image/`, which several kinds may share.
    std::string_view folder;
    // The number that opens the name of each frame.
    int prefix;
    std::vector<Clip> clips;
    /// How far below the frame's centre the feet are.
    double feet = 0;
};

// Shared by the player and the mount, whose feet have to be placed in relation to each other.
constexpr double PLAYER_FEET = 40;
constexpr Clip SIT = {Action::sit, "8", 4};
constexpr Clip RIDE = {Action::ride, "7", 6};
constexpr Clip FALL = {Action::fall, "5", 1};

// Bodies, weapons and wings all use this kind, so they have the same clips, phases and foot height
// and can be laid over one another frame by frame.
const Kind PLAYER = {"player",
                     1,
                     {{Action::stand, "6", 6}, {Action::walk, "2", 6}, {Action::attack, "3", 6}, FALL, SIT, RIDE},
                     PLAYER_FEET};
// Has only the clips in which a player is mounted or seated, taken from the same constants so that
// the frame counts stay equal. Its feet are lower by the height of the saddle.
const Kind MOUNT = {"player", 1, {SIT, RIDE}, PLAYER_FEET + SADDLE_LIFT};
const Kind MONSTER = {"monster", 8, {{Action::stand, "6", 3}, {Action::walk, "2", 4}, {Action::attack, "3", 4}, FALL}};
/// An NPC with a monster's figure stands through as many frames as a player.
const Kind STATUE = {"monster", 8, {{Action::stand, "6", 6}}};
const Kind PET = {"pet", 4, {{Action::stand, "6", 4}, {Action::walk, "2", 6}, {Action::attack, "3", 6}}};
// Copies the stand and walk clips by position, so it depends on their order in `PET` and must be
// defined after it. `COLLECT` needs `NPC` in the same way.
const Kind CART = {"pet", 4, {PET.clips[0], PET.clips[1]}};
const Kind NPC = {"npc", 3, {{Action::stand, "", 4}}};
const Kind COLLECT = {"collect", 5, NPC.clips};

struct Figure {
    // A reference, so it must name one of the constants above. Jobs copy the figure but not the
    // kind, and a temporary one would be gone when they run.
    const Kind& kind;
    // Names both the sheet's folder and its frames, so it must be unique among the kinds that
    // share a folder.
    int picture;
    FigurePainter paint;
    double scale = 1;
};

FigurePainter person(Person look)
{
    // The look is captured by value, since the painter outlives this call.
    return [look](Canvas& c, const Pose& pose) { paintPerson(c, pose, look); };
}

FigurePainter weapon(Weapon held)
{
    return [held](Canvas& c, const Pose& pose) { paintWeapon(c, pose, held); };
}

FigurePainter wings(Ink root, Ink tips)
{
    return [=](Canvas& c, const Pose& pose) { paintWings(c, pose, root, tips); };
}

FigurePainter beast(Beast look)
{
    return [look](Canvas& c, const Pose& pose) { paintBeast(c, pose, look); };
}

// A person all in tones of one rock. The `light` goes in as the sash, which the stone head also
// uses for its eyes.
FigurePainter guardian(Ink rock, Ink light)
{
    return person({.head = Head::stone,
                   .robe = rock.darker(0.1),
                   .trim = rock.lighter(0.2),
                   .sash = light,
                   .armour = true,
                   .skin = rock,
                   .girth = 1.5});
}

/// What can be gathered twinkles, to stand out from the scenery.
FigurePainter twinkling(Painter paint)
{
    return [paint](Canvas& c, const Pose& pose) {
        c.glow({0, -20}, 42, GOLD.lighter(0.5).faded(0.42 + 0.1 * pose.wave()));
        // The thing itself does not get the pose and stays still. Only the glow and the sparkles
        // change from frame to frame.
        paint(c);
        // The lag comes from the spot's x, about -0.37, 0.1 and 0.42, so the three sparkles do not
        // swell together.
        for (const Point spot : {Point{-22, -40}, {6, -56}, {25, -28}})
            sparkle(c, spot, 4 + 3 * pose.wave(spot.x / 60), GOLD);
    };
}

void herb(Canvas& c)
{
    // Taking off a quarter turn makes an angle of 0 point straight up. The low outer leaves come
    // first and the steeper ones cover them.
    for (const double angle : {-1.35, 1.35, -0.8, 0.8})
        c.draw(leaf({0, 2}, polar(angle - PI / 2, 30), 11, angle * -3), JADE, 1);
    for (const Point cap : {Point{-6, -38}, {12, -22}}) {
        c.draw(taper({{0, 1}, {cap.x * 0.8, cap.y / 2}, cap}, 6, 4), PAPER, 1);
        // A higher cap is larger: the one at -38 gets a scale of about 0.99, and the one at -22
        // about 0.76.
        const auto top = c.at(cap, 0.45 - cap.y / 70);
        c.draw("M-19 0 C-22 -17 22 -17 19 0 Q10 7 0 3 Q-10 7 -19 0 Z", GOLD);
        c.fill("M-15 -2 C-17 -15 17 -15 15 -2 Q8 3 0 0 Q-8 3 -15 -2 Z", CINNABAR, LACQUER);
    }
}

void ore(Canvas& c)
{
    // Seeded anew for each frame, so that the crystal has the same shape in all of them.
    SeededRandom random(2);
    paintProp(c, "crystal", {}, 0.75, random);
}

void chest(Canvas& c)
{
    c.draw(box({-25, -22, 50, 25}, 2), LACQUER);
    c.draw("M-26 -20 C-28 -44 -20 -42 0 -42 C20 -42 28 -44 26 -20 Z", CINNABAR);
    // The bands run from the top of the lid to the foot of the chest, so they come after both and
    // cross the seam.
    for (const double x : {-19, 14})
        c.draw(box({x, -42, 5, 45}, 1), GOLD, 0.8);
    c.draw(disc({0, -19}, 7), GOLD, 1);
    c.stroke("M0 -21 L0 -16", SOOT, 2);
}

std::vector<Figure> figures()
{
    return {
        {PLAYER, 110800, person(SWORDSMAN)},
        {PLAYER, 110801,
         person({.head = Head::helmet, .robe = CINNABAR, .trim = GOLD, .sash = DEEP_JADE, .armour = true})},
        {PLAYER, 110802,
         person({.head = Head::topknot, .robe = 0x3C3A52, .trim = GOLD, .sash = FROST, .hair = 0xDDE2EE})},
        {PLAYER, 120800, person(MAIDEN)},
        {PLAYER, 120801, person({.head = Head::buns, .robe = CINNABAR, .trim = GOLD, .sash = GOLD, .gown = true})},
        {PLAYER, 120802,
         person({.head = Head::buns, .robe = 0x9C86D0, .trim = WHITE, .sash = FROST, .gown = true, .hair = 0x4A3F6E})},
        // A weapon's picture ends on the career that holds it.
        {PLAYER, 130101, weapon(Weapon::sword)},
        {PLAYER, 130102, weapon(Weapon::lotusStaff)},
        {PLAYER, 130201, weapon(Weapon::glaive)},
        {PLAYER, 130202, weapon(Weapon::fan)},
        {MOUNT, 140001, beast({Species::horse, 0xF4EEE2, 0x6C7488, 1.2})},
        {MOUNT, 140002, beast({Species::qilin, 0x4FA9A0, 0xF5963C, 1.2})},
        {PLAYER, 150001, wings(WHITE, 0xA8D4EE)},
        {PLAYER, 150002, wings(0xFFE08A, 0xEE6238)},

        {MONSTER, 2001, beast({Species::fox, 0xEE8A44, PAPER, 1.1})},
        {MONSTER, 2002, person(BOAR_DEMON)},
        {MONSTER, 2003, person({.head = Head::ghost, .robe = 0x35486E, .trim = JADE, .sash = PLUM, .skin = 0xBFDCCB}),
         0.95},
        {MONSTER, 2004, guardian(0x98A39E, FROST), 1.15},
        {MONSTER, 2005, beast({Species::tiger, 0xF0F0EC, SLATE, 1.5})},
        {MONSTER, 2101, person(BULL_KING), 1.75},
        {STATUE, 2901, guardian(0x7DB8A0, GOLD), 1.1},

        {NPC, 3001, person(ELDER)},
        {NPC, 3002, person({.head = Head::official, .robe = 0xB8433A, .trim = GOLD, .sash = JADE, .girth = 1.3})},
        {NPC, 3003,
         person({.head = Head::helmet,
                 .robe = DEEP_JADE,
                 .trim = 0xBCC6CC,
                 .sash = CINNABAR,
                 .weapon = Weapon::glaive,
                 .armour = true,
                 .girth = 1.15})},
        {NPC, 3004,
         person({.head = Head::buns,
                 .robe = 0x8FCFC0,
                 .trim = WHITE,
                 .sash = BLOSSOM,
                 .weapon = Weapon::lamp,
                 .gown = true})},
        {NPC, 3005, person({Head::strawHat, 0x8A9A6A, PAPER, WOOD, Weapon::cane})},
        {NPC, 3006,
         person(
             {.head = Head::sage, .robe = PLUM, .trim = GOLD, .sash = PAPER, .weapon = Weapon::fan, .hair = 0x55505E})},

        {PET, 4001, beast({Species::tiger, 0xF5AE4A, 0x5A3A2C, 0.9})},
        {PET, 4002, beast({Species::rabbit, 0xFAF6EE, BLOSSOM, 0.85})},
        {PET, 4101,
         person({.head = Head::buns,
                 .robe = GOLD,
                 .trim = PAPER,
                 .sash = CINNABAR,
                 .weapon = Weapon::fan,
                 .gown = true,
                 .hair = 0x6A4034}),
         0.8},
        {PET, 4102, person({Head::strawHat, JADE, PAPER, SOOT, Weapon::sword}), 0.8},
        {CART, 4900, paintOxCart},

        {COLLECT, 5001, twinkling(herb)},
        {COLLECT, 5002, twinkling(ore)},
        {COLLECT, 5003, twinkling(chest)},
    };
}

void writeFigure(Output& out, const Figure& figure)
{
    const Kind& kind = figure.kind;
    // The canvas grows with the scale, and doubling a whole number keeps the side even, so the
    // centre falls between pixels. A player gets 280: 180 above the feet and 100 below. A monster
    // of scale 1 gets 320.
    const int side = 2 * ceilToInt(160 * figure.scale - kind.feet / 2);
    Sheet sheet;
    const auto addFrame = [&](const std::string& entry, Pose pose) {
        const auto paint = [&](Canvas& c) {
            // The origin is moved to the feet before scaling, so a larger figure grows up from the
            // same ground.
            const auto onFeet = c.at({0, kind.feet}, figure.scale);
            figure.paint(c, pose);
        };
        sheet.addTrimmed(concat(kind.prefix, '_', figure.picture, '_', entry, ".png"), Canvas(side, side, paint));
    };
    for (const Clip& clip : kind.clips) {
        for (int i = 0; i < clip.frames; ++i) {
            // Stops short of 1, because that would repeat the first frame in a loop. Four frames
            // get 0, 0.25, 0.5 and 0.75.
            const double phase = static_cast<double>(i) / clip.frames;
            if (clip.value.empty()) {
                // Gives names such as `3_3001_000.png`. The index is put after fixed digits, so
                // more than ten frames would make the names longer.
                addFrame(concat("00", i), {clip.action, phase});
            } else {
                // The two views of a phase differ only in the last value of the pose and in the 20
                // or 40 of the name, as in `1_110800_6_200.png` and `1_110800_6_400.png`.
                addFrame(concat(clip.value, "_20", i), {clip.action, phase, false});
                addFrame(concat(clip.value, "_40", i), {clip.action, phase, true});
            }
        }
    }
    sheet.write(out, concat("res/image/", kind.folder, '/', figure.picture));
}

} // namespace

void addFigures(Jobs& jobs)
{
    // The list lives only as long as this loop, so each job takes a copy of its figure.
    for (const Figure& figure : figures())
        jobs.push_back([figure](Output& out) { writeFigure(out, figure); });
}

} // namespace nuvo::sandbox
