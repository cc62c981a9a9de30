/*
 * Turns a pose into joint positions and angles, then paints a figure over them in layers from back
 * to front. The three public painters here take those numbers from skeletonOf and then enter the
 * frame that atHip sets up, so the parts work in hip coordinates with the lean already applied.
 * The scope that atHip returns must stay in a local while they paint. In that frame y grows
 * downwards and the figure faces positive x. Clothes read drift and stride from the same skeleton,
 * so cloth moves with the limbs.
 */
#include "sandbox/art/People.h"

#include "sandbox/art/Motifs.h"

namespace nuvo::sandbox {

namespace {

// The hip sits 34 above the ground because the boot in leg() ends 34 below its joint. Change both
// together.
constexpr Point HIP = {0, -34};
/// These are measured from the hip.
constexpr Point SHOULDER = {9, -26};
constexpr Point HEAD = {1, -48};
// arm() paints the hand at this distance from the shoulder and heldWeapon() puts the grip there,
// so both must use it.
constexpr double ARM_LENGTH = 23;

/// Limbs hang down at angle 0 and a weapon points up. Every angle grows toward the way that the figure faces.
struct Skeleton {
    // STRIKE and skeletonOf fill these fields by position, so their order must not change.
    Point shift;
    double lean = 0;
    double weaponArm = 0.6;
    double freeArm = -0.3;
    // This is measured in the hip's frame, not from the arm: changing weaponArm carries the weapon
    // along without turning it.
    double weapon = 0.5;
    double stride = 0;
    /// How far cloth trails behind.
    double drift = 0;
    /// How much of the weapon's swing shows as a streak.
    double streak = 0;
};

// The fourth and fifth frames carry the streak. The others leave it out, so it stays 0.
constexpr Skeleton STRIKE[] = {
    {{0, 0}, -0.03, 1.5, -0.4, 0.2, 0.1, 0},      {{-3, 1}, -0.1, 2.2, 0.3, -0.3, 0.25, -2},
    {{-2, -4}, -0.12, 2.4, 0.5, -0.55, 0.3, -3},  {{9, 1}, 0.14, 1.6, -0.9, 1.3, 0.55, 7, 1},
    {{12, 3}, 0.2, 1.0, -1.2, 2.0, 0.6, 9, 0.55}, {{5, 1}, 0.08, 0.8, -0.6, 1.2, 0.3, 3},
};

Skeleton skeletonOf(const Pose& pose)
{
    const double wave = pose.wave();
    switch (pose.action) {
    case Action::stand: return {{0, wave * 0.9}, 0, 0.6 + wave * 0.04, -0.3 - wave * 0.04, 0.5, 0, pose.wave(0.2)};
    case Action::walk:
        // Bob and stride use the same shifted wave, so the body is highest when the legs are
        // widest apart and sinks as they pass.
        return {{0, -3 * std::abs(pose.wave(0.08))},
                0.09,
                0.75 + wave * 0.35,
                -0.3 - wave * 0.6,
                0.8,
                pose.wave(0.08) * 0.6,
                5 + 2 * wave};
    // The cast cuts down to a frame index: phase 0.5 gives 3.01 and so frame 3. The extra 0.01
    // keeps a phase that rounding left just under a boundary from showing the frame before. The
    // phase must stay below about 0.998, or the index reaches 6, past the end.
    case Action::attack: return STRIKE[static_cast<std::size_t>(pose.phase * std::size(STRIKE) + 0.01)];
    case Action::fall: return {{14, 24}, -1.42, 0.9, -0.2, 2.6, 0.2};
    case Action::sit: return {{0, wave}, 0, 0.9, 0.5, 0.12, 0, wave};
    case Action::ride: return {{0, wave * 3}, 0.1, 1.0, 0.7, 0.05, 0, 6 + 2 * wave};
    }
    return {};
}

Canvas::Scope atHip(Canvas& c, const Skeleton& skeleton)
{
    return c.at(HIP + skeleton.shift, 1, skeleton.lean);
}

void pole(Canvas& c, double length, Ink ink)
{
    // The shaft runs from `length` above the grip to 30 below it, whatever the length.
    c.draw(box({-1.6, -length, 3.2, length + 30}, 1.5), ink, 0.9);
}

/// With the grip at the origin, pointing up.
void weaponShape(Canvas& c, const Pose& pose, Weapon weapon)
{
    constexpr Ink STEEL = 0xCFE2EA;
    switch (weapon) {
    case Weapon::none: break;
    case Weapon::sword:
        c.draw(taper({{0, 10}, {-2, 16}, {pose.wave() * 2 + 2, 23}}, 1.5, 4), CINNABAR, 0.6);
        sword(c, STEEL);
        break;
    case Weapon::glaive:
        pole(c, 36, LACQUER);
        c.glow({3, -52}, 22, JADE.lighter(0.3).faded(0.5));
        c.draw("M-3 -36 L-3 -50 L-7 -53 L-3 -56 Q-2 -66 -8 -76 Q15 -62 7 -36 Z", 0xA8EBD4, 1);
        c.draw(box({-5, -38, 13, 5}, 2), GOLD, 1);
        break;
    case Weapon::lotusStaff:
        pole(c, 40, JADE);
        c.glow({0, -50}, 20, BLOSSOM.faded(0.6));
        lotus(c, {0, -40}, 17, 0xF27FA2);
        break;
    case Weapon::fan:
        c.draw(box({-1.4, -16, 2.8, 26}, 1), WOOD, 0.8);
        c.draw("M0 -12 C-22 -16 -20 -52 0 -50 C20 -52 22 -16 0 -12 Z", 0x9BD8B4, 1);
        c.stroke("M0 -12 L0 -48 M0 -18 L-11 -32 M0 -18 L11 -32 M0 -30 L-8 -43 M0 -30 L8 -43", GOLD, 1);
        break;
    case Weapon::cane:
        c.draw(taper({{-6, 38}, {0, 0}, {3, -36}, {11, -48}, {16, -41}}, 3, 5), WOOD, 0.9);
        c.draw(disc({16, -33}, 3.4), OCHRE, 0.9);
        c.draw(disc({16, -26}, 5.2), OCHRE, 0.9);
        break;
    case Weapon::rake:
        pole(c, 50, WOOD);
        // This gives four teeth, at y = -58, -52, -46 and -40. The head is drawn after them and
        // covers their roots.
        for (double y = -58; y < -34; y += 6)
            c.draw(leaf({0, y}, {17, y + 2}, 4), STEEL, 0.8);
        c.draw(box({-3, -62, 7, 26}, 2), SLATE, 1);
        break;
    case Weapon::axe:
        pole(c, 62, SOOT.lighter(0.15));
        c.draw("M-9 -47 L2 -52 Q12 -54 16 -66 C32 -54 32 -36 16 -25 Q12 -38 2 -41 Z", STEEL.darker(0.15), 1);
        c.draw(disc({0, -46}, 4), GOLD, 0.8);
        break;
    case Weapon::lamp: {
        c.draw(box({-1, -30, 2, 36}), WOOD, 0.7);
        // Turning back by the weapon's own angle lets the lantern hang down instead of along the
        // tilted stick, with only a small sway left.
        const auto hanging = c.at({0, -30}, 1, -skeletonOf(pose).weapon + pose.wave() * 0.1);
        lantern(c, {}, 0.7);
        break;
    }
    }
}

void heldWeapon(Canvas& c, const Pose& pose, const Skeleton& skeleton, Weapon weapon, double girth)
{
    const Point shoulder = {SHOULDER.x * girth, SHOULDER.y};
    if (skeleton.streak > 0 && weapon != Weapon::none) {
        // A weapon angle of 0 points up, which is -PI / 2 for an arc. With weapon 1.3 and streak 1
        // the arc runs from -1.77 to -0.27, thin at its start and widest where the weapon is now.
        const double end = skeleton.weapon - PI / 2;
        const Path swing = arc(shoulder, 68, 66, end - 1.5 * skeleton.streak, end).lines.front();
        c.fill(taper(swing, 1, 13), FROST.faded(0.15), WHITE.faded(0.8 * skeleton.streak));
    }
    // An arm angle of 0 hangs down, which is PI / 2 for polar. The result is the spot where arm()
    // turns its hand by -angle, so the grip lies in the hand.
    const auto inHand = c.at(shoulder + polar(PI / 2 - skeleton.weaponArm, ARM_LENGTH), 1, skeleton.weapon);
    weaponShape(c, pose, weapon);
}

void arm(Canvas& c, const Person& person, double side, double angle)
{
    const auto swung = c.at({side * SHOULDER.x * person.girth, SHOULDER.y}, Point{person.girth, 1}, -angle);
    c.draw(disc({0, ARM_LENGTH}, 3.8), person.skin, 0.9);
    c.draw("M-4 -2 Q0 -6 4 -2 L6 19 Q-3 20 -11 24 Q-7 10 -4 -2 Z", person.robe);
    c.draw("M5.5 15 L6 19 Q-3 20 -11 24 L-10 20 Q-3 16 5.5 15 Z", person.trim, 0.8);
    if (person.armour)
        c.draw("M-8 7 C-10 -9 10 -9 8 7 Q0 3 -8 7 Z", person.trim);
}

void leg(Canvas& c, const Person& person, Point hip, double angle)
{
    const auto swung = c.at(hip, Point{person.girth, 1}, -angle);
    c.draw(taper({{0, 4}, {0, 22}}, 10, 8), person.trim.darker(0.12));
    c.draw("M-4.5 22 L4.5 22 L4.5 28 Q11 29 10 34 L-5 34 Z", 0x40384A);
}

void skirt(Canvas& c, const Person& person, const Pose& pose, const Skeleton& skeleton)
{
    const bool full = person.gown && !pose.isMounted();
    const double hem = full ? 30 : 18;
    const double spread = (full ? 19 : 17) + std::abs(skeleton.stride) * 6;
    // The rear corner takes the whole drift and lifts by a third of it, while the front one takes
    // half. A drift of 6 moves the left corner 6 back and 2 up, and the right corner 3 back.
    const Point left = {-spread - skeleton.drift, hem - skeleton.drift / 3};
    const Point right = {spread - skeleton.drift / 2, hem};
    // The hem stays a shape of its own, so that it alone can be stroked with the trim once cloth
    // has continued it around the waist.
    const Shape border = curve(left, {0, hem + 8}, right);
    Shape cloth = border;
    cloth.curveTo({13, 6}, {10, -9}).lineTo({-10, -9}).curveTo({-13, 6}, left);
    c.draw(cloth, person.gown ? person.robe.lighter(0.2) : person.robe);
    {
        // The clip keeps the folds and the wide hem stroke inside the cloth. Its block must close
        // before the outline is drawn, or the outer half of that line would be cut off.
        const auto within = c.inside(cloth);
        c.fill(leaf({-5, -8}, left + Point{9, 8}, 4), SHADE.faded(0.6));
        c.fill(leaf({6, -8}, right + Point{-6, 8}, 3), SHADE.faded(0.6));
        if (!pose.back)
            c.draw(polyline({{2, -9}, {6, -9}, right + Point{-7, 8}, {-3 - skeleton.drift / 2, hem + 8}}), person.trim,
                   0.7);
        c.stroke(border, person.trim, 6);
    }
    c.stroke(cloth, person.robe.darker(0.7), 1.1);
}

void torso(Canvas& c, const Person& person, const Pose& pose, const Skeleton& skeleton)
{
    const auto stout = c.at({}, Point{person.girth, 1});
    skirt(c, person, pose, skeleton);
    c.draw("M-10 -8 Q-13 -22 -9 -30 Q0 -35 9 -30 Q13 -22 10 -8 Z", person.robe);
    if (!pose.back) {
        c.draw("M8 -31 L4 -32 L-6 -12 L-1 -12 Z M-6 -32 L-2 -32 L3 -25 L1 -21 Z", person.trim, 0.7);
        if (person.armour)
            c.draw(disc({2, -19}, 6), person.trim);
    }
    // The sash covers the seam where the skirt, which starts at y = -9, meets the torso, which
    // ends at y = -8.
    c.draw(box({-11.5, -12, 23, 7}, 2.5), person.sash, 1);
    const Point knot = {pose.back ? -2.0 : 4.0, -8};
    for (const double part : {-3, 3})
        c.draw(taper({knot, knot + Point{part, 8}, knot + Point{part - skeleton.drift, 17 + part}}, 2, 4), person.sash,
               0.7);
    c.draw(disc(knot, 2.6), GOLD, 0.7);
}

void ribbon(Canvas& c, const Person& person, const Pose& pose, const Skeleton& skeleton)
{
    for (const double side : {-1, 1}) {
        // The opposite offsets put the two sides out of step. The last two points take flutter
        // with opposite signs, so the silk bends instead of swinging as a whole.
        const double flutter = pose.wave(side * 0.15) * 2.5;
        const Path silk = {{side * 8, -32},
                           {side * 25, -30},
                           {side * 21, -10},
                           {side * 28 - skeleton.drift + flutter, 6},
                           {side * 27 - skeleton.drift * 2 - flutter, 20}};
        c.draw(taper(silk, 5.5, 1.5), person.sash.lighter(0.45).faded(0.9), 0.7);
    }
}

} // namespace

void paintPerson(Canvas& c, const Pose& pose, const Person& person)
{
    Skeleton skeleton = skeletonOf(pose);
    if (person.head == Head::ghost && pose.action != Action::fall) {
        // A hopping ghost is too stiff to bend its limbs.
        skeleton.weaponArm = skeleton.freeArm = 1.45;
        skeleton.stride = 0;
        // One hop fills one phase: 0 at the start, 16 up at 0.5 and back to 0 at the end. All
        // these changes must come before atHip, which reads the shift.
        skeleton.shift.y = pose.isMoving() ? -16 * std::sin(pose.phase * PI) : skeleton.shift.y;
    }
    const auto posed = atHip(c, skeleton);

    if (!pose.back) {
        heldWeapon(c, pose, skeleton, person.weapon, person.girth);
        if (person.gown) {
            // Hair is painted before the arms and the torso, so it falls behind them.
            c.draw(taper({HEAD, {-9, -28}, {-17 - skeleton.drift, -6}}, 34, 5), person.hair);
            ribbon(c, person, pose, skeleton);
        }
    }
    // The weapon arm is the far one from the front, and the near one from behind.
    const auto paintArm = [&](bool weaponArm) {
        arm(c, person, weaponArm ? 1 : -1, weaponArm ? skeleton.weaponArm : skeleton.freeArm);
    };
    paintArm(!pose.back);
    if (pose.isMounted()) {
        leg(c, person, {0, 0}, 0.3);
    } else {
        // The legs swing by opposite angles. The 2 px between their joints sets one foot farther
        // off, and the back view swaps which one.
        leg(c, person, {5 * person.girth, pose.back ? 0.5 : -1.5}, -skeleton.stride);
        leg(c, person, {-5 * person.girth, pose.back ? -1.5 : 0.5}, skeleton.stride);
    }
    torso(c, person, pose, skeleton);
    if (pose.back && person.gown)
        ribbon(c, person, pose, skeleton);
    paintArm(pose.back);
    {
        // The neck takes back 15% of the lean, so the head stays a little more upright than the
        // body.
        const auto neck = c.at(HEAD, 1, -skeleton.lean * 0.15);
        paintHead(c, pose, person);
    }
    if (pose.back)
        heldWeapon(c, pose, skeleton, person.weapon, person.girth);
}

void paintWeapon(Canvas& c, const Pose& pose, Weapon weapon)
{
    const Skeleton skeleton = skeletonOf(pose);
    const auto posed = atHip(c, skeleton);
    // No person is passed in, so the shoulder is that of a figure with girth 1.
    heldWeapon(c, pose, skeleton, weapon, 1);
}

void paintWings(Canvas& c, const Pose& pose, Ink root, Ink tips)
{
    constexpr int FEATHERS = 7;
    const auto posed = atHip(c, skeletonOf(pose));
    const double size = pose.action == Action::fall ? 0.5 : 1;
    // The sign mirrors the wing and its beat, so both wings rise together, and 0.8 makes the front
    // one narrower.
    for (const double side : {0.8, -1.0}) {
        const auto wing = c.at({side * 3 - 3, -22}, Point{side, 1} * size, side * 0.13 * pose.wave());
        // The longest row comes first, so the shorter rows cover the roots of its feathers.
        for (const auto& [reach, ink] : {std::pair{1.0, tips}, {0.68, root.mixed(tips, 0.35)}, {0.36, root}}) {
            for (int i = 0; i < FEATHERS; ++i) {
                // The cast avoids integer division, and FEATHERS must be at least 2. In the
                // longest row the first feather is 24 long and points down at 1.15, and the last
                // is 50 long and points up at -0.7.
                const double along = static_cast<double>(i) / (FEATHERS - 1);
                const Point quill = {2 + along * 24, -along * along * 22};
                const Shape feather =
                    leaf(quill, quill + polar(1.15 - along * 1.85, (24 + along * 26) * reach), 9, 2 * reach);
                c.fill(feather, ink);
                c.stroke(feather, tips.darker(0.4).faded(0.7), 0.8);
            }
        }
    }
}

} // namespace nuvo::sandbox
