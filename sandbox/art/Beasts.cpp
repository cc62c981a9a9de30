/*
 * Paints four-legged beasts, and a cart drawn by one, for any pose. A table gives each species its
 * measures and the two functions that paint its head and tail, while the body, legs and neck are
 * common to all. Beasts face right and stand on y = 0, with y growing downwards. Parts are placed
 * in nested frames that last as long as the object returned by `at`, and are painted from far to
 * near, an order that changes when the beast is seen from behind.
 */
#include "sandbox/art/Beasts.h"

#include "sandbox/art/Motifs.h"

namespace nuvo::sandbox {

namespace {

using BodyPainter = void (*)(Canvas&, const Pose&, const Beast&);

// Also the base of the qilin's and the ox's head. The darker far ear goes under the face, the near
// ear and the forelock over it.
void longHead(Canvas& c, const Pose& pose, const Beast& beast)
{
    c.draw(leaf({4, -10}, {6, -27}, 7), beast.coat.darker(0.1));
    c.draw("M-13 -4 C-12 -19 8 -19 14 -8 L24 6 C29 16 16 23 9 17 L-3 11 Q-14 7 -13 -4 Z", beast.coat);
    c.draw(leaf({-6, -9}, {-11, -27}, 8), beast.coat);
    c.draw(taper({{-3, -15}, {6, -14}, {12, -5}}, 8, 1), beast.accent, 1);
    c.glow({18, 12}, 9, beast.coat.mixed(LACQUER, 0.35).faded(0.7));
    c.fill(disc({20, 10}, 1.3), SOOT);
    c.stroke("M7 16 L16 0 M11 8 L-11 3", CINNABAR, 1.8);
    eye(c, pose, {pose.back ? 7.0 : 2.0, -2}, pose.back ? 0.8 : 1.05);
}

// The horns come first so that the skull covers their roots, and the whisker last because it hangs
// in front of the muzzle.
void qilinHead(Canvas& c, const Pose& pose, const Beast& beast)
{
    for (const double x : {5, -2}) {
        c.draw(taper({{x - 2, -22}, {x + 5, -33}}, 3.5, 1.5), GOLD, 0.9);
        c.draw(taper({{x, -12}, {x - 3, -26}, {x - 14, -38}}, 5, 1.5), GOLD, 0.9);
    }
    longHead(c, pose, beast);
    c.stroke(spline({{22, 13}, {31, 14}, {33, 23}, {39, 26 + 2 * pose.wave()}}), GOLD, 1.4);
}

// One horn goes behind the head and one before it, so the head has to be painted between them.
void oxHead(Canvas& c, const Pose& pose, const Beast& beast)
{
    c.draw(taper({{6, -11}, {19, -17}, {18, -31}}, 7, 1), PAPER, 1);
    longHead(c, pose, beast);
    c.draw(taper({{-5, -11}, {-19, -18}, {-16, -33}}, 8, 1), PAPER, 1);
}

// The face that fox, tiger and rabbit share. Callers leave it out when the beast is seen from
// behind.
void roundFace(Canvas& c, const Pose& pose, Ink iris)
{
    c.fill("M-14 6 Q-4 3 6 7 Q12 3 18 4 Q16 16 4 16 Q-8 16 -14 6 Z", PAPER.lighter(0.5));
    eye(c, pose, {-3, 1}, 1, iris);
    eye(c, pose, {11.5, 0.5}, 0.9, iris);
    c.fill("M3.5 6 L9 6 L6.4 9 Z", 0x8C4448);
    c.stroke("M2 11 Q5 13 6.4 9 Q8 13 11 10.5", SOOT, 0.9);
}

void foxHead(Canvas& c, const Pose& pose, const Beast& beast)
{
    c.draw("M-17 -3 Q-22 -20 -16 -32 Q-5 -25 -1 -13 Z M5 -13 Q10 -25 19 -30 Q23 -18 17 -3 Z", beast.coat);
    if (!pose.back)
        c.fill("M-14 -9 Q-17 -18 -15 -25 Q-9 -20 -6 -13 Z M10 -13 Q12 -20 17 -23 Q19 -16 16 -9 Z",
               beast.accent.mixed(BLOSSOM, 0.4));
    c.draw("M-17 -2 C-16 -20 18 -20 18 -2 L24 6 Q16 17 4 17 Q-12 17 -23 7 Z", beast.coat);
    if (pose.back)
        return;
    roundFace(c, pose, CINNABAR);
    c.fill(leaf({4, -13}, {4.5, -3}, 4), CINNABAR);
}

void tigerHead(Canvas& c, const Pose& pose, const Beast& beast)
{
    for (const Point ear : {Point{-13, -14}, {13, -14}}) {
        c.draw(disc(ear, 6.5), beast.coat);
        c.fill(disc(ear, 3.4), pose.back ? beast.accent : BLOSSOM);
    }
    c.draw(ellipse({}, 20, 17), beast.coat);
    c.stroke("M0 -13 L8 -13 M1 -10 L7 -10 M0 -7 L8 -7 M4 -13 L4 -7 M-19 -2 L-13 -1 M-19 3 L-14 3", beast.accent, 1.5);
    if (!pose.back)
        roundFace(c, pose, OCHRE);
}

void rabbitHead(Canvas& c, const Pose& pose, const Beast& beast)
{
    for (const double x : {8, -7}) {
        // The far ear at 8 stands at angle 0 and the near one at -7 leans back by 0.375, before
        // the sway. The frame ends with each turn of the loop, so the second ear does not inherit
        // the first one's tilt.
        const auto ear = c.at({x, -9}, 1, x / 40 - 0.2 + 0.1 * pose.wave(0.2));
        c.draw(leaf({0, 4}, {0, -36}, 13), beast.coat);
        if (!pose.back)
            c.fill(leaf({0, -2}, {0, -30}, 6), beast.accent);
    }
    c.draw(ellipse({0, 1}, 19, 16), beast.coat);
    if (!pose.back)
        roundFace(c, pose, CINNABAR);
}

// Movement lifts the tail and streams it backwards. Without the sway, the tip of the nearer strand
// goes from (-22, 32) at rest to (-36, 18).
void flowingTail(Canvas& c, const Pose& pose, const Beast& beast)
{
    const double lift = (pose.isMoving() ? 14 : 0) + 3 * pose.wave(0.2);
    for (const double strand : {8, 0})
        c.draw(taper({{0, 0}, {-11, -4}, {-19 + strand / 2, 12 - lift / 2}, {-22 - lift + strand, 32 - lift}}, 10, 1),
               beast.accent, 1);
}

void foxTails(Canvas& c, const Pose& pose, const Beast& beast)
{
    // The middle tail comes last and lies over the outer two. Each angle also shifts the wave, so
    // the tails do not sway in step.
    for (const double angle : {0.45, -0.75, -0.15}) {
        const auto fanned = c.at({2, 2}, 1, angle + 0.12 * pose.wave(angle / 3));
        const Shape brush = "M0 0 C-26 2 -38 -20 -27 -48 C-20 -34 4 -32 0 0 Z";
        c.draw(brush, beast.coat);
        // Keeps the ragged tip colour within the outline of the tail.
        const auto within = c.inside(brush);
        c.fill(star({-27, -46}, 24, 17, 9), beast.accent);
    }
}

void thinTail(Canvas& c, const Pose& pose, const Beast& beast)
{
    // Shared by the tail's end and the ball on it, so the two stay together while the tip sways.
    const Point tip = {-12 + 4 * pose.wave(), -25};
    c.draw(taper({{0, 0}, {-11, -4}, {-16, -15}, tip}, 5, 6), beast.coat);
    c.fill(disc(tip, 3.2), beast.accent);
}

// Takes a pose only to fit BodyPainter.
void bobTail(Canvas& c, const Pose&, const Beast& beast)
{
    c.draw(disc({-3, 0}, 6.5), beast.coat);
}

// The measures of a species before the beast's own scale is applied.
struct Build {
    /// From the middle of the body to the shoulder, and to the rump.
    double halfLength;
    // The thickness of the body. The legs start at 0.42 of it and the neck at 0.8.
    double girth;
    // Also the height of the body's middle above the ground while the beast stands.
    double legLength;
    /// From the shoulder to the middle of the head.
    Point neck;
    BodyPainter head;
    BodyPainter tail;
    // Gives dark hooves instead of pale paws, and a mane as well.
    bool hoofed = false;
};

/// In the order of `Species`.
constexpr Build BUILDS[] = {
    {21, 35, 44, {23, -40}, longHead, flowingTail, true}, {21, 35, 44, {23, -40}, qilinHead, flowingTail, true},
    {16, 38, 32, {20, -18}, oxHead, flowingTail, true},   {13, 23, 24, {9, -20}, foxHead, foxTails},
    {10, 24, 18, {7, -17}, tigerHead, thinTail},          {7, 25, 15, {7, -16}, rabbitHead, bobTail},
};

void leg(Canvas& c, const Beast& beast, const Build& build, Point top, double swing, Ink ink)
{
    const Point knee = top + polar(PI / 2 - swing, build.legLength * 0.55);
    const Point foot = knee + polar(PI / 2 - swing + std::abs(swing) * 0.9, build.legLength * 0.45 - 2);
    c.draw(taper({top, knee, foot}, build.girth * 0.42, 7), ink);
    c.draw(ellipse(foot + Point{1, 1}, 5.2, 3.4), build.hoofed ? WOOD.darker(0.3) : PAPER, 1);
    if (beast.species == Species::qilin)
        flame(c, foot + Point{-3, 0}, 15, beast.accent, swing);
}

// Expects the canvas to be clipped to the body, since the stripes, scales and cloth are laid out
// without regard to its outline.
void markings(Canvas& c, const Pose& pose, const Beast& beast, const Build& build)
{
    c.glow({0, build.girth * 0.6}, build.halfLength * 1.8, PAPER.faded(0.55), 0.4);
    for (double x = -build.halfLength - 12; x < build.halfLength + 16; x += 8) {
        if (beast.species == Species::tiger)
            c.fill(leaf({x, -18}, {x + 1, 2}, 3.6, -1.5), beast.accent);
        // Each row of scales is 6 lower and shifted by 4, half the distance between neighbours, so
        // the rows interlock.
        for (double y = -14; beast.species == Species::qilin && y < 8; y += 6)
            c.stroke(arc({x + y * 2 / 3, y}, 4, 4, 0, PI), GOLD.faded(0.7), 1);
    }
    if (pose.isMounted()) {
        c.fill(box({-20, -30, 37, 42}, 7), CINNABAR, LACQUER);
        c.stroke(box({-19, -30, 35, 41}, 7), GOLD, 2);
    }
}

} // namespace

void paintBeast(Canvas& c, const Pose& pose, const Beast& beast)
{
    // The species is the index, so a new one needs its row in BUILDS at the same place.
    const Build& build = BUILDS[static_cast<std::size_t>(beast.species)];
    const bool fallen = pose.action == Action::fall;
    // An attack crouches, pounces and comes back.
    const double pounce = pose.action == Action::attack ? -pose.wave() : 0;
    const double bob = pose.wave() * (pose.isMoving() ? 3 : 1);
    // A fallen beast rests on its belly, half its girth above the ground. Otherwise only the leap
    // raises the body, by up to 9, while the crouch just draws it back.
    const Point centre =
        fallen ? Point{0, -build.girth / 2} : Point{pounce * 13, bob - build.legLength - std::max(pounce, 0.0) * 9};
    // The scale is applied about the ground point, before the body is placed, so feet stay on the
    // ground at any size.
    const auto sized = c.at({}, beast.scale);
    const auto posed = c.at(centre, 1, -0.22 * pounce);

    // The end that is nearer to the viewer stands lower.
    const Point shoulder = {build.halfLength, pose.back ? -4.0 : 3.0};
    const Point rump = shoulder * -1;
    // Paints a hind and a front leg. They sprawl apart when fallen, swing 0.4 of a phase apart
    // when moving, and stretch away from each other in a leap. Standing still, the swing is 0.
    const auto legs = [&](Point offset, double lag, Ink ink) {
        for (const double end : {-1, 1}) {
            const double swing = fallen            ? end * 1.25
                                 : pose.isMoving() ? 0.7 * pose.wave(lag + end * 0.2)
                                                   : end * 0.8 * std::max(pounce, 0.0);
            leg(c, beast, build, shoulder * end + offset, swing, ink);
        }
    };
    const auto tail = [&] {
        const auto root = c.at(rump + Point{-build.girth * 0.38, -build.girth * 0.2}, 1, fallen ? -0.7 : 0);
        build.tail(c, pose, beast);
    };
    const Point head = shoulder + (fallen ? Point{build.neck.x + 8, -2} : build.neck + Point{0, pose.wave(0.15)});
    const auto paintHead = [&] {
        const auto neck = c.at(head, 1, fallen ? 0.4 : pose.back ? -0.25 : 0);
        build.head(c, pose, beast);
    };

    // From the front the tail is the farthest part and the head the nearest. From behind they
    // change places, which is why both are called at either end of the painting.
    if (!pose.back)
        tail();
    legs({pose.back ? -6.0 : 7.0, -3}, 0.2, beast.coat.darker(0.2));
    // Five tufts from a fifth of the way up to the head, painted before the neck so that it covers
    // their roots. Without hooves the loop ends at once.
    for (double along = 0; build.hoofed && along < 1; along += 0.2) {
        const Point root = shoulder + (head - shoulder) * (along + 0.2) - Point{6, 8};
        c.draw(taper({root, root + Point{-10, -2}, root + Point{-18, 5 + 2 * pose.wave(along)}}, 11, 1), beast.accent,
               1);
    }
    c.draw(taper({shoulder, head - Point{3, 0}}, build.girth * 0.8, 19), beast.coat);
    if (pose.back)
        paintHead();
    legs({0, 1}, 0, beast.coat.darker(0.06));
    const Shape body = taper({rump, {0, 1}, shoulder}, build.girth, build.girth);
    // Comes after the legs and the neck to hide where they join.
    c.draw(body, beast.coat);
    {
        // The clip must end with this block, or the head or tail painted next would be cut off at
        // the body's outline.
        const auto within = c.inside(body);
        markings(c, pose, beast, build);
    }
    if (pose.back)
        tail();
    else
        paintHead();
}

// The ox goes first, because the cart's shaft lies over its flank. Seen from the front the ox is
// lower than the cart, and from behind it is higher.
void paintOxCart(Canvas& c, const Pose& pose)
{
    const double slope = pose.back ? -6 : 5;
    {
        // The block ends the ox's frame before the cart sets up its own.
        const auto ahead = c.at({42, slope});
        paintBeast(c, pose, {Species::ox, 0xA8794E, 0x5A4034, 0.85});
    }
    const auto behind = c.at({-42, -slope + (pose.isMoving() ? pose.wave() : 0)});
    // The two frames differ in height by twice the slope. Adding that to the far end brings it to
    // -34 in the ox's frame, from either side.
    c.draw(taper({{20, -28}, {92, -34 + 2 * slope}}, 4, 3), WOOD, 1);
    c.draw(box({-32, -74, 64, 48}, 2), CINNABAR);
    c.draw(disc({0, -55}, 12), GOLD);
    c.fill(Canvas::letters("鏢", {0, -55}, 16), LACQUER);
    c.draw(box({-37, -30, 74, 8}, 2), WOOD);
    c.draw("M-44 -76 Q-30 -76 -22 -94 L22 -94 Q30 -76 44 -76 Q40 -68 0 -69 Q-40 -68 -44 -76 Z", 0x3F8A7C);
    c.stroke("M-14 -92 L-20 -71 M0 -92 L0 -71 M14 -92 L20 -71", DEEP_JADE, 1.2);
    lantern(c, {41, -73}, 0.5);
    // A quarter turn for each unit of phase moves eight even spokes onto one another, so the wheel
    // repeats without a jump.
    const auto axle = c.at({-4, -18}, 1, pose.isMoving() ? pose.phase * PI / 2 : 0);
    c.stroke(star({}, 18, 0, 8), WOOD.darker(0.3), 2.4);
    // The wider dark ring leaves an edge of 1.3 on both sides of the lighter one that follows.
    c.stroke(disc({}, 19), WOOD.darker(0.6), 6);
    c.stroke(disc({}, 19), OCHRE, 3.4);
    c.draw(disc({}, 4.5), GOLD);
}

} // namespace nuvo::sandbox
