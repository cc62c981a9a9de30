/*
 * Turns the rows of the effects table into sheets of PNG frames. `addEffects` queues a job for
 * each row, and `writeEffect` finds the row's painter by name in `PAINTERS` and runs it once per
 * frame with a fresh `Moment`. Painters keep nothing between frames: what changes comes from the
 * moment, and those that use random numbers seed them anew on each call. The origin is the point
 * aimed at, in the middle of a 260 by 480 canvas, with negative y above it. Some painters fade in
 * and out by `strength()`, while others move in whole cycles so that they can loop.
 */
#include "base/Text.h"
#include "sandbox/art/Art.h"
#include "sandbox/art/Motifs.h"
#include "sandbox/art/Sheet.h"
#include "sandbox/pack/Content.h"

#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

namespace {

/// One picture of an effect, which is painted around the point that it is aimed at.
struct Moment {
    /// From 0 to 1 over the effect, without either end.
    double t;
    // The colour that the row gives. Painters derive lighter, darker and fainter tones from it, so
    // a row can recolour its effect.
    Ink ink;
    // Empty when the row gives none. Only `ascend` and `title` paint it.
    std::string text;

    /// Quick at first, then slowing.
    double spread() const { return 1 - std::pow(1 - t, 3); }
    /// In quickly and out slowly.
    double strength() const { return std::min({t * 8, (1 - t) * 2.2, 1.0}); }
    // One full swing between -1 and 1 over the effect, so it joins up when the effect loops. A lag
    // of 0.25 makes the swing come a quarter of the effect later.
    double wave(double lag = 0) const { return std::sin((t - lag) * TURN); }
};

/// Circles on the ground are this much flatter than wide.
constexpr double GROUND = 0.48;

// The radius is half the width. A ring of radius 50 reaches 24 above and below the origin.
void groundRing(Canvas& c, double radius, Ink ink, double width)
{
    c.beam(ellipse({}, radius, radius * GROUND), ink, width);
}

/// Sparks that rise and begin again, so that they loop.
void motes(Canvas& c, const Moment& m, Size room, int count)
{
    // The seed is the same in every frame, so each mote keeps its column and its head start, and
    // only `t` moves it. Drawing another number inside the loop would shift the motes that follow.
    SeededRandom random(count);
    for (int i = 0; i < count; ++i) {
        // A mote with a head start of 0.7 is at 0.2 of its next life when `t` is 0.5.
        const double life = std::fmod(m.t + random.real(), 1);
        // `room.width` reaches to either side of the origin, so it is half the room. The size is 0
        // at both ends of a life, which hides the jump from the top back to the ground.
        sparkle(c, {random.between(-room.width, room.width), -life * room.height}, 6 * std::sin(life * PI), m.ink);
    }
}

void lightColumn(Canvas& c, double radius, double height, Ink ink)
{
    // Three columns are laid over one another, from wide to narrow. The inner ones are lighter, by
    // 0.25 and 0.6, which makes the core the brightest part.
    for (const double share : {1.0, 0.75, 0.4}) {
        const double half = radius * share;
        // The half ellipse rounds the foot so that the column stands on the ground like a
        // cylinder. The ink is clear at the top and strongest at the foot.
        c.fill(arc({}, half, half * GROUND, 0, PI).lineTo({-half, -height}).lineTo({half, -height}), ink.faded(0),
               ink.lighter(1 - share).faded(0.4));
    }
}

void tap(Canvas& c, const Moment& m)
{
    // The scope must have a name: the fading ends when the object dies, so it has to live until
    // the painter returns. Strength is full from `t` 0.125 to about 0.55.
    const auto fading = c.faded(m.strength());
    groundRing(c, 30 * m.spread(), m.ink, 2.4);
    groundRing(c, 16 * m.t, m.ink, 1.6);
    sparkle(c, {0, -4}, 10 * (1 - m.t), m.ink);
}

void ascend(Canvas& c, const Moment& m)
{
    const auto fading = c.faded(m.strength());
    lightColumn(c, 46, 210 * m.spread(), m.ink);
    groundRing(c, 30 + 44 * m.spread(), m.ink, 3);
    {
        // The inner block ends the shift before the motes and the text are painted, as they have
        // movements of their own.
        const auto rising = c.at({0, -130 * m.t});
        groundRing(c, 46 - 14 * m.t, m.ink, 2);
    }
    motes(c, m, {54, 190}, 14);
    // The text climbs from 150 to at most 194 above the origin, within the 240 that the canvas has
    // there.
    c.write(m.text, {0, -150 - 44 * m.spread()}, 22, WHITE, m.ink, WOOD.darker(0.5));
}

void circle(Canvas& c, const Moment& m)
{
    // The pattern is laid out as a true circle and flattened as a whole, so that the leaves and
    // sparkles lie on the ground with the rings.
    const auto lying = c.at({}, Point{1, GROUND});
    c.glow({}, 74, m.ink.faded(0.35));
    for (const double ring : {56, 30})
        c.beam(disc({}, ring), m.ink, 2);
    // An eighth of a turn brings the pattern back onto itself.
    for (int i = 0; i < 8; ++i) {
        const double angle = (i + m.t) * TURN / 8;
        c.beam(leaf(polar(angle, 30), polar(angle, 66), 20), m.ink, 1.6);
        sparkle(c, polar(-angle, 20), 5, m.ink);
    }
}

void portal(Canvas& c, const Moment& m)
{
    constexpr Point EYE = {0, -66};
    circle(c, m);
    {
        // Narrowed sideways to look like an upright gate seen at an angle. The ground circle is
        // already painted, so the gate stands in front of it.
        const auto upright = c.at(EYE, Point{0.72, 1});
        c.glow({}, 80, m.ink.faded(0.7));
        c.fill(disc({}, 54), AZURE.darker(0.2).faded(0.7));
        for (int i = 0; i < 6; ++i) {
            const double angle = (i + m.t) * TURN / 6;
            c.fill(leaf(polar(angle, 4), polar(angle - 1.2, 54), 9, 13), m.ink.lighter(0.5).faded(0.85));
        }
        c.glow({}, 30, WHITE);
        c.beam(disc({}, 55), m.ink, 4);
    }
    motes(c, m, {50, 130}, 9);
}

void coins(Canvas& c, const Moment& m)
{
    c.glow({0, -4}, 20, GOLD.faded(0.5));
    for (const Point centre : {Point{0, -9}, {-6, -3}, {6, -2}}) {
        c.draw(disc(centre, 6), m.ink, 0.8);
        c.fill(box({centre.x - 1.5, centre.y - 1.5, 3, 3}), WOOD.darker(0.5));
    }
    // The size swings between 0 and 6, so the glint goes out once in each cycle.
    sparkle(c, {7, -12}, 3 + 3 * m.wave(), GOLD);
}

void ingot(Canvas& c, const Moment& m)
{
    c.glow({0, -4}, 20, m.ink.faded(0.5));
    c.draw(disc({0, -8}, 5.5), m.ink.lighter(0.3), 0.8);
    c.draw("M-13 -11 Q0 -1 13 -11 Q11 2 0 2 Q-11 2 -13 -11 Z", m.ink, 0.8);
    sparkle(c, {8, -12}, 3 + 3 * m.wave(), m.ink);
}

void pouch(Canvas& c, const Moment& m)
{
    c.glow({0, -6}, 20, GOLD.faded(0.5));
    c.draw("M-3 -13 L-6 -19 L0 -17 L6 -19 L3 -13 C16 -4 10 3 0 3 C-10 3 -16 -4 -3 -13 Z", m.ink, 0.8);
    c.stroke("M-4 -13 L4 -13 L8 -9", GOLD, 1.4);
    blossom(c, {0, -4}, 3.6, PAPER);
    sparkle(c, {9, -16}, 3 + 3 * m.wave(), GOLD);
}

void spirit(Canvas& c, const Moment& m)
{
    const auto hovering = c.at({-30, 5 * m.wave()});
    c.glow({}, 32, m.ink.faded(0.55));
    for (const double side : {-1, 1}) {
        // The width swings between 0.44 and 1, so the wings flap without reaching the scale of 0
        // that `at` forbids. The mirroring lies inside the turn, so both wings tilt the same way.
        const auto wing = c.at({}, Point{side * (0.72 + 0.28 * m.wave(0.25)), 1}, 0.25);
        const Shape wings = "M0 0 C8 -28 34 -20 20 -2 C28 14 8 24 0 0 Z";
        c.fill(wings, m.ink.lighter(0.7), m.ink);
        c.stroke(wings, m.ink.darker(0.35), 1);
        c.fill(disc({16, -11}, 3), WHITE);
    }
    c.draw(taper({{2, -8}, {-2, 9}}, 5, 3), PAPER, 0.8);
}

void dragon(Canvas& c, const Moment& m)
{
    constexpr int JOINTS = 14;
    Path spine;
    for (int i = 0; i < JOINTS; ++i) {
        // Each joint follows the one before it by 0.24 radians, so the 14 joints cover about half
        // of the orbit. The position uses only whole multiples of the angle, which closes the
        // loop.
        const double angle = m.t * TURN - i * 0.24;
        spine.push_back({std::cos(angle) * 48, -46 + std::sin(angle) * 24 + std::sin(angle * 3) * 6 + i});
    }
    const auto ghostly = c.faded(0.8);
    c.stroke(spline(spine), m.ink.faded(0.22), 17);
    // The fins shrink towards the tail, rising 9.5 above the next joint at the first and 4.5 at
    // the last. The end of the tail stays bare.
    for (int i = 1; i < JOINTS - 2; ++i)
        c.fill(leaf(spine[i], spine[i + 1] - Point{0, 10 - i / 2.0}, 5), FLAME);
    c.draw(taper(spine, 9, 1), m.ink, 0.8);
    // The head is drawn looking right, and is mirrored when the first joint lies to the left of
    // the second, so that it looks where the body is going.
    const auto head = c.at(spine[0], Point{spine[0].x < spine[1].x ? -1.0 : 1.0, 1});
    c.stroke("M-1 -4 L-6 -14 L-12 -17 M-5 -11 L-2 -17 M12 2 Q18 4 16 11", m.ink.lighter(0.5), 1.6);
    c.draw("M-7 0 Q-4 -9 5 -5 L14 -4 L14 1 L6 2 L12 6 Q-4 10 -7 0 Z", m.ink, 0.8);
    c.fill(disc({3, -2.5}, 1.3), LACQUER);
}

void footprint(Canvas& c, const Moment& m)
{
    const auto fading = c.faded(m.strength() * 0.9);
    c.glow({}, 16, m.ink.faded(0.6), GROUND);
    lotus(c, {0, 2}, 4 + 7 * m.spread(), m.ink);
}

void title(Canvas& c, const Moment& m)
{
    c.glow({}, 100, GOLD.faded(0.5 + 0.2 * m.wave()), 0.28);
    banner(c, m.text, m.ink);
    // The glint crosses the banner once and has almost no size at either end, so its return to the
    // left does not show.
    sparkle(c, {-70 + 140 * m.t, -11}, 9 * std::sin(m.t * PI), GOLD);
}

void wisps(Canvas& c, const Moment& m)
{
    for (int i = 0; i < 3; ++i) {
        // A third of a turn puts each wisp where the next one began, so the effect loops.
        const Point orbit = polar((i + m.t) * TURN / 3, 30);
        const Point base = {orbit.x, orbit.y * 0.3 - 92};
        flame(c, base, 26, m.ink, m.t);
        c.stroke(line(base + Point{-2.5, -7}, base + Point{-2.5, -5})
                     .moveTo(base + Point{2.5, -7})
                     .lineTo(base + Point{2.5, -5}),
                 SOOT, 1.8);
    }
}

void shield(Canvas& c, const Moment& m)
{
    const Shape bubble = ellipse({0, -54}, 50, 66);
    c.fill(bubble, m.ink.faded(0.08), m.ink.faded(0.3));
    c.beam(bubble, m.ink.faded(0.6 + 0.25 * m.wave()), 2);
    motes(c, m, {40, 110}, 5);
}

void sparks(Canvas& c, const Moment& m)
{
    SeededRandom random(4);
    const auto fading = c.faded(m.strength());
    c.glow({}, 20 + 30 * m.spread(), m.ink.faded(0.8));
    for (int i = 0; i < 10; ++i) {
        // Each spark strays only within its own tenth of the turn, which keeps them spread all
        // around.
        const double angle = (i + random.real()) * TURN / 10;
        const double reach = random.between(32, 58) * m.spread();
        // The tail starts at the centre and catches up with the tip, so a spark shortens to little
        // more than 8 as it flies out.
        c.fill(leaf(polar(angle, reach * m.t), polar(angle, reach + 8), 5), m.ink.lighter(0.7));
    }
    sparkle(c, {}, 34 * (1 - m.t), m.ink);
}

void slash(Canvas& c, const Moment& m)
{
    const auto fading = c.faded(m.strength());
    const auto chest = c.at({0, -48});
    for (const double side : {1, -1}) {
        const auto crossed = c.at({}, Point{side, 1});
        const Point from = {-52, -46};
        // The two cuts follow one another: the first is full at `t` 0.26, while the second only
        // starts to grow at 0.13 and is full at 0.41. The lower limit keeps a cut from having no
        // length or running backwards.
        const Point to = from + Point{104, 92} * std::clamp(m.t * 3.4 + side * 0.25 - 0.15, 0.05, 1.0);
        c.fill(leaf(from, to, 24, -9), m.ink.faded(0.4));
        c.fill(leaf(from, to, 13, -9), m.ink);
        c.fill(leaf(from, to, 6, -9), WHITE);
    }
}

void bloom(Canvas& c, const Moment& m)
{
    const auto fading = c.faded(m.strength());
    c.glow({0, -30}, 110 * m.spread(), m.ink.faded(0.6), 0.8);
    groundRing(c, 105 * m.spread(), m.ink, 3);
    lotus(c, {0, 10}, 88 * m.spread(), m.ink.faded(0.8));
    motes(c, m, {84, 140}, 12);
}

void fireball(Canvas& c, const Moment& m)
{
    c.fill(leaf({-84, 0}, {6, 0}, 14), m.ink.faded(0.35));
    // The quarter turn lays the flame's upward direction to the left, along the trail, so the ball
    // flies to the right.
    const auto trailing = c.at({16, 0}, Point{0.8, 1}, -PI / 2);
    flame(c, {}, 66, m.ink, m.t);
}

void blast(Canvas& c, const Moment& m)
{
    const auto fading = c.faded(m.strength());
    for (int i = 0; i < 8; ++i) {
        const auto turned = c.at({}, 1, i * TURN / 8);
        // The offset keeps the eight flames from flickering in step.
        flame(c, {0, -22 * m.t}, 52 * m.spread(), m.ink, m.t + i * 0.37);
    }
    sparkle(c, {}, 44 * (1 - m.t), m.ink);
}

void spikes(Canvas& c, const Moment& m)
{
    const auto fading = c.faded(m.strength());
    c.glow({}, 52, m.ink.faded(0.7), GROUND);
    for (const double lean : {-0.55, 0.6, 0.05}) {
        // The scale may not be 0, which holds because `t` is above 0 in every frame. The shards at
        // the sides are shorter, at 0.67 and 0.64 of full size, and the nearly upright one comes
        // last, in front.
        const auto shard = c.at({lean * 20, 4}, m.spread() * (1 - std::abs(lean) * 0.6), lean);
        c.fill("M-11 0 L-13 -44 L0 -96 L13 -44 L11 0 Z", WHITE, m.ink);
        c.fill("M0 0 L0 -96 L13 -44 L11 0 Z", m.ink.darker(0.35).faded(0.55));
    }
}

void fallingSword(Canvas& c, const Moment& m)
{
    constexpr double LANDING = 0.35;
    const auto fading = c.faded(m.strength());
    if (m.t > LANDING) {
        c.glow({}, 44, m.ink.faded(0.7), GROUND);
        groundRing(c, 70 * (m.t - LANDING) + 6, m.ink, 2.4);
    }
    // The sword starts almost 116 higher and comes down at an even speed. From `LANDING` on the
    // height stays at 62, while the ring spreads below.
    const auto falling = c.at({0, -62 - 330 * std::max(LANDING - m.t, 0.0)}, 1.25, PI);
    c.fill(leaf({0, -58}, {0, 50}, 16), m.ink.faded(0.45));
    sword(c, m.ink.lighter(0.6));
}

void lightning(Canvas& c, const Moment& m)
{
    // The seed runs from 0 to 4, so the bolt holds one shape for a fifth of the effect and then
    // jumps to another.
    SeededRandom random(static_cast<std::uint64_t>(m.t * 5));
    const auto fading = c.faded(m.strength());
    Path bolt = {{0, 0}};
    for (double y = -24; y > -200; y -= 24)
        bolt.push_back({random.between(-18, 18), y});
    c.glow({}, 70, m.ink.faded(0.8), GROUND);
    c.beam(polyline(bolt), m.ink, 7 * (1 - m.t) + 1.5);
    groundRing(c, 66 * m.spread(), m.ink, 2);
    // The last joint of the bolt is at -192, and the cloud is painted over it to hide the end.
    cloud(c, {0, -200}, 1, m.ink.darker(0.25));
}

void eruption(Canvas& c, const Moment& m)
{
    const auto fading = c.faded(m.strength());
    groundRing(c, 48 * m.spread(), m.ink, 3);
    for (const double x : {-20, 22, 0})
        flame(c, {x, 4}, (96 - std::abs(x) * 2) * m.spread(), m.ink, m.t * 2 + x);
}

// The names are what the table's rows call their painters, so renaming one here means changing
// those rows too.
constexpr std::pair<std::string_view, void (*)(Canvas&, const Moment&)> PAINTERS[] = {
    {"tap", tap},
    {"ascend", ascend},
    {"circle", circle},
    {"portal", portal},
    {"coins", coins},
    {"ingot", ingot},
    {"pouch", pouch},
    {"spirit", spirit},
    {"dragon", dragon},
    {"footprint", footprint},
    {"title", title},
    {"wisps", wisps},
    {"shield", shield},
    {"sparks", sparks},
    {"slash", slash},
    {"bloom", bloom},
    {"fireball", fireball},
    {"blast", blast},
    {"spikes", spikes},
    {"fallingSword", fallingSword},
    {"lightning", lightning},
    {"eruption", eruption},
};

void writeEffect(Output& out, const Json& row)
{
    const int picture = row.at("picPath");
    const Json& art = row.at("art");
    const std::string name = art.at("painter");
    const auto* painter = std::ranges::find_if(PAINTERS, [&](const auto& entry) { return entry.first == name; });
    if (painter == std::end(PAINTERS))
        return out.fail(concat("effect ", picture, ": there is no painter ", name));

    // The largest number in the list is the count of pictures: 1, 2, 3, 2 makes three. The list
    // must hold at least one number.
    const int count = std::ranges::max(row.at("frames").get<std::vector<int>>());
    Sheet sheet;
    for (int i = 0; i < count; ++i) {
        // Taking the middle of each frame's share keeps `t` off both ends: four frames get 0.125,
        // 0.375, 0.625 and 0.875. The step from the last frame round to the first is as large as
        // the others.
        const Moment moment = {(i + 0.5) / count, toInk(art.at("color")), art.value("text", "")};
        sheet.addTrimmed(concat("7_", picture, '_', 1000 + i, ".png"),
                         Canvas(260, 480, [&](Canvas& c) { painter->second(c, moment); }));
    }
    sheet.write(out, concat("res/image/effects/", picture));
}

} // namespace

void addEffects(Jobs& jobs)
{
    // The job holds its own copy of the row, so it can run after this loop is over.
    for (const Json& row : contentTable("effects"))
        jobs.push_back([row](Output& out) { writeEffect(out, row); });
}

} // namespace nuvo::sandbox
