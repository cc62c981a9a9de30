/*
 * Paints the heads of people, around an origin in the middle of the head. `paintHead` picks a
 * painter by the person's `head`, and that painter lays its parts on from back to front, so the
 * order of calls decides what covers what. Most of them build on `humanHead`, adding hair or a hat
 * before and after it, while `boar` and `bull` share `muzzledHead` and `stone` stands alone. When
 * the pose shows the back, the features of the face are left out.
 */
#include "sandbox/art/Motifs.h"
#include "sandbox/art/People.h"

#include <array>

namespace nuvo::sandbox {

namespace {

// Both eyes are set around a point right of the middle, so the face looks to the right. The far
// eye is also painted smaller.
constexpr Point FAR_EYE = {11.5, 3};
constexpr Point NEAR_EYE = {-2.5, 3.5};

void humanHead(Canvas& c, const Pose& pose, const Person& person)
{
    const Shape face = "M-18 -4 C-18 -24 19 -24 19 -3 C20 10 13 18 4 18 C-8 18 -18 10 -18 -4 Z";
    c.fill(face, person.skin.mixed(CINNABAR, 0.14), person.skin.lighter(0.3));
    c.stroke(face, person.skin.mixed(LACQUER, 0.5).darker(0.35), 1);
    if (pose.back) {
        // From behind, the hair covers nearly the whole face shape, and a small patch of skin is
        // laid over its right edge.
        c.draw("M-20 4 C-26 -29 25 -29 20 -1 Q15 0 13 7 Q8 17 -4 17 Q-17 16 -20 4 Z", person.hair);
        c.draw(ellipse({14, 5}, 2.6, 3.6), person.skin, 0.8);
    } else {
        for (const Point cheek : {Point{-7, 10}, {14, 9.5}})
            c.glow(cheek, 5.5, Ink(0xF0806E, 0.5), 0.65);
        eye(c, pose, NEAR_EYE, 1.05);
        eye(c, pose, FAR_EYE, 0.95);
        c.stroke("M3 11.5 Q5.2 13.4 7.4 11.3", LACQUER, 1);
        // Comes after the eyes, so that the fringe falls over the face. `gown` chooses between the
        // two cuts of hair.
        c.draw(person.gown
                   ? "M-21 8 C-27 -30 26 -30 20 5 Q18 -7 7 -12 Q-1 -3 -12 -2 Q-11 12 -16 21 Q-20 15 -21 8 Z"
                   : "M-21 4 C-25 -29 25 -29 20 1 Q18 -7 13 -10 Q11 -4 6 -2 Q7 -7 4 -10 Q0 -4 -8 -2 Q-6 -6 -7 -8 "
                     "Q-12 -2 -13 10 Q-19 9 -21 4 Z",
               person.hair);
    }
    c.fill(leaf({-14, -10}, {7, -17}, 2.6, -2.5), WHITE.faded(0.28));
}

void topknot(Canvas& c, const Pose& pose, const Person& person)
{
    // Kept as a function because its place in the order depends on the view: the tail hangs behind
    // the head from the front, and over it from the back.
    const auto tail = [&] {
        c.draw(taper({{-5, -26}, {-19, -24}, {-25, -6}, {-28 + 3 * pose.wave(0.2), 14}}, 11, 1.5), person.hair);
    };
    if (!pose.back)
        tail();
    humanHead(c, pose, person);
    if (pose.back)
        tail();
    c.stroke("M-13 -25 L9 -22", GOLD, 1.8);
    c.draw("M-7 -19 L-8 -28 L-2 -32 L4 -27 L4 -19 Z", GOLD, 1);
    c.fill(disc({-2, -24}, 2), person.sash);
}

void buns(Canvas& c, const Pose& pose, const Person& person)
{
    // The buns come before the head, whose hair then covers their inner edges.
    c.draw(ellipse({13, -20}, 7.5, 8.5), person.hair);
    c.draw(ellipse({-14, -20}, 8.5, 9.5), person.hair);
    humanHead(c, pose, person);
    if (pose.back)
        c.draw(taper({{-3, 6}, {-5, 20}, {-7 + 2 * pose.wave(0.2), 40}}, 22, 4), person.hair);
    c.stroke(curve({-17, -13}, {-25, -6}, {-25 + 2 * pose.wave(0.1), 6}), GOLD, 1.4);
    blossom(c, {-15, -13}, 6, person.robe.lighter(0.45));
    blossom(c, {14, -14}, 4, PAPER);
}

void sage(Canvas& c, const Pose& pose, const Person& person)
{
    c.draw(disc({-2, -24}, 7.5), person.hair);
    c.stroke("M-15 -26 L11 -23", JADE, 2.4);
    humanHead(c, pose, person);
    // What follows is beard and moustache, which are hidden from behind.
    if (pose.back)
        return;
    // Reaches from the chin to about 41 below the origin. Only the tip sways, as the wave is added
    // to that point alone.
    c.draw(
        curve({-7, 12}, {-4, 30}, {6 + pose.wave() * 1.5, 41}).curveTo({15, 27}, {15, 11}).curveTo({5, 18}, {-7, 12}),
        person.hair, 0.8);
    c.draw("M5 9 Q-3 8 -8 19 Q0 14 5 12 Q11 14 17 18 Q13 8 5 9 Z", person.hair, 0.8);
}

void official(Canvas& c, const Pose& pose, const Person& person)
{
    // Painted before the head, so that the head and the hat cover their inner ends. The wave goes
    // into the height on both sides, so they dip together.
    for (const double side : {-1, 1})
        c.draw(taper({{side * 12, -17}, {side * 32, -18 + pose.wave()}}, 2.5, 8), SOOT, 1);
    humanHead(c, pose, person);
    c.draw("M-20 -8 Q-21 -20 -13 -22 C-14 -38 12 -38 11 -22 Q20 -20 20 -8 Q2 -14 -20 -8 Z", 0x38344A);
    if (pose.back)
        return;
    c.draw(box({1, -20, 8, 6}, 2), JADE.lighter(0.3), 0.8);
    c.stroke("M4 9.5 Q-1 9 -3 14 M7 9.5 Q11 9 13 13", person.hair, 1.5);
}

void strawHat(Canvas& c, const Pose& pose, const Person& person)
{
    humanHead(c, pose, person);
    // The brim is wider than the head and looks the same from both sides, so the view makes no
    // difference here.
    c.draw("M-33 -8 Q-14 -18 -1 -33 Q14 -18 33 -10 Q2 -1 -33 -8 Z", 0xE0BC72);
    c.stroke("M-1 -32 L-19 -6 M-1 -32 L-6 -5 M-1 -32 L8 -5 M-1 -32 L21 -7", WOOD.faded(0.45), 0.8);
}

void helmet(Canvas& c, const Pose& pose, const Person& person)
{
    // The plume comes before the head and the helmet so that its root is hidden. Its first two
    // points stay fixed while the end sways.
    c.draw(taper({{0, -28}, {-8, -37}, {-20, -30}, {-25 + 2 * pose.wave(), -17}}, 9, 2), CINNABAR, 1);
    humanHead(c, pose, person);
    c.draw("M-20 -8 L-26 13 Q-18 17 -12 12 L-11 -8 Z", person.trim);
    c.draw("M-22 -5 C-24 -33 23 -33 22 -6 Q12 -11 5 -5 Q-6 -11 -22 -5 Z", person.trim);
    c.draw(leaf({0, -22}, {0, -39}, 5), person.trim, 1);
    if (!pose.back)
        c.draw(disc({5, -13}, 3), CINNABAR, 0.8);
}

void ghost(Canvas& c, const Pose& pose, const Person& person)
{
    humanHead(c, pose, person);
    c.draw(ellipse({0, -24}, 16, 9), CINNABAR);
    c.draw(disc({0, -34}, 3.4), GOLD, 1);
    c.draw("M-19 -7 L-25 -24 Q0 -17 25 -24 L19 -7 Q0 -3 -19 -7 Z", 0x34324A);
    if (pose.back)
        return;
    // The origin is put at the upper edge of the paper strip, so that the turn swings it from
    // there like a hinge.
    const auto fluttering = c.at({5, -17}, 1, -0.1 * pose.wave());
    c.draw(box({-4.5, 0, 9, 27}), 0xF5D64E, 0.8);
    c.stroke("M-2 4 L2 4 M0 3 L0 9 M-2 8 Q4 10 0 13 Q-4 16 2 18 L0 24", CINNABAR, 1.1);
}

// Leaves out what tells the beasts apart: the caller picks the muzzle's ink, and adds horns before
// this call or tusks and a ring after it.
void muzzledHead(Canvas& c, const Pose& pose, const Person& person, Ink muzzle)
{
    c.draw("M-14 -12 Q-27 -20 -32 -6 Q-23 1 -17 -2 Z M13 -13 Q26 -20 30 -8 Q23 -2 17 -4 Z", person.skin.darker(0.12));
    c.draw("M-20 0 C-22 -26 21 -26 21 0 C24 24 -22 24 -20 0 Z", person.skin);
    c.draw("M-11 -14 L-10 -26 L-4 -21 L0 -30 L4 -21 L10 -25 L10 -14 Q0 -7 -11 -14 Z", person.hair);
    if (pose.back)
        return;
    eye(c, pose, {-4, -1}, 0.95, FLAME);
    eye(c, pose, {13, -2}, 0.85, FLAME);
    c.stroke("M-10 -8 L0 -4 M9 -5 L18 -9", SOOT, 2.2);
    c.draw(ellipse({7, 10}, 12, 8), muzzle);
    c.stroke("M3 8 L3 11 M12 8 L12 11", SOOT, 2.6);
}

void boar(Canvas& c, const Pose& pose, const Person& person)
{
    muzzledHead(c, pose, person, 0xE5A596);
    if (!pose.back)
        c.draw("M-4 17 Q-14 14 -12 2 Q-9 10 -3 11 Z M17 16 Q27 13 25 1 Q22 9 18 10 Z", PAPER, 1);
}

void bull(Canvas& c, const Pose& pose, const Person& person)
{
    // The horns come first, so that the head covers their roots.
    for (const double side : {-1, 1})
        c.draw(taper({{side * 13, -13}, {side * 29, -18}, {side * 34, -30}, {side * 27, -42}}, 10, 1), PAPER);
    muzzledHead(c, pose, person, 0xD0987C);
    // The arc goes 0.9 radians beyond the lower half on either side. The gap that remains is at
    // the top, where the ring would pass through the nose.
    if (!pose.back)
        c.stroke(arc({7.5, 16}, 5, 6, -0.9, PI + 0.9), GOLD, 2);
}

void stone(Canvas& c, const Pose& pose, const Person& person)
{
    c.draw(box({-19, -19, 39, 37}, 9), person.skin, 1.5);
    c.draw("M-23 -9 L-24 -24 L-12 -20 L0 -32 L12 -20 L24 -24 L23 -9 Z", person.skin.darker(0.18), 1.5);
    c.fill("M-24 -24 L-12 -20 L-6 -26 Q-4 -15 -11 -14 Q-16 -8 -23 -13 Z", LEAF);
    if (pose.back)
        return;
    c.stroke("M-3 11 L13 11 M5 1 L7 6 L3 6 M-17 4 L-12 9 L-14 14", SOOT.faded(0.6), 1.4);
    // The eyes glow in the ink of the sash, and go out when the figure has fallen.
    if (pose.action != Action::fall)
        c.beam("M-7 -2 L-1 0 M10 0 L16 -2", person.sash, 3);
}

} // namespace

void paintHead(Canvas& c, const Pose& pose, const Person& person)
{
    // In the order of `Head`.
    constexpr std::array PAINTERS = {topknot, buns, sage, official, strawHat, helmet, ghost, boar, bull, stone};
    // The enumerator is used directly as an index, without a check. A new `Head` needs its painter
    // at the same position, or the wrong head is painted or the index runs past the end.
    PAINTERS[static_cast<std::size_t>(person.head)](c, pose, person);
}

} // namespace nuvo::sandbox
