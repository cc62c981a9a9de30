/*
 * Paints each map as one large picture, cuts it into JPEG tiles and writes them beside the data
 * file made from the same plan. The order of calls in paintMap is the order of the layers: meadow,
 * roads, water, courts, the distant mountains, props, mist and, for some seasons, night. One
 * random stream runs through all of them, so an extra draw in an early layer moves everything
 * scattered later.
 */
#include "base/Text.h"
#include "sandbox/art/Art.h"
#include "sandbox/art/MapPlan.h"
#include "sandbox/art/Motifs.h"

#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

namespace {

constexpr int TILE = 512;

struct Season {
    std::string_view name;
    Ink grass;
    Ink lush;
    Ink dry;
    Ink flowers;
    /// The whole picture is multiplied by it, and lamps shine.
    Ink night;
};

// Rows that leave out the last ink get a clear one, and paintMap takes its opacity of 0 to mean
// daylight.
constexpr Season SEASONS[] = {
    {"spring", 0xA2C47E, 0x6AA672, 0xCFD58C, 0xFFE9EE},
    {"summer", 0x8FBC74, 0x58996A, 0xC2CE7C, 0xFFF2B0},
    {"autumn", 0xCBC785, 0x9BB070, 0xE8CD8A, 0xE8743C},
    {"night", 0x86B48E, 0x548E7C, 0xA8BE96, 0xD8F4FF, 0x8F9ED6},
};

constexpr Ink EARTH = 0xE0CB9A;
constexpr Ink FLAGSTONE = 0xD9D2BC;
constexpr Ink MIST = 0xE9EEDC;

/// How many of a thing the map gets, if each has this many square pixels to itself.
int countFor(const MapPlan& plan, double areaEach)
{
    // Rounded down; a map of 2000 by 1100 with 7000 for each gets 314.
    return static_cast<int>(plan.size.width * plan.size.height / areaEach);
}

void paintMeadow(Canvas& c, const MapPlan& plan, const Season& season, Random& random)
{
    const Rect whole = {0, 0, plan.size.width, plan.size.height};
    // The broad washes are painted small and enlarged, which is both softer and quicker.
    constexpr int SHRINK = 8;
    Canvas wash(c.width() / SHRINK, c.height() / SHRINK);
    {
        // Distances below remain map units: a glow of radius 240 covers 30 px on the small canvas.
        const auto shrunk = wash.at({}, 1.0 / SHRINK);
        wash.fill(box(whole), season.grass);
        for (int i = 0; i < countFor(plan, 9000); ++i) {
            const Point centre = scatter(whole, random);
            wash.glow(centre, random.between(60, 260), (i % 2 ? season.lush : season.dry).faded(0.42), 0.55);
        }
    }
    {
        const auto enlarged = c.at({}, SHRINK);
        c.stamp(wash, {});
    }
    for (int i = 0; i < countFor(plan, 1100); ++i) {
        const Point spot = scatter(whole, random);
        c.fill(leaf(spot, spot + Point{random.between(14, 46), 0}, 7), (i % 2 ? season.lush : season.dry).faded(0.2));
    }
    const Shape tuft = "M-2 0 Q-4 -5 -8 -7 Q-3 -6 -1 -2 Q-1 -8 1 -12 Q2 -7 2 -2 Q4 -6 8 -8 Q5 -4 3 0 Z";
    for (int patch = 0; patch < countFor(plan, 7000); ++patch) {
        const Point centre = scatter(whole, random);
        for (int i = 0; i < 5; ++i) {
            const Point spot = scatter(centre, 44, 20, random);
            const auto place = c.at(spot, random.between(0.7, 1.2));
            // Tufts 0 and 3 of each five are dry and pale, the others lush.
            c.fill(tuft, i % 3 ? season.lush.darker(0.1).faded(0.65) : season.dry.lighter(0.2));
            if (patch % 5 == 0)
                blossom(c, {1, -11}, 3.6, season.flowers);
        }
    }
}

void paintRoads(Canvas& c, const MapPlan& plan, Random& random)
{
    constexpr double HALF = MapPlan::ROAD_WIDTH / 2;
    // The faint pass reaches 64 from the middle line and the solid one 52. All roads get the faint
    // pass first, so that the soft edge of one does not lie across the solid part of another.
    for (const double opacity : {0.3, 1.0}) {
        for (const Shape& road : plan.roads) {
            const double reach = opacity < 1 ? HALF + 12 : HALF;
            // Only 78 wide for a reach of 52, to fill the gaps between the puffs. The puffs reach
            // further out and give the road its uneven edge.
            c.stroke(road, EARTH.faded(opacity), reach * 1.5);
            for (const Point point : road.lines.front()) {
                const Point centre = scatter(point, 10, 10, random);
                c.fill(puff(centre, reach, reach * 0.86, random), EARTH.faded(opacity * 0.8));
            }
        }
    }
    // A loop of its own, so that at a crossing no road covers the stones of another.
    for (const Shape& road : plan.roads) {
        for (const Point point : road.lines.front()) {
            c.glow(scatter(point, HALF / 2, HALF / 2, random), 30, OCHRE.faded(0.13), 0.5);
            for (int i = 0; i < 3; ++i) {
                const Point spot = scatter(point, HALF * 0.85, HALF * 0.75, random);
                // The first of the three may be a real stone, the other two are gravel.
                const double size = i == 0 ? random.between(4, 12) : random.between(1.5, 3);
                c.fill(ellipse(spot + Point{0, 1.5}, size, size * 0.58), WOOD.faded(0.28));
                c.fill(ellipse(spot, size, size * 0.58), FLAGSTONE.lighter(0.35));
            }
        }
    }
}

void paintWater(Canvas& c, const Shape& shore, const Season& season, Random& random)
{
    c.stroke(shore, season.lush.faded(0.4), 44);
    c.stroke(shore, EARTH.mixed(season.grass, 0.3), 16);
    // The colour of the bank, which stays visible where the lowered water does not reach.
    c.fill(shore, 0x8C8468);
    {
        const auto within = c.inside(shore);
        // Lowered, which bares the far bank.
        const auto lowered = c.at({0, 13});
        c.fill(shore, 0x55A3A8);
        // This clip is lowered too, so ripples and glints keep to the water's surface and off the
        // bared bank.
        const auto onWater = c.inside(shore);
        // Five faint strokes pile up towards the shore. Right beside it all of them overlap, but
        // beyond 55 only the widest is left, so the water looks shallow at the edge and deep in
        // the middle.
        for (const double width : {150, 110, 76, 46, 22})
            c.stroke(shore, Ink(0xB4E2CE, 0.17), width);
        c.stroke(shore, WHITE.faded(0.55), 4);
        const Rect bounds = shore.bounds();
        for (int i = 0; i < bounds.width * bounds.height / 2600; ++i) {
            const Point spot = scatter(bounds, random);
            c.fill(leaf(spot, spot + Point{random.between(18, 56), 0}, 2, 1.5), WHITE.faded(0.3));
        }
    }
    // Drawn after the block has ended the clip and the lowering, so it follows the true shoreline.
    c.stroke(shore, DEEP_JADE.faded(0.5), 1.5);
}

void paintCourts(Canvas& c, const MapPlan& plan, Random& random)
{
    // All kerbs come first, so that courts which overlap become one.
    for (const auto& [ink, width] :
         {std::pair{SHADE, 26.0}, {STONE.darker(0.35), 19.0}, {FLAGSTONE.lighter(0.3), 16.0}}) {
        for (const Shape& court : plan.courts)
            c.stroke(court, ink, width);
    }
    // Joins the courts into one shape, so that the paving is laid over all of them in a single
    // call.
    Shape paved;
    for (const Shape& court : plan.courts)
        paved.lines.push_back(court.lines.front());
    if (!paved.lines.empty())
        paintPaving(c, paved, FLAGSTONE, random);
}

void paintNight(Canvas& c, const MapPlan& plan, Ink night, Random& random)
{
    // Has to come before the lamps and fireflies, or their light would be darkened along with the
    // ground.
    c.tint(night);
    for (const auto& [prop, place, scale] : plan.props) {
        // A clear light marks a prop without a lamp.
        if (prop->light.a == 0)
            continue;
        c.glow(place, 190, prop->light.faded(0.24), 0.62);
        c.glow(place + prop->lamp * std::abs(scale), 46, prop->light.lighter(0.3).faded(0.65));
    }
    for (int i = 0; i < countFor(plan, 16000); ++i) {
        const Point firefly = scatter({0, 0, plan.size.width, plan.size.height}, random);
        sparkle(c, firefly, random.between(2, 5), 0xD6FFA0);
    }
}

Canvas paintMap(const MapPlan& plan, const Season& season)
{
    // Same seed as the plan but a separate stream, so changes to the painting leave the placement
    // of props and the walk grid alone.
    SeededRandom random(plan.id);
    Canvas c(static_cast<int>(plan.size.width), static_cast<int>(plan.size.height));
    paintMeadow(c, plan, season, random);
    paintRoads(c, plan, random);
    for (const Shape& shore : plan.waters)
        paintWater(c, shore, season, random);
    paintCourts(c, plan, random);

    const Rect distance = {0, 0, plan.size.width, MapPlan::HORIZON};
    // Covers whatever the meadow, roads and water have left above the horizon, which is why the
    // distance is not painted first.
    c.fill(box(distance), 0xB5D8D2, MIST);
    paintMountains(c, distance, MIST, random);
    // Fades out over the 130 px below the horizon, from 300 to 430, and so hides the hard line
    // where the land begins.
    c.fill(box({0, distance.maxY(), distance.width, 130}), MIST, MIST.faded(0));

    for (const auto& [prop, place, scale] : plan.props)
        paintProp(c, prop->name, place, scale, random);
    // Follows the props, so that the mist drifts over those near the horizon. A radius of 260 at
    // steps of 190 makes the patches run into each other.
    for (double x = 0; x < plan.size.width; x += 190)
        c.glow(scatter({x, MapPlan::HORIZON + 30}, 60, 50, random), 260, MIST.faded(0.4), 0.16);
    if (season.night.a > 0)
        paintNight(c, plan, season.night, random);
    return c;
}

void writeMap(Output& out, const ContentFile& file)
{
    const MapPlan plan(file.parse());
    const auto season = std::ranges::find(SEASONS, plan.season, &Season::name);
    // This check and the next come before the first write, so a source with an unknown season or
    // prop produces no files.
    if (season == std::end(SEASONS))
        return out.fail(concat(file.path, ": there is no season ", plan.season));
    if (!plan.unknownProp.empty())
        return out.fail(concat(file.path, ": there is no prop ", plan.unknownProp));

    const std::string folder = concat("res/image/map/", plan.id, '/');
    out.write(folder + "data.txt", plan.dataFile());
    const Canvas picture = paintMap(plan, *season);
    // The row comes first in the name: the tile at x 1024, y 512 is row 1, column 2. A width of
    // 2000 takes four columns, the last reaching 48 px beyond the picture.
    for (double y = 0; y < picture.height(); y += TILE) {
        for (double x = 0; x < picture.width(); x += TILE)
            out.write(concat(folder, y / TILE, '_', x / TILE, ".jpg"), picture.cropped({x, y, TILE, TILE}).toJpeg());
    }
}

} // namespace

void addMaps(Jobs& jobs)
{
    // One job for each map. The file is copied into it, because the job runs after this loop is
    // over.
    for (const ContentFile& file : contentFiles("maps/"))
        jobs.push_back([file](Output& out) { writeMap(out, file); });
}

} // namespace nuvo::sandbox
