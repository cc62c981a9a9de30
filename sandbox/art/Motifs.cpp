/*
 * Paints small ornaments out of vector shapes, back to front, so that later fills and strokes
 * cover earlier ones. Where a shape has fixed coordinates, as in cloud or flame, the function
 * first keeps the result of c.at in a local. That transform lasts as long as the local does, so it
 * must be named and outlive the drawing calls. No state is kept between calls, and banner reuses
 * cloud for its ends.
 */
#include "sandbox/art/Motifs.h"

namespace nuvo::sandbox {

void blossom(Canvas& c, Point centre, double radius, Ink ink)
{
    // y grows downwards, so -PI / 2 points the first petal up. The petals reach 0.58 + 0.45 = 1.03
    // of the radius.
    for (int i = 0; i < 5; ++i)
        c.fill(disc(centre + polar(i * TURN / 5 - PI / 2, radius * 0.58), radius * 0.45), ink);
    c.fill(disc(centre, radius * 0.26), GOLD.faded(ink.a));
}

void lotus(Canvas& c, Point base, double size, Ink ink)
{
    // The outermost pair comes first and the upright petal last, so the inner petals overlap the
    // outer ones.
    for (const double angle : {-1.3, 1.3, -0.85, 0.85, -0.4, 0.4, 0.0}) {
        const Shape petal = leaf(base, base + polar(angle - PI / 2, size), size * 0.48);
        c.fill(petal, ink, ink.lighter(0.8));
        c.stroke(petal, ink.darker(0.35), 0.4 + size / 50);
    }
}

void cloud(Canvas& c, Point centre, double scale, Ink ink)
{
    // Only x takes the sign: a scale of -0.34 becomes {-0.34, 0.34}, which mirrors the cloud
    // without turning it upside down.
    const auto place = c.at(centre, Point{scale, std::abs(scale)});
    const Shape body = "M-58 8 Q-44 10 -36 4 C-42 -10 -24 -18 -16 -10 C-16 -30 16 -32 20 -12 C34 -22 52 -8 44 6 "
                       "C42 18 26 18 20 14 C12 22 -4 22 -10 15 Q-34 22 -58 8 Z";
    c.fill(body, ink.lighter(0.6), ink);
    c.stroke(body, ink.darker(0.35), 1.3);
    c.stroke("M-16 -10 C-14 4 6 6 8 -6 C8 -14 -3 -14 -2 -7 M20 -12 C14 0 26 9 32 2 C35 -3 29 -6 27 -2 "
             "M-36 4 Q-26 10 -20 3",
             ink.darker(0.3), 1.3);
}

void lantern(Canvas& c, Point hook, double scale)
{
    const auto place = c.at(hook, scale);
    c.glow({0, 18}, 28, FLAME.lighter(0.4).faded(0.4));
    c.stroke("M0 0 L0 36", SOOT, 1);
    c.draw(box({-5, 6, 10, 24}, 1.5), GOLD, 1);
    c.draw(ellipse({0, 18}, 12, 10), 0xE5482F, 1);
    c.glow({0, 18}, 10, GOLD.lighter(0.3).faded(0.85));
    c.stroke(ellipse({0, 18}, 6, 10), LACQUER.faded(0.5), 0.8);
    c.fill("M-1 32 L1 32 L3 44 L-3 44 Z", GOLD, CINNABAR);
}

void flame(Canvas& c, Point base, double height, Ink ink, double phase)
{
    // A whole sine turn lets phase 1 run on into phase 0. At phase 0.25 lick is 5, which puts the
    // tip at x = 5 and both side tips at y = -24.5.
    const double lick = std::sin(phase * TURN) * 5;
    const auto place = c.at(base, height / 40);
    c.glow({0, -14}, 28, ink.faded(0.45));
    Shape tongue = curve({0, 0}, {-17, -3}, {-10, -22 - lick / 2});
    tongue.curveTo({-8, -17}, {-5, -17})
        .curveTo({-7, -30}, {lick, -40})
        .curveTo({3, -28}, {8, -22})
        .curveTo({10, -24}, {10, -27 + lick / 2})
        .curveTo({18, -3}, {0, 0});
    c.fill(tongue, ink.faded(0.85), ink.lighter(0.35));
    // This nests in the first transform and reuses the same tongue, so the bright core flickers in
    // step.
    const auto core = c.at({0, -1}, 0.55);
    c.fill(tongue, ink.lighter(0.55), ink.lighter(0.95));
}

void sparkle(Canvas& c, Point centre, double radius, Ink ink)
{
    if (radius < 0.5)
        return;
    c.glow(centre, radius * 1.3, ink.faded(0.6));
    c.fill(star(centre, radius, radius * 0.22, 4), ink.mixed(WHITE, 0.8));
}

void trigrams(Canvas& c, double radius, Ink ink)
{
    const auto size = c.at({}, radius / 100);
    c.stroke(disc({}, 100), ink, 3.5);
    for (const double ring : {92, 56, 40})
        c.stroke(disc({}, ring), ink, 1.8);
    for (int sign = 0; sign < 8; ++sign) {
        const auto turned = c.at({}, 1, sign * TURN / 8);
        for (int bar = 0; bar < 3; ++bar) {
            const auto row = c.at({0, 65.0 + bar * 9});
            // The lowest bit is the bar nearest the centre: sign 5, binary 101, gives whole,
            // broken, whole.
            c.stroke(sign >> bar & 1 ? "M-16 0 L16 0" : "M-16 0 L-5 0 M5 0 L16 0", ink, 4);
        }
    }
    c.fill("M0 -40 C53 -40 53 40 0 40 C-27 40 -27 0 0 0 C27 0 27 -40 0 -40 Z M0 14 C-8 14 -8 26 0 26 C8 26 8 14 0 14",
           ink);
    c.fill(disc({0, -20}, 6), ink);
}

void sword(Canvas& c, Ink blade)
{
    c.draw("M-3 -7 L-3 -46 L0 -54 L3 -46 L3 -7 Z", blade, 1);
    c.stroke("M0 -9 L0 -48", WHITE.faded(0.8), 1);
    c.draw(box({-1.8, -6, 3.6, 14}, 1), LACQUER, 1);
    c.draw("M-8 -9 Q0 -6 8 -9 Q6 -3 0 -3 Q-6 -3 -8 -9 Z", GOLD, 1);
    c.draw(disc({0, 9}, 2.6), GOLD, 1);
}

void banner(Canvas& c, const std::string& text, Ink ink)
{
    constexpr double SIZE = 15;
    const double half = c.typeset(text, SIZE).second / 2 + 12;
    c.draw(box({-half, -12, 2 * half, 24}, 10), ink);
    c.stroke(box({2 - half, -10, 2 * half - 4, 20}, 8), GOLD, 1);
    for (const double side : {-1, 1})
        cloud(c, {side * (half + 7), 3}, side * -0.34, GOLD);
    c.write(text, {}, SIZE, WHITE, GOLD.lighter(0.3), ink.darker(0.6));
}

} // namespace nuvo::sandbox
