/*
 * Paints the sandbox's buildings and street furniture and lists them in one table, which
 * buildings() hands out. Each painter works around its own origin, with y growing downwards, so
 * whatever rises above the ground has negative y. The large ones are stacked from shared parts
 * (terrace, storey, roof, then lanterns and plaque) from back to front and bottom to top, because
 * later paint covers earlier paint. A transform or clip lasts as long as the Scope from c.at() or
 * c.inside() lives, hence the named locals that nothing else uses. Only house, stall and brazier
 * take anything from their Random.
 */
#include "sandbox/art/Motifs.h"
#include "sandbox/art/Scenery.h"

namespace nuvo::sandbox {

namespace {

constexpr Ink GLAZE = 0x3F8A7C;
constexpr Ink MARBLE = 0xE2DCC8;
constexpr Ink BRONZE = 0x8F8048;

/// A rectangle that is centred on x = 0 and stands on `foot`.
Rect standing(double foot, double halfWidth, double height)
{
    // The top edge is `foot - height` because y points down: standing(-34, 175, 98) covers x from
    // -175 to 175 and y from -132 to -34.
    return {-halfWidth, foot - height, 2 * halfWidth, height};
}

// Three faint boxes overlap, so the shadow is darkest where all of them lie and fades in steps at
// its border.
void castShadow(Canvas& c, double halfWidth, double depth)
{
    // The right side grows twice as fast as the left, which throws the shadow to the right. With a
    // halfWidth of 128 the boxes run from -122 to 148, from -125 to 154 and from -128 to 160.
    for (const double spread : {0, 6, 12})
        c.fill(box({-halfWidth + 6 - spread / 2, -depth, 2 * halfWidth + 14 + spread * 1.5, depth + 6 + spread}, 16),
               SHADE.faded(0.4));
}

/// A hipped roof with upturned corners. A narrow `ridge` makes it pointed; `crested` is for the topmost one.
void roof(Canvas& c, Rect span, double ridge, Ink tiles, bool crested = true)
{
    // Only the width, the height and the lower edge of `span` count. The roof is drawn around x =
    // 0 whatever span.x holds.
    const double half = span.width / 2;
    const double height = span.height;
    const double curl = 8 + half * 0.07;
    const auto onEave = c.at({0, span.maxY()});
    // `across` runs from -1 at the left corner to 1 at the right. The fifth power keeps the eave
    // almost level and lifts it near the corners: halfway out it has risen by 1/32 of `curl`, at
    // the corner by all of it.
    const auto eave = [&](double across) { return Point{across * half, -curl * std::pow(std::abs(across), 5)}; };
    // A line of tiles from the ridge down to the eave. Its control point lies low and close to the
    // ridge, which makes the slope hollow: steep above, flat below.
    const auto rib = [&](double across) {
        return curve({across * ridge, -height}, {across * std::lerp(ridge, half, 0.3), -height * 0.3}, eave(across));
    };

    Path edge;
    for (int i = -20; i <= 20; ++i)
        edge.push_back(eave(i / 20.0));
    // The outline goes down the left rib, along the eave and back up the right side. The eave's
    // points are appended to the rib's own line, as a separate line would not enclose the slope.
    Shape slope = rib(-1);
    slope.lines.front().insert(slope.lines.front().end(), edge.begin(), edge.end());
    slope.curveTo({std::lerp(ridge, half, 0.3), -height * 0.3}, {ridge, -height}).close();

    {
        // The dark underside sits 5 px lower and slightly narrower. It comes before the slope,
        // which then covers its upper part.
        const auto under = c.at({0, 5}, Point{0.96, 1});
        c.stroke(polyline(edge), LACQUER.darker(0.4), 7);
    }
    c.fill(slope, tiles.darker(0.28), tiles.lighter(0.18));
    const int ribs = static_cast<int>(half / 10);
    c.stroke(polyline(edge), tiles.darker(0.55), 4);
    for (int i = -ribs; i <= ribs; ++i) {
        // The extra 0.6 keeps the outermost ribs off the corners, where the hips go, and the
        // divisor above zero. A half width of 222 gives 22 ribs to a side, the last at 22 / 22.6 =
        // 0.97.
        const double across = (i / (ribs + 0.6));
        c.stroke(rib(across), tiles.darker(0.5).faded(0.55), 4.6);
        c.stroke(rib(across), tiles.lighter(0.25).faded(0.9), 2.4);
        c.draw(disc(eave(across), 2.7), tiles.lighter(0.4), 0.8);
    }
    for (const double side : {-1, 1}) {
        // The right-hand hip is drawn twice, once mirrored, so both corners match. Its last curve
        // carries it 7 px past the eave and upwards.
        const auto mirrored = c.at({}, Point{side, 1});
        const Shape hip = rib(1).curveTo({half + 6, -curl - 2}, {half + 7, -curl - 9});
        c.stroke(hip, tiles.darker(0.65), 6.5);
        c.stroke(hip, tiles.lighter(0.3), 4);
    }
    c.draw(box(standing(3 - height, ridge + 3, 8), 3), tiles.lighter(0.15));
    if (!crested)
        return;
    // A ridge this short has no room for an ornament at each end, so a single finial stands on the
    // point instead.
    if (ridge < 12) {
        c.draw(taper({{0, -height - 6}, {0, -height - 34}}, 5, 1), GOLD, 1);
        c.draw(disc({0, -height - 10}, 7), GOLD);
        c.draw(disc({0, -height - 20}, 4.5), GOLD);
        return;
    }
    for (const double side : {-1, 1}) {
        // The ornaments shrink with the ridge: a ridge of 36 gives 0.7 of full size, and from 72
        // on they stay at full size. The negative x scale turns the left one round.
        const auto end = c.at({side * ridge, -height}, Point{side, 1} * std::min(1.0, 0.4 + ridge / 120));
        c.draw("M-12 2 L6 3 C14 -6 12 -22 -2 -22 C-8 -21 -8 -14 -3 -14 C3 -14 2 -6 -12 -5 Z", GOLD);
    }
}

void column(Canvas& c, double x, double foot, double height, Ink ink = CINNABAR)
{
    c.draw(box({x - 5, foot - height, 10, height}), ink);
    c.stroke(line({x - 2, foot - height + 2}, {x - 2, foot - 4}), WHITE.faded(0.22), 2);
    // The foot stone comes last to hide the end of the shaft, and reaches 1 px below `foot`.
    c.draw(box({x - 7.5, foot - 6, 15, 7}, 3), MARBLE, 1);
}

void lattice(Canvas& c, Rect window, Ink frame)
{
    c.fill(box(window), 0xE9B866, 0xFBE6AE);
    {
        const auto within = c.inside(box(window));
        // Each bar slants by the window's full height, so the first ones must start that far to
        // the left or the left part would stay empty. The clip cuts off what sticks out.
        for (double x = window.x - window.height; x < window.maxX(); x += 9) {
            c.stroke(line({x, window.y}, {x + window.height, window.maxY()}), frame, 1.1);
            c.stroke(line({x, window.maxY()}, {x + window.height, window.y}), frame, 1.1);
        }
    }
    // Stroked after the clip has ended, otherwise the outer half of the frame would be cut away.
    c.stroke(box(window), frame, 2.6);
}

void paintedBeam(Canvas& c, Rect span)
{
    c.draw(box(span), 0x2F6F86);
    // The leaves are spread evenly over the whole length, at least 22 px apart: a beam of 362 px
    // gets 16 of them, 22.6 px apart. One shorter than 22 px stays plain.
    const int count = static_cast<int>(span.width / 22);
    for (int i = 0; i < count; ++i) {
        const Point centre = {span.x + (i + 0.5) * span.width / count, span.y + span.height / 2};
        c.fill(leaf(centre - Point{7, 0}, centre + Point{7, 0}, span.height / 2), i % 2 ? JADE.lighter(0.3) : GOLD);
    }
}

void door(Canvas& c, Rect frame)
{
    c.draw(box(frame), LACQUER);
    // The leaves of the door are placed by the fixed 3.0 and the seam at x = 0, so `frame` has to
    // be centred on 0. They then end 3 px from the seam and 5 px from the frame.
    for (const double x : {frame.x + 5, 3.0}) {
        lattice(c, {x, frame.y + 14, frame.width / 2 - 8, frame.height * 0.45}, LACQUER.darker(0.2));
        c.stroke(box({x, frame.y + frame.height * 0.7, frame.width / 2 - 8, frame.height * 0.22}), GOLD.faded(0.6), 1);
    }
    c.stroke(line({0, frame.y}, {0, frame.maxY()}), SOOT, 1.2);
}

/// A wall of an odd number of bays between columns. A tall one has a door in the middle.
void storey(Canvas& c, Rect wall, int bays, Ink timber)
{
    const double bay = wall.width / bays;
    // This separates ground floors, 90 px and more here, from the upper storeys of 38 and 44 px,
    // which get neither door, stone base nor beam.
    const bool tall = wall.height > 70;
    c.draw(box(wall), PAPER);
    if (tall)
        c.draw(box({wall.x, wall.maxY() - 20, wall.width, 20}), STONE.darker(0.1), 1);
    for (int i = 0; i < bays; ++i) {
        const double x = wall.x + i * bay;
        // Integer division finds the middle bay, such as 2 of 0 to 4. With an even number of bays
        // it would not lie on x = 0, where door() needs it.
        if (tall && i == bays / 2)
            door(c, {x + 5, wall.y + 14, bay - 10, wall.height - 14});
        else
            lattice(c, {x + bay * 0.24, wall.y + wall.height * 0.36, bay * 0.52, wall.height * 0.36},
                    timber.darker(0.3));
    }
    // One column more than there are bays. They follow the bays so that they cover the seams
    // between them.
    for (int i = 0; i <= bays; ++i)
        column(c, wall.x + i * bay, wall.maxY(), wall.height, timber);
    if (tall)
        paintedBeam(c, {wall.x - 6, wall.y + 12, wall.width + 12, 11});
    // The shade below the eaves comes last, so that it falls on columns and beam as well, and runs
    // out halfway down the wall.
    c.fill(box({wall.x - 5, wall.y, wall.width + 10, wall.height * 0.5}), SHADE.faded(2.2), SHADE.faded(0));
}

void terrace(Canvas& c, double halfWidth, double height, double depth, double stairs)
{
    castShadow(c, halfWidth, depth + height);
    // The upper box is the floor seen from above, `depth` px tall on the canvas. The lower one is
    // the front face, `height` px tall.
    c.draw(box(standing(-height, halfWidth, depth)), MARBLE);
    c.draw(box(standing(0, halfWidth, height)), STONE.darker(0.08));
    for (double x = 36 - halfWidth; x < halfWidth - 10; x += 36)
        c.stroke(line({x, 1 - height}, {x, -1}), SOOT.faded(0.25), 1);
    // Steps are 7 px each and go on just past the ground line: a height of 21 gives four, the last
    // from 0 to 7.
    for (double y = -height; y < 4; y += 7)
        c.draw(box({-stairs, y, 2 * stairs, 7}), MARBLE, 0.8);
    // The side walls cover the ragged ends of the steps.
    for (const double side : {-1, 1})
        c.draw(box({side * stairs - 4, -height - 3, 8, height + 13}, 2), MARBLE, 1);
}

void plaque(Canvas& c, Point centre, const std::string& text)
{
    const Rect board = {centre.x - 36, centre.y - 13, 72, 26};
    c.draw(box(board, 3), 0x233F5C);
    c.stroke(box(board, 3), GOLD, 2);
    c.fill(c.letters(text, centre, 18), GOLD.lighter(0.3));
}

void hall(Canvas& c, Random&)
{
    terrace(c, 215, 21, 64, 56);
    storey(c, standing(-34, 175, 98), 5, CINNABAR);
    // Each part overlaps the one below. This eave lies 8 px under the top of the wall at -132, and
    // its ridge at -170 is where the upper storey stands.
    roof(c, standing(-124, 222, 46), 140, GLAZE, false);
    storey(c, standing(-170, 130, 38), 5, CINNABAR);
    roof(c, standing(-204, 182, 80), 100, GLAZE);
    plaque(c, {0, -180}, "雲霄殿");
    for (const double x : {-175, -105, 105, 175})
        lantern(c, {x, -116});
}

void house(Canvas& c, Random& random)
{
    terrace(c, 128, 8, 50, 30);
    storey(c, standing(-14, 112, 92), 3, WOOD);
    // Up to a quarter of azure in the slate tells one house from the next.
    roof(c, standing(-98, 146, 84), 98, SLATE.mixed(AZURE, random.between(0, 0.25)));
    for (const double x : {-38, 38})
        lantern(c, {x, -90}, 0.8);
}

void pagoda(Canvas& c, Random&)
{
    constexpr int TIERS = 5;
    terrace(c, 112, 21, 60, 34);
    storey(c, standing(-32, 78, 90), 3, CINNABAR);
    for (int tier = 0; tier < TIERS; ++tier) {
        // Tiers are 66 px apart. A storey rises from the ridge 28 px above an eave to 72 px above
        // it, so the next roof hides its top 6 px.
        const double eave = -114 - tier * 66;
        const double half = 118 - tier * 12;
        const bool top = tier == TIERS - 1;
        // The top roof is twice as high and almost pointed, so it gets the finial. The others go
        // uncrested, since the next storey stands on their ridge.
        roof(c, standing(eave, half, top ? 56 : 28), top ? 4 : half - 46, OCHRE, top);
        for (const double side : {-1, 1})
            lantern(c, {side * half, eave - 12}, 0.55);
        if (!top)
            storey(c, standing(eave - 28, half - 52, 44), 3, CINNABAR);
    }
}

void pavilion(Canvas& c, Random&)
{
    terrace(c, 86, 14, 70, 26);
    // The far columns stand higher on the canvas and closer together than the near ones, which
    // gives depth. The table goes between the two pairs, and the roof hides all four tops.
    for (const double x : {-44, 44})
        column(c, x, -66, 70, LACQUER);
    c.draw(box(standing(-34, 7, 18)), STONE);
    c.draw(ellipse({0, -54}, 24, 9), MARBLE);
    for (const double x : {-66, 66})
        column(c, x, -22, 104);
    paintedBeam(c, standing(-106, 72, 11));
    roof(c, standing(-122, 106, 72), 4, GLAZE);
}

void archway(Canvas& c, Random&)
{
    // A dark glow squashed this flat lies on the ground as a soft shadow: 210 px to either side,
    // but only 33.6 px up and down.
    c.glow({10, 0}, 210, SHADE.faded(1.3), 0.16);
    for (const double side : {-1, 1}) {
        const auto wing = c.at({side * 112, 0});
        column(c, side * 38, 0, 124);
        // Multiplying by `side` puts the tall column of either wing on the inside, at 74 px from
        // the middle, where it carries the central roof. The short one stands at 150.
        column(c, side * -38, 0, 176);
        for (const double x : {-38, 38})
            c.draw(box({x - 11, -26, 22, 28}, 4), MARBLE);
        paintedBeam(c, standing(-106, 46, 13));
        roof(c, standing(-126, 62, 28), 36, GLAZE);
        lantern(c, {0, -106});
    }
    paintedBeam(c, standing(-136, 84, 13));
    c.draw(box(standing(-149, 76, 30)), LACQUER);
    roof(c, standing(-184, 112, 40), 70, GLAZE);
    plaque(c, {0, -160}, "雲水間");
}

void stall(Canvas& c, Random& random)
{
    const Ink cloths[] = {CINNABAR, AZURE, JADE};
    // The index stays within the array only as long as upTo(3) yields 1 to 3.
    const Ink cloth = cloths[random.upTo(3) - 1];
    castShadow(c, 54, 36);
    for (const double x : {-54, 50})
        c.draw(box({x, -98, 5, 98}), WOOD, 1);
    c.draw(box(standing(-26, 56, 22)), OCHRE);
    c.draw(box(standing(0, 56, 28)), WOOD);
    c.draw(box(standing(-8, 30, 20)), cloth);
    blossom(c, {0, -18}, 7, PAPER);
    const Ink fruits[] = {BLOSSOM, FLAME, LEAF};
    for (int tray = 0; tray < 3; ++tray) {
        const Point centre = {tray * 34.0 - 34, -36};
        c.draw(ellipse(centre, 15, 7), GOLD.darker(0.15), 1);
        for (const Point fruit : {Point{0, -9}, {-7, -3}, {7, -3}, {0, -1}})
            c.draw(disc(centre + fruit, 4.6), fruits[tray], 0.8);
    }
    for (int i = 0; i < 7; ++i) {
        // Seven stripes lie symmetrically about x = 0. Each is 15 px wide at the top and 19 at the
        // hem, so the awning widens from 105 to 133 px.
        const double left = i - 3.5;
        Shape stripe = curve({left * 15, -122}, {left * 16, -102}, {left * 19, -88});
        stripe.curveTo({(left + 0.5) * 19, -74}, {(left + 1) * 19, -88})
            .curveTo({(left + 1) * 16, -102}, {(left + 1) * 15, -122});
        // Even stripes have the cloth's colour, so both outer ones do.
        c.draw(stripe.close(), i % 2 ? PAPER : cloth, 1);
    }
}

void lampPost(Canvas& c, Random&)
{
    c.glow({4, 0}, 28, SHADE.faded(1.6), 0.4);
    c.draw(box(standing(0, 3.5, 124), 2), LACQUER, 1);
    c.draw("M-30 -122 Q-24 -114 0 -117 Q24 -114 30 -122 Q28 -109 0 -111 Q-28 -109 -30 -122 Z", LACQUER, 1);
    c.draw(disc({0, -126}, 4.5), GOLD, 1);
    c.draw("M-11 3 L-8 -14 L8 -14 L11 3 Z", MARBLE);
    for (const double x : {-21, 21})
        lantern(c, {x, -113}, 0.9);
}

void stoneLamp(Canvas& c, Random&)
{
    c.glow({4, 0}, 32, SHADE.faded(1.6), 0.4);
    c.draw("M-16 3 L-13 -7 L-6 -10 L-5 -30 L-15 -34 L-15 -39 L15 -39 L15 -34 L5 -30 L6 -10 L13 -7 L16 3 Z", STONE);
    c.draw(box(standing(-39, 11, 19)), STONE);
    c.fill(box(standing(-42, 6, 12), 2), GOLD.lighter(0.6), FLAME);
    // The roof dips to -56 in the middle, below the top of the lamp box at -58, so it has to come
    // after the box.
    c.draw("M-24 -63 Q-8 -62 0 -76 Q8 -62 24 -63 Q18 -55 0 -56 Q-18 -55 -24 -63 Z", STONE.darker(0.12));
    c.draw(disc({0, -78}, 4), STONE);
}

// Shared by censer and brazier, which add their contents afterwards. Legs and handles come before
// the body, which covers their joints, and the dark mouth comes last.
void cauldron(Canvas& c)
{
    c.glow({4, 0}, 46, SHADE.faded(1.6), 0.36);
    for (const double side : {-1, 1}) {
        const auto mirrored = c.at({}, Point{side, 1});
        c.draw(taper({{14, -20}, {21, -10}, {19, 0}}, 10, 6), BRONZE);
        c.draw("M22 -34 Q36 -38 33 -58 L27 -58 Q29 -44 20 -42 Z", BRONZE);
    }
    c.draw("M-24 -44 C-36 -6 36 -6 24 -44 Z", BRONZE);
    c.stroke("M-24 -33 Q0 -24 24 -33", GOLD, 2.5);
    c.draw(ellipse({0, -44}, 26, 7), BRONZE.lighter(0.2));
    c.fill(ellipse({0, -44}, 21, 4.5), SOOT);
}

void censer(Canvas& c, Random&)
{
    cauldron(c);
    c.stroke("M-7 -44 L-9 -62 M0 -44 L0 -65 M7 -44 L9 -62", CINNABAR, 1.6);
    // The gradient goes from clear at the top to dense at the bottom, so the smoke thins out as it
    // rises.
    c.fill(taper({{0, -66}, {-7, -82}, {6, -98}, {-4, -118}}, 2, 11), WHITE.faded(0), WHITE.faded(0.75));
}

void brazier(Canvas& c, Random& random)
{
    cauldron(c);
    flame(c, {0, -42}, 50, FLAME, random.real());
}

void stele(Canvas& c, Random&)
{
    c.glow({6, 0}, 52, SHADE.faded(1.6), 0.36);
    c.draw(box(standing(3, 32, 18), 4), STONE.darker(0.12));
    c.draw("M-22 -14 L-22 -88 C-22 -114 22 -114 22 -88 L22 -14 Z", STONE);
    c.stroke(box(standing(-22, 15, 66), 3), SOOT.faded(0.3), 1);
    // Two calls, because letters() sets a text in a single horizontal line.
    c.fill(c.letters("仙", {0, -70}, 22), LACQUER);
    c.fill(c.letters("境", {0, -42}, 22), LACQUER);
}

/// Runs from west to east, 300 px long. The origin is the middle of its deck.
void bridge(Canvas& c, Random&)
{
    // The arch of the deck: 0 at both ends, -26 in the middle and -13 at x = 75. All parts of the
    // deck add it to their own y, so they bend alike.
    const auto rise = [](double x) { return -26 * (1 + std::cos(x / 150 * PI)) / 2; };
    const auto edge = [&](double y) {
        Path points;
        for (double x = -150; x <= 150; x += 10)
            points.push_back({x, y + rise(x)});
        return points;
    };
    const auto railing = [&](double y) {
        for (const double height : {9, 20}) {
            // The dark stroke is 2 px wider than the red one on top of it, which leaves a border
            // of 1 px on both sides.
            c.stroke(polyline(edge(y - height)), LACQUER.darker(0.4), 3 + height / 7);
            c.stroke(polyline(edge(y - height)), CINNABAR, 1 + height / 7);
        }
        for (double x = -150; x <= 150; x += 50) {
            c.draw(box({x - 3.5, y + rise(x) - 26, 7, 28}, 1), CINNABAR, 1);
            c.draw(disc({x, y + rise(x) - 28}, 4), GOLD, 1);
        }
    };
    c.glow({0, 66}, 150, SHADE.faded(1.8), 0.22);
    // The side of the bridge: along the deck's near edge, down to the bank, and back under the
    // arch. The planks come afterwards and cover its upper edge.
    c.draw(polyline(edge(46))
               .lineTo({150, 62})
               .lineTo({62, 68})
               .curveTo({40, 20}, {-40, 20}, {-62, 68})
               .lineTo({-150, 62})
               .close(),
           STONE);
    c.stroke("M66 66 C42 14 -42 14 -66 66", MARBLE, 5);
    for (double x = -150; x < 150; x += 15) {
        const Shape plank =
            polyline({{x, rise(x) - 36}, {x + 15, rise(x + 15) - 36}, {x + 15, rise(x + 15) + 48}, {x, rise(x) + 48}})
                .close();
        // The sine darkens the planks by 0.13 at x = 75 but not at x = -75, so the light seems to
        // come from the west.
        c.fill(plank, MARBLE.darker(0.06 + std::sin(x / 150 * PI) * 0.07));
        c.stroke(plank, SOOT.faded(0.25), 1);
    }
    railing(-34);
    railing(48);
}

void medallion(Canvas& c, Random&)
{
    constexpr Ink INLAY = 0xA8946A;
    // Everything is drawn as true circles, and the vertical scale lays them flat on the ground.
    const auto lying = c.at({}, Point{1, 0.58});
    c.fill(disc({}, 168), MARBLE.mixed(OCHRE, 0.2));
    c.stroke(disc({}, 168), INLAY, 3);
    for (int i = 0; i < 24; ++i) {
        const Shape petal = leaf(polar(i * TURN / 24, 92), polar(i * TURN / 24, 162), 32);
        c.fill(petal, MARBLE.mixed(i % 2 ? JADE : CINNABAR, 0.24));
        c.stroke(petal, INLAY, 1.5);
    }
    // This disc hides the inner ends of the petals, which start at 92, so that only the ring from
    // 122 to 162 shows.
    c.fill(disc({}, 122), MARBLE);
    trigrams(c, 120, INLAY.lighter(0.2));
}

constexpr Ink LAMPLIGHT = 0xFFB454;

// In the rows of hall, house, pagoda and pavilion the first rectangle is exactly as wide as the
// terrace, so the two must change together. Positional rows fill skipped fields with {}, while
// designated ones must keep the order of declaration.
constexpr Prop BUILDINGS[] = {
    {"hall", hall, {-215, -170, 430, 176}, {-200, -290, 400, 120}, {}, {0, -80}, LAMPLIGHT},
    {"house", house, {-128, -110, 256, 114}, {-130, -190, 260, 80}},
    {"pagoda", pagoda, {-112, -120, 224, 124}, {-90, -440, 180, 320}, {}, {0, -80}, LAMPLIGHT},
    {"pavilion", pavilion, {-86, -90, 172, 94}, {-85, -190, 170, 100}},
    {.name = "archway", .paint = archway, .cover = {-165, -215, 330, 205}, .posts = {66, -26, 96, 40}},
    {"stall", stall, {-58, -50, 116, 54}, {-62, -125, 124, 75}},
    {"lampPost", lampPost, {-20, -24, 40, 40}, {}, {}, {0, -96}, LAMPLIGHT},
    {"stoneLamp", stoneLamp, {-20, -28, 40, 40}, {}, {}, {0, -48}, LAMPLIGHT},
    {"censer", censer, {-32, -34, 64, 42}},
    {"brazier", brazier, {-32, -34, 64, 42}, {}, {}, {0, -58}, FLAME},
    {"stele", stele, {-32, -36, 64, 42}, {-26, -105, 52, 70}},
    {.name = "bridge", .paint = bridge, .deck = {-190, -36, 380, 64}, .flat = true},
    {.name = "medallion", .paint = medallion, .flat = true},
};

} // namespace

std::span<const Prop> buildings()
{
    // The table has static storage, so the span stays valid for the whole run.
    return BUILDINGS;
}

} // namespace nuvo::sandbox
