/*
 * Works out where everything on a map lies and derives the walk grid from it. The constructor
 * reads the water, roads, courts and listed props, then scatters water plants and groves around
 * them, and sorts the props for painting at the end. Each step looks at what earlier ones have
 * placed, so their order matters. Coarse pictures of the ground, held in Region, answer whether a
 * point is covered, both for scattering and for walking. Random choices are seeded with the map's
 * id.
 */
#include "sandbox/art/MapPlan.h"

#include <array>
#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

namespace {

constexpr int CELL = 40;
// Also means "not visited yet" while walkCells spreads over the grid.
constexpr std::uint8_t BLOCKED = 0;
constexpr std::uint8_t OPEN = 100;
constexpr std::uint8_t SEE_THROUGH = 200;

/// Some of a map's ground, painted coarsely.
class Region {
public:
    // The painter works in map units, and the scale shrinks its strokes to one pixel for every 8
    // by 8 units.
    Region(Size size, const Painter& paint)
        : _picture(ceilToInt(size.width / GRAIN), ceilToInt(size.height / GRAIN))
    {
        const auto shrunk = _picture.at({}, 1 / GRAIN);
        paint(_picture);
    }

    bool contains(Point point) const
    {
        // A point off the map gets the answer of the nearest edge pixel, so callers may probe
        // around a spot without checking the borders.
        const int x = std::clamp(floorToInt(point.x / GRAIN), 0, _picture.width() - 1);
        const int y = std::clamp(floorToInt(point.y / GRAIN), 0, _picture.height() - 1);
        return _picture.opacityAt(x, y) >= 127;
    }

private:
    // A double on purpose: in whole numbers 1 / GRAIN would be 0.
    static constexpr double GRAIN = 8;

    Canvas _picture;
};

void fillWithMargin(Canvas& c, const std::vector<Shape>& shapes, double margin)
{
    for (const Shape& shape : shapes) {
        c.fill(shape, SOOT);
        // A stroke lies half inside the outline, so it takes twice the margin to grow the shape by
        // the margin.
        c.stroke(shape, SOOT, 2 * margin);
    }
}

/// Where somebody is going to stand: the map's own spots, its NPCs and its portals.
Path standingPlaces(const Json& source)
{
    Path places;
    for (const Json& points : source.at("spots"))
        std::ranges::copy(toPath(points), std::back_inserter(places));
    // The two tables name their coordinates differently, so the column names travel along with the
    // table name.
    for (const auto& [table, x, y] : {std::tuple{"npcs", "sceneX", "sceneY"}, {"gates", "x", "y"}}) {
        for (const Json& row : contentTable(table)) {
            if (row.at("mapId") == source.at("id"))
                places.push_back({row.at(x), row.at(y)});
        }
    }
    return places;
}

} // namespace

Rect PlacedProp::onMap(Rect part) const
{
    // A negative scale mirrors left and right only. A part from x -10 to 30 at scale -1 covers -30
    // to 10, so the smaller of the two scaled edges becomes its left side, while heights use the
    // scale without its sign.
    const double size = std::abs(scale);
    return {place.x + std::min(part.x * scale, part.maxX() * scale), place.y + part.y * size, part.width * size,
            part.height * size};
}

MapPlan::MapPlan(const Json& source)
    : id(source.at("id"))
    , size{source.at("size").at(0), source.at("size").at(1)}
    , season(source.at("season"))
    , entry(toPoint(source.at("entry")))
{
    for (const Json& shore : source.at("waters"))
        waters.push_back(spline(toPath(shore), true));
    for (const Json& course : source.at("roads"))
        roads.push_back(spline(toPath(course)));
    for (const Json& court : source.at("courts"))
        courts.push_back(box(toRect(court), 36));
    for (const auto& [name, places] : source.at("props").items()) {
        // A spot is x, y and optionally a scale, which is 1 if left out and negative to mirror the
        // prop.
        for (const Json& spot : places)
            place(name, toPoint(spot), spot.size() > 2 ? spot[2].get<double>() : 1);
    }

    // Both steps draw from this one stream, so swapping them, or adding a single draw, changes the
    // placements that follow.
    SeededRandom random(id);
    dressWaters(random);
    plantGroves(source, random);
    // The last key paints props further down the map over those behind them. Being stable, the
    // sort keeps equal props in the order in which they were placed.
    std::ranges::stable_sort(props, {}, [](const PlacedProp& placed) {
        const Prop& prop = *placed.prop;
        // What lies flat comes first, and of that the bridges last.
        return std::tuple(!prop.flat, prop.deck.width, placed.place.y);
    });
}

// An unknown name does not stop the plan. The prop is left out and its name kept, a later one
// replacing an earlier, for writeMap to report.
void MapPlan::place(const std::string& name, Point place, double scale)
{
    if (const Prop* prop = findProp(name))
        props.push_back({prop, place, scale});
    else
        unknownProp = name;
}

