/*
 * Paints the full-screen pictures from vector shapes and queues one job for each painting.
 * Coordinates start at the middle of the picture with y growing downwards, and each scene is laid
 * down from back to front, so the order of the calls decides what covers what. The two landscapes
 * begin with the same sky. Each seeds its own random numbers with a constant and passes them on,
 * so adding or moving a call that draws from them changes everything painted after it.
 */
#include "sandbox/art/Art.h"
#include "sandbox/art/Motifs.h"
#include "sandbox/art/Scenery.h"

namespace nuvo::sandbox {

namespace {

/// Wide enough for a 16:9 screen. What matters lies within the middle 960 by 640.
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
// Runs from -640 to 640 across and from -360 to 360 down.
constexpr Rect SCREEN = {-WIDTH / 2.0, -HEIGHT / 2.0, WIDTH, HEIGHT};
constexpr Ink MIST = 0xF1EEDB;

// The legs and the far wing come before the body, which hides their roots, and the near wing comes
// after it. The placement lasts as long as `place`, so that needs a name though nothing reads it.
void crane(Canvas& c, Point centre, double scale)
{
    const auto place = c.at(centre, scale);
    c.stroke("M-10 3 L-38 12 M-10 4 L-36 16", SOOT, 1);
    c.draw("M2 -2 Q14 -20 4 -38 Q-2 -22 -8 -2 Z", PAPER, 0.8);
    c.draw("M-20 4 Q-4 -8 10 -3 Q22 -4 32 -11 L34 -8 Q22 1 10 3 Q-4 10 -20 4 Z", WHITE, 0.8);
    c.draw("M6 0 Q-2 -24 -30 -34 Q-22 -12 -10 2 Z", WHITE, 0.8);
    c.fill("M-30 -34 Q-22 -12 -10 2 L-7 -3 Q-16 -14 -22 -31 Z M33 -11 L45 -13 L34 -8 Z", SOOT);
    c.fill(disc({32, -11}, 2), CINNABAR);
}

// The coloured part ends 120 above the horizon, where the mist begins. For a horizon at 110 it is
// 350 high, from -360 to -10; a horizon at -240 or above would leave it no height.
void sky(Canvas& c, Ink zenith, Point sun, double horizon, Random& random)
{
    c.fill(box(SCREEN), MIST);
    c.fill(box({SCREEN.x, SCREEN.y, WIDTH, horizon - 120 - SCREEN.y}), zenith, 0xF9E3C0);
    c.glow(sun, 190, Ink(0xFFF3D0, 0.8));
    c.fill(disc(sun, 54), 0xE8674A, 0xF3A878);
    paintMountains(c, {SCREEN.x, horizon - 330, WIDTH, 330}, MIST, random);
}

// The fill hides the inner half of the broad white line, so 4.5 units of foam remain outside the
// land.
void shore(Canvas& c, const Shape& land)
{
    c.stroke(land, WHITE.faded(0.4), 9);
    c.fill(land, 0xA9C47C, 0x5E9468);
    c.stroke(land, DEEP_JADE.faded(0.5), 1.5);
}

void lake(Canvas& c)
{
    constexpr Ink WATER = 0x6FB0AC;
    SeededRandom random(3);
    sky(c, 0xA9D0CC, {250, -190}, 110, random);
    // Deep enough, where the start-up's tip stands, for white letters.
    c.fill(box({SCREEN.x, 108, WIDTH, 100}), MIST, WATER);
    // Carries on where the gradient above ends, at 208, and reaches the lower edge at 360.
    c.fill(box({SCREEN.x, 208, WIDTH, 152}), WATER, WATER.darker(0.2));
    for (int i = 0; i < 70; ++i) {
        const Point spot = scatter({SCREEN.x, 130, WIDTH, 230}, random);
        c.fill(leaf(spot, spot + Point{random.between(30, 110), 0}, 2), WHITE.faded(0.25));
    }
    // The far shore has props at about half the scale of the near one, which gives the depth. Both
    // outlines run past the screen's edge, so their cut sides stay out of sight.
    shore(c, "M170 150 Q260 108 400 104 Q560 84 650 100 L650 176 Q420 186 170 150 Z");
    paintProp(c, "pine", {470, 124}, 0.7, random);
    paintProp(c, "pagoda", {370, 142}, 0.56, random);
    paintProp(c, "peach", {270, 146}, 0.48, random);
    paintProp(c, "willow", {530, 160}, 0.62, random);
    shore(c, "M-650 170 Q-420 150 -290 226 Q-210 270 -300 310 Q-360 340 -340 370 L-650 370 Z");
    paintProp(c, "bamboo", {-560, 220}, 1.4, random);
    paintProp(c, "peach", {-420, 250}, 1.45, random);
    paintProp(c, "rock", {-310, 274}, 1, random);
    for (const Point bed : {Point{-170, 310}, {330, 290}, {430, 250}, {470, 320}})
        paintProp(c, "lotus", bed, 1.2, random);
    cloud(c, {330, -150}, 1.3, PAPER);
    cloud(c, {-370, -220}, -1.1, PAPER);
    crane(c, {-250, -130}, 0.9);
    crane(c, {-330, -96}, 0.65);
}

void title(Canvas& c, Point centre)
{
    // Goes first, to set the dark letters off from the landscape.
    c.glow(centre + Point{0, 20}, 290, MIST.faded(0.8), 0.42);
    c.write("nuvo", centre, 112, DEEP_JADE, SOOT, PAPER);
    c.fill(c.letters("A tale of mountains and mist", centre + Point{0, 66}, 20), LACQUER);
}

void sealSplash(Canvas& c)
{
    c.fill(box(SCREEN), PAPER);
    // The ring spans 5.85 radians, less than a full turn, and thins from 24 to 3, so it looks like
    // one stroke of a brush.
    c.fill(taper(arc({0, -40}, 150, 150, -1.1, 4.75).lines.front(), 24, 3), SOOT.faded(0.88));
    c.fill(box({-62, -102, 124, 124}, 14), CINNABAR);
    c.stroke(box({-53, -93, 106, 106}, 8), PAPER, 3);
    c.fill(c.letters("雲", {0, -40}, 86), PAPER);
    cloud(c, {-140, 62}, 1.2, JADE.lighter(0.55));
    cloud(c, {158, -128}, -0.9, JADE.lighter(0.55));
    c.fill(c.letters("the sandbox", {0, 176}, 30), SOOT);
}

void titleSplash(Canvas& c)
{
    lake(c);
    title(c, {0, -40});
}

void arena(Canvas& c)
{
    constexpr double PARAPET = -20;
    SeededRandom random(8);
    // The horizon lies 10 below the parapet, so the paving covers the lower edge of the sky.
    sky(c, 0xE9B79A, {0, -200}, PARAPET + 10, random);
    for (const double side : {-1, 1})
        paintProp(c, "maple", {side * 440, PARAPET}, side * 1.15, random);
    paintPaving(c, box({SCREEN.x, PARAPET, WIDTH, HEIGHT}), 0xD8CFB6, random);
    paintProp(c, "medallion", {0, 140}, 1.45, random);
    c.fill(box({SCREEN.x, PARAPET, WIDTH, 30}), SHADE, SHADE.faded(0));
    for (const double height : {12, 30})
        c.draw(box({SCREEN.x, PARAPET - height, WIDTH, 7}), CINNABAR);
    // The steps are whole numbers, so the last post lands exactly on the right edge. Posts follow
    // the rails in order to cross over them.
    for (double x = SCREEN.x; x <= SCREEN.maxX(); x += 80) {
        c.draw(box({x - 6, PARAPET - 40, 12, 44}, 2), CINNABAR);
        c.draw(disc({x, PARAPET - 44}, 6.5), GOLD);
    }
    for (const double side : {-1, 1})
        paintProp(c, "brazier", {side * 350, 24}, 1.15, random);
}

} // namespace

// The jobs capture nothing and share nothing, so their order does not matter. The title is painted
// once and the same bytes go out under two names.
void addBackdrops(Jobs& jobs)
{
    jobs.push_back([](Output& out) {
        const Bytes picture = Canvas(WIDTH, HEIGHT, titleSplash).toPng();
        out.write("flash1.png", picture);
        out.write("res/GameUI/outPic/login_loadingBg.png", picture);
    });
    jobs.push_back([](Output& out) { out.write("flash.png", Canvas(WIDTH, HEIGHT, sealSplash).toPng()); });
    // Smaller than SCREEN, so 40 units are cut off at each edge of the arena.
    jobs.push_back(
        [](Output& out) { out.write("res/GameUI/outPic/arena_fightBg.png", Canvas(1200, 640, arena).toPng()); });
}

} // namespace nuvo::sandbox
