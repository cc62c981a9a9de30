/*
 * Paints plants and stones around their foot at the origin, with y negative above the ground, and
 * lists them in one table that plants() hands out. Most painters lay down a shadow, then wood,
 * then foliage or blossom, because later paint covers earlier paint. Shared helpers such as clump,
 * trunk and boulder do most of the work, and four trees are leafyTree in different inks. All
 * variety comes from the Random passed by reference through every call, so adding, removing or
 * reordering a draw changes whatever is painted after it.
 */
#include "sandbox/art/Motifs.h"
#include "sandbox/art/Scenery.h"

namespace nuvo::sandbox {

namespace {

constexpr Ink BARK = 0x6B4A3A;

void groundShadow(Canvas& c, double radius)
{
    // The shadow slides to the right, by 15.75 for a radius of 105, to match the light that clump
    // and trunk put on the left.
    c.glow({radius * 0.15, 0}, radius, SHADE.faded(1.7), 0.38);
}

/// One clump of foliage: dark below, and dabbed with light above.
void clump(Canvas& c, Point centre, Size radius, Ink light, Ink dark, Random& random)
{
    const Shape outline = puff(centre, radius.width, radius.height, random);
    // The fill comes next and hides the inner half of this stroke, which leaves a soft rim.
    c.stroke(outline, dark.darker(0.35).faded(0.7), 2);
    c.fill(outline, light, dark);
    const Point lit = centre - Point{radius.width * 0.12, radius.height * 0.3};
    c.fill(puff(lit, radius.width * 0.68, radius.height * 0.52, random), light.lighter(0.25), light.faded(0.1));
    // The number of dabs follows the width: 14 for a width of 35, and 9 for 22.
    for (int i = 0; i < radius.width / 2.5; ++i) {
        const Point spot = scatter(centre, radius.width * 0.9, radius.height * 0.85, random);
        // Dabs above the centre catch the light and those below it sink toward the dark ink.
        const Ink dab = spot.y < centre.y ? light.lighter(0.45) : light.mixed(dark, 0.25);
        c.fill(leaf(spot, spot + polar(random.between(0.3, 2.8), 7), 3.4), dab.faded(0.75));
    }
}

void trunk(Canvas& c, const Path& spine, double width)
{
    // The roots are fixed at the origin and the stem is drawn over them, so a spine should start
    // close to {0, -6}.
    c.draw("M-17 3 Q-8 -4 -7 -18 L7 -18 Q8 -4 18 3 Q8 2 4 5 Q-4 1 -17 3 Z", BARK.darker(0.1));
    c.draw(taper(spine, width, width * 0.35), BARK);
    const auto offset = c.at({-2.5, 0});
    c.fill(taper(spine, width * 0.22, 1), BARK.lighter(0.3).faded(0.6));
}

void leafyTree(Canvas& c, Ink light, Ink dark, Random& random)
{
    constexpr Point CLUMPS[] = {{-6, -168},  {36, -154}, {-44, -146}, {66, -120},
                                {-70, -112}, {4, -130},  {40, -102},  {-34, -100}};
    groundShadow(c, 105);
    const double lean = random.between(-10, 10);
    // Both boughs come before the trunk, which covers the place where they join it.
    c.draw(taper({{lean / 2, -38}, {-20, -66}, {-48, -98}}, 11, 4), BARK);
    c.draw(taper({{lean / 2, -44}, {24, -66}, {52, -104}}, 10, 4), BARK);
    trunk(c, {{0, -6}, {lean, -42}, {-lean / 2, -78}, {4, -120}}, 17);
    // A dark mass behind the clumps keeps the sky from showing through the gaps between them.
    c.fill(puff({0, -126}, 74, 42, random), dark.darker(0.15));
    for (const Point centre : CLUMPS) {
        // Lower clumps get more of the dark ink: y = -168 mixes in under 1%, and y = -100 about
        // 27%. The mix uses the table's centre, not the scattered one, so it stays within that
        // range.
        const double size = random.between(30, 40);
        clump(c, scatter(centre, 8, 7, random), {size, size * 0.72}, light.mixed(dark, (centre.y + 170) / 260), dark,
              random);
    }
}

void fallenLeaves(Canvas& c, Ink ink, Random& random)
{
    for (int i = 0; i < 46; ++i) {
        const Point spot = scatter({6, 4}, 115, 44, random);
        c.fill(leaf(spot, spot + polar(random.between(-0.8, 0.8), 6), 3.2), ink.faded(0.9));
    }
}

void peach(Canvas& c, Random& random)
{
    fallenLeaves(c, BLOSSOM.lighter(0.3), random);
    leafyTree(c, 0xFCCDD4, 0xDE7F9C, random);
    for (int i = 0; i < 44; ++i) {
        const Point spot = scatter({0, -130}, 92, 56, random);
        // Every fourth blossom, 11 of the 44, takes the deeper pink.
        blossom(c, spot, random.between(3, 5), i % 4 ? 0xFFF1F0 : 0xE8708F);
    }
}

void camphor(Canvas& c, Random& random)
{
    leafyTree(c, Ink(0x9CC46C).mixed(JADE, random.between(0, 0.5)), 0x3A7558, random);
}

void maple(Canvas& c, Random& random)
{
    fallenLeaves(c, 0xDB6E3C, random);
    leafyTree(c, Ink(0xF29A52).mixed(GOLD, random.between(0, 0.4)), 0xB5422F, random);
}

void ginkgo(Canvas& c, Random& random)
{
    fallenLeaves(c, 0xF2D060, random);
    leafyTree(c, 0xF7DF74, 0xC4902F, random);
}

void pine(Canvas& c, Random& random)
{
    groundShadow(c, 90);
    const double bend = random.between(8, 22);
    trunk(c, {{0, -6}, {bend, -56}, {-bend * 0.6, -116}, {bend * 0.4, -186}}, 17);
    // Each entry holds a centre and two radii, not a corner and a size. They run from the lowest
    // bough to the top, so higher boughs overlap lower ones.
    constexpr Rect BOUGHS[] = {
        {50, -88, 42, 14}, {-46, -112, 46, 15}, {36, -142, 44, 15}, {-26, -166, 38, 14}, {6, -192, 36, 16}};
    for (const Rect& bough : BOUGHS) {
        const Point centre = scatter({bough.x, bough.y}, 8, 4, random);
        c.draw(taper({{0, bough.y + 24}, {centre.x * 0.6, centre.y + 17}, centre}, 6, 3), BARK, 1);
        clump(c, centre, {bough.width, bough.height}, 0x5C9B78, 0x24564C, random);
        // A smaller and lighter clump, set up and to the left, gives the bough its lit top.
        clump(c, centre - Point{4, 9}, {bough.width * 0.6, bough.height * 0.7}, 0x78B085, 0x3C7A60, random);
    }
}

void willow(Canvas& c, Random& random)
{
    constexpr Ink LIGHT = 0xBCD77E;
    constexpr Ink DARK = 0x5B9558;
    const auto strands = [&](int count, Ink ink) {
        for (int i = 0; i < count; ++i) {
            const Point top = scatter({0, -152}, 62, 24, random);
            const Point end = {top.x * 1.45 - 6, top.y + random.between(70, 122)};
            // The control point lies outward at the height of the top, so a strand first arches
            // away from the crown and then falls.
            const Shape strand = curve(top, {top.x * 1.5, top.y}, end);
            c.stroke(strand, ink.darker(0.25).faded(0.7), 1);
            // A leaf hangs at each point of the strand's line. Higher leaves are lighter: 0.224 at
            // y = -152, but only 0.04 at y = -60.
            for (const Point spot : strand.lines.front())
                c.fill(leaf(spot, spot + polar(random.between(1.1, 2), 11), 3.4), ink.lighter((-spot.y - 40) / 500));
        }
    };
    groundShadow(c, 105);
    // This dark curtain hangs behind the trunk, and the lighter one at the end hangs in front of
    // it.
    strands(22, DARK);
    trunk(c, {{0, -6}, {-12, -54}, {4, -104}, {0, -150}}, 20);
    for (const Point centre : {Point{0, -170}, {-38, -154}, {38, -152}})
        clump(c, centre, {38, 24}, LIGHT, DARK, random);
    strands(30, LIGHT.mixed(DARK, 0.3));
}

void bamboo(Canvas& c, Random& random)
{
    constexpr int CANES = 7;
    groundShadow(c, 70);
    for (int cane = 0; cane < CANES; ++cane) {
        const Ink ink = Ink(0x3E7F58).mixed(0x9CC870, static_cast<double>(cane) / CANES);
        // Later canes stand up to 12 px lower and in a brighter ink, so they read as nearer.
        Point joint = {random.between(-30, 30), cane * 2.0 - 10};
        // A cane leans away from the middle, by 0.1 for a foot at x = 26, and bends farther out at
        // each joint.
        double heading = joint.x / 260 - PI / 2;
        const int joints = 5 + random.upTo(2);
        for (int i = 0; i < joints; ++i) {
            const Point next = joint + polar(heading, 28);
            // A segment ends at 5 - i * 0.45 and the next starts 0.15 wider, which shows as a
            // small step at the joint.
            c.draw(taper({joint, next}, 5.6 - i * 0.45, 5 - i * 0.45), ink, 0.8);
            joint = next;
            heading += joint.x / 1500;
            const Point twig = joint + Point{random.between(-16, 16), -4};
            const double spread = twig.x > joint.x ? 0.5 : PI - 0.5;
            // The lowest two joints stay bare. Their twig is still drawn from random, so moving
            // this test outward would change the rest of the cane.
            for (int blade = 0; i >= 2 && blade < 4; ++blade) {
                const Shape shape =
                    leaf(twig, twig + polar(spread + (blade - 1.5) * 0.55, random.between(20, 30)), 5.5, 1.5);
                c.fill(shape, ink.lighter(0.08 * blade));
                c.stroke(shape, DEEP_JADE.faded(0.55), 0.7);
            }
        }
    }
}

void bush(Canvas& c, Random& random)
{
    groundShadow(c, 48);
    for (const Point centre : {Point{0, -26}, {-19, -13}, {18, -12}})
        clump(c, centre, {22, 16}, 0x93BE6C, 0x427D58, random);
    const Ink inks[] = {BLOSSOM, PAPER, 0xE8708F};
    // The ink is picked once, so all blossoms on a bush match. upTo counts from 1, hence the - 1
    // for an index.
    const Ink ink = inks[random.upTo(3) - 1];
    for (int i = 0; i < 9; ++i)
        blossom(c, scatter({0, -20}, 32, 15, random), 4, ink);
}

void boulder(Canvas& c, Point foot, Size size, Random& random)
{
    // These are fractions of the size, clockwise from the lower left. The faces below pick corners
    // by index, so a new or moved entry means new indices there.
    constexpr Point CORNERS[] = {{-1, -0.05},  {-0.9, -0.55}, {-0.5, -0.95}, {0.2, -1},
                                 {0.8, -0.65}, {1, -0.05},    {0.3, 0.1},    {-0.4, 0.08}};
    constexpr Ink GREY = 0x9FA8A2;
    Path edge;
    for (const Point corner : CORNERS)
        edge.push_back(scatter(foot + Point{corner.x * size.width, corner.y * size.height}, size.width / 8,
                               size.height / 10, random));
    // The lit top, the shaded right side and the crease all meet at this inner point.
    const Point knuckle = foot + Point{size.width * 0.15, -size.height * 0.55};
    c.draw(polyline(edge).close(), GREY, 1.4);
    c.fill(polyline({edge[1], edge[2], edge[3], edge[4], knuckle}), GREY.lighter(0.5), GREY.lighter(0.2));
    c.fill(polyline({edge[4], edge[5], edge[6], knuckle}), SHADE);
    c.stroke(polyline({edge[1], knuckle, edge[6]}), SOOT.faded(0.25), 1);
    c.fill(puff(edge[7], size.width * 0.4, size.height * 0.12, random), LEAF.faded(0.85));
}

void rock(Canvas& c, Random& random)
{
    groundShadow(c, 62);
    // The stones are painted in order of their feet, at y = -6, 2 and 5, so the nearer ones
    // overlap the tall one.
    boulder(c, {-6, -6}, {34, random.between(44, 66)}, random);
    boulder(c, {26, 2}, {20, 26}, random);
    boulder(c, {-32, 5}, {13, 14}, random);
}

void pebble(Canvas& c, Random& random)
{
    // A braced list is evaluated from left to right, so the width is always drawn before the
    // height. As plain function arguments their order would be unspecified.
    boulder(c, {}, {random.between(10, 20), random.between(12, 20)}, random);
}

void crystal(Canvas& c, Random& random)
{
    groundShadow(c, 50);
    for (const double lean : {-0.7, 0.65, -0.25, 0.2}) {
        // The more a shard leans, the smaller it is: 0.45 to 0.75 for a lean of -0.7, and 0.7 to 1
        // for 0.2.
        const auto shard = c.at({lean * 18, 0}, random.between(0.8, 1.1) - std::abs(lean) / 2, lean);
        c.draw("M-8 0 L-12 -58 L0 -78 L12 -58 L8 0 Z", 0x86EBD8);
        c.fill("M0 0 L0 -78 L12 -58 L8 0 Z", AZURE.faded(0.4));
    }
    boulder(c, {-12, 6}, {16, 14}, random);
    boulder(c, {14, 7}, {13, 11}, random);
}

void reeds(Canvas& c, Random& random)
{
    for (int i = 0; i < 9; ++i) {
        const Point foot = {random.between(-10, 10), 0};
        // Reeds fan out from a narrow foot: one that starts at x = 10 ends at x = 24.
        const Point tip = {foot.x * 2.4, -random.between(24, 46)};
        c.fill(leaf(foot, tip, 3.2, -foot.x / 4), LEAF.lighter(0.3), DEEP_JADE);
        // Reeds 0, 4 and 8 get a brown head.
        if (i % 4 == 0)
            c.stroke(line(tip, tip + Point{0, 7}), WOOD, 3);
    }
}

void lotusBed(Canvas& c, Random& random)
{
    for (int i = 0; i < 5; ++i) {
        const Point centre = scatter({}, 34, 15, random);
        const double radius = random.between(10, 18);
        const double notch = random.between(0, TURN);
        c.fill(ellipse(centre + Point{2, 3}, radius, radius * 0.56), SHADE);
        // The arc stops 0.4 short of a full turn and closes through the centre, which leaves the
        // pad's wedge-shaped notch.
        c.draw(arc(centre, radius, radius * 0.56, notch, notch + TURN - 0.4).lineTo(centre).close(), 0x6DB072, 0.8);
    }
    lotus(c, scatter({}, 18, 6, random), 17, 0xF58FAB);
}

void koi(Canvas& c, Random& random)
{
    const auto swimming = c.at({}, Point{1, 0.75}, random.between(-0.7, 0.7));
    c.fill("M-10 0 L-22 -3 L-18 2 L-20 8 Z M5 0 L0 -10 L0 9 Z", PAPER.faded(0.6));
    c.fill(leaf({-15, 2}, {16, 0}, 10, -1.5), PAPER.faded(0.9));
    c.fill(leaf({-4, -1}, {13, -1}, 7), 0xEE6A3A);
}

// Both boxes are relative to the plant's foot: this one spans y = -26 to 14, and CROWN spans y =
// -185 to -25.
constexpr Rect TRUNK = {-26, -26, 52, 40};
constexpr Rect CROWN = {-85, -185, 170, 160};

constexpr Prop PLANTS[] = {
    {"peach", peach, TRUNK, CROWN},
    {"camphor", camphor, TRUNK, CROWN},
    {"maple", maple, TRUNK, CROWN},
    {"ginkgo", ginkgo, TRUNK, CROWN},
    {"willow", willow, TRUNK, CROWN},
    {"pine", pine, TRUNK, {-70, -200, 140, 175}},
    {"bamboo", bamboo, {-38, -28, 76, 42}, {-60, -185, 120, 160}},
    {"bush", bush, {-36, -30, 72, 40}},
    {"rock", rock, {-44, -44, 88, 54}},
    {.name = "crystal", .paint = crystal, .footprint = {-30, -36, 60, 46}, .lamp = {0, -34}, .light = 0x6FF0E0},
    {"pebble", pebble},
    {"reeds", reeds},
    {.name = "lotus", .paint = lotusBed, .flat = true},
    {.name = "koi", .paint = koi, .flat = true},
};

} // namespace

std::span<const Prop> plants()
{
    // The table has static storage, so the span stays valid for the whole run.
    return PLANTS;
}

} // namespace nuvo::sandbox