void MapPlan::dressWaters(Random& random)
{
    const Region water(size, [this](Canvas& c) { fillWithMargin(c, waters, 0); });
    // Keeps the shore bare where people pass: 45 to each side of a road and 20 around a court.
    const Region crossing(size, [this](Canvas& c) {
        for (const Shape& road : roads)
            c.stroke(road, SOOT, ROAD_WIDTH + 90);
        fillWithMargin(c, courts, 20);
    });
    for (const Shape& shore : waters) {
        for (const Point point : shore.lines.front()) {
            if (random.real() < 0.3 && !crossing.contains(point))
                place(random.real() < 0.6 ? "pebble" : "reeds", point + Point{0, 6}, random.between(0.7, 1.2));
        }
        const Rect bounds = shore.bounds();
        // One try for every 6000 square units of the bounding box, so 600 by 400 gets 40. Tries
        // that miss the water are dropped, which leaves winding ponds with fewer plants.
        for (int i = 0; i < bounds.width * bounds.height / 6000; ++i) {
            const Point spot = scatter(bounds, random);
            const auto isWet = [&](Point offset) { return water.contains(spot + offset); };
            // All four points around the spot have to be wet, so that nothing hangs over the bank.
            // More room is asked for above than below.
            if (std::ranges::all_of(Path{{-56, 0}, {56, 0}, {0, -50}, {0, 34}}, isWet))
                place(random.real() < 0.6 ? "lotus" : "koi", spot, random.real() < 0.5 ? 1 : -1);
        }
    }
}

void MapPlan::plantGroves(const Json& source, Random& random)
{
    // Painted once, before the first tree is planted. Trees therefore keep clear of roads, courts,
    // water, earlier props and standing places, but only the spacing holds them apart from each
    // other.
    const Region kept(size, [&](Canvas& c) {
        for (const Shape& road : roads)
            c.stroke(road, SOOT, ROAD_WIDTH + 70);
        fillWithMargin(c, courts, 40);
        fillWithMargin(c, waters, 30);
        for (const PlacedProp& placed : props) {
            if (placed.prop->footprint.width > 0)
                fillWithMargin(c, {box(placed.onMap(placed.prop->footprint))}, 55);
        }
        for (const Point point : standingPlaces(source))
            c.fill(disc(point, 110), SOOT);
    });
    for (const Json& grove : source.at("groves")) {
        const Rect area = toRect(grove.at("area"));
        const double spacing = grove.at("spacing");
        const Json& kinds = grove.at("kinds");
        for (double y = area.y; y < area.maxY(); y += spacing * 0.7) {
            // Every row starts at a random shift of up to half the spacing, so the trees do not
            // line up in columns.
            for (double x = area.x + random.between(0, spacing / 2); x < area.maxX(); x += spacing) {
                const Point spot = scatter({x, y}, spacing * 0.33, spacing * 0.22, random);
                const double scale = random.between(0.85, 1.2);
                const std::string kind = kinds.at(random.upTo(static_cast<int>(kinds.size())) - 1);
                // Neither its foot nor its crown may be in the way.
                const Prop* prop = findProp(kind);
                // The top of the cover, measured from the foot. With cover.y at -200 the probes
                // below fall at 0, -80 and -160.
                const Point crown = {0, prop ? prop->cover.y : 0};
                const auto isKept = [&](double share) { return kept.contains(spot + crown * share); };
                if (std::ranges::none_of(std::array{0.0, 0.4, 0.8}, isKept))
                    place(kind, spot, random.real() < 0.5 ? scale : -scale);
            }
        }
    }
}

Bytes MapPlan::walkCells(int columns, int rows) const
{
    const auto parts = [this](Rect Prop::*part) {
        return Region(size, [&](Canvas& c) {
            for (const PlacedProp& placed : props) {
                c.fill(box(placed.onMap(placed.prop->*part)), SOOT);
                // The rectangle describes the posts of one side; negating the scale mirrors it to
                // give the other side.
                if (part == &Prop::posts)
                    c.fill(box(PlacedProp{placed.prop, placed.place, -placed.scale}.onMap(placed.prop->posts)), SOOT);
            }
        });
    };
    const Region footprints = parts(&Prop::footprint);
    const Region posts = parts(&Prop::posts);
    const Region covers = parts(&Prop::cover);
    const Region decks = parts(&Prop::deck);
    const Region water(size, [this](Canvas& c) { fillWithMargin(c, waters, 16); });
    // Leaves out one cell at the left, right and bottom, and everything above 300 + 80 = 380.
    // Because this is tested first, the index into cells stays in range.
    const Rect land = {CELL, HORIZON + 2 * CELL, size.width - 2 * CELL, size.height - HORIZON - 3 * CELL};

    // Spreading from the entry leaves pockets that nobody can reach blocked.
    Bytes cells(static_cast<std::size_t>(columns) * rows, BLOCKED);
    std::vector<std::pair<int, int>> front = {{floorToInt(entry.x / CELL), floorToInt(entry.y / CELL)}};
    while (!front.empty()) {
        const auto [column, row] = front.back();
        front.pop_back();
        const Point centre = {(column + 0.5) * CELL, (row + 0.5) * CELL};
        // A cell already opened ends the search here, and only a newly opened one adds its
        // neighbours, so the loop comes to an end. Water blocks unless a deck crosses it.
        if (!land.contains(centre) || cells[row * columns + column] != BLOCKED || footprints.contains(centre)
            || posts.contains(centre) || (water.contains(centre) && !decks.contains(centre)))
            continue;
        cells[row * columns + column] = covers.contains(centre) ? SEE_THROUGH : OPEN;
        front.insert(front.end(), {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}});
    }
    return cells;
}

Bytes MapPlan::dataFile() const
{
    // Rounded up, so a map 1210 high has 31 rows. The cells are written row by row, one byte each,
    // after the sizes needed to read them.
    const int columns = ceilToInt(size.width / CELL);
    const int rows = ceilToInt(size.height / CELL);
    ByteWriter file;
    file.writeInt(id);
    file.writeInt(size.width);
    file.writeInt(size.height);
    file.writeShort(columns);
    file.writeShort(rows);
    file.writeBytes(walkCells(columns, rows));
    return file.bytes();
}

} // namespace nuvo::sandbox
