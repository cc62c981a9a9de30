/*
 * Paints a map's backdrop and paving with chance-driven detail, and looks up the props that stand
 * on it. Mountains are built from peaks laid over one another range by range, while paving is cut
 * to a given shape. A prop is found by name among the plants and then the buildings, and its own
 * paint function does the drawing. The Random passed in is drawn on in a fixed sequence, so
 * adding, dropping or reordering a draw changes what is painted after it.
 */
#include "sandbox/art/Scenery.h"

namespace nuvo::sandbox {

namespace {

void paintPeak(Canvas& c, Point foot, Size size, Ink ink, Ink mist, Random& random)
{
    constexpr int STEPS = 10;
    const double lean = random.between(-0.15, 0.15) * size.width;
    Path ridge;
    for (int i = 0; i <= STEPS; ++i) {
        const double across = 2.0 * i / STEPS - 1;
        // At both ends `across` is -1 or 1, so the rise is 0 and the ridge starts and stops
        // exactly at foot height, without any lean. In the middle it is between 0.8 and 1 of the
        // full height.
        const double rise = std::pow(1 - across * across, 1.7) * random.between(0.8, 1);
        ridge.push_back(foot + Point{across * size.width / 2 + lean * rise, -rise * size.height});
    }
    const Shape peak = spline(ridge);
    c.fill(peak, ink, mist);

    const auto within = c.inside(peak);
    // The two outermost points at either end are skipped, as the ridge is low there. Points past
    // the middle get the darker streaks, the others the lighter ones.
    for (int i = 2; i < STEPS - 1; ++i) {
        const double outward = (ridge[i].x - foot.x) * 0.25;
        const double length = size.height * random.between(0.25, 0.5);
        const Point end = ridge[i] + Point{outward + random.between(-14, 14), length};
        c.fill(leaf(ridge[i], end, size.width / 18, random.between(-6, 6)),
               (i > STEPS / 2 ? ink.darker(0.3) : ink.lighter(0.35)).faded(0.5), ink.faded(0));
    }
}

} // namespace

const Prop* findProp(std::string_view name)
{
    for (const std::span<const Prop> props : {plants(), buildings()}) {
        if (const auto found = std::ranges::find(props, name, &Prop::name); found != props.end())
            return &*found;
    }
    return nullptr;
}

void paintProp(Canvas& c, std::string_view name, Point place, double scale, Random& random)
{
    // Only the sideways scale keeps its sign, so -2 gives (-2, 2): mirrored left to right but
    // still upright.
    const auto placed = c.at(place, Point{scale, std::abs(scale)});
    findProp(name)->paint(c, random);
}

void paintMountains(Canvas& c, Rect area, Ink mist, Random& random)
{
    struct Range {
        double foot;
        double height;
        Ink ink;
    };
    // Listed from the farthest to the nearest, since later ranges are painted over earlier ones.
    // Nearer ranges stand lower and take less mist.
    const Range ranges[] = {{0.72, 0.72, AZURE.mixed(mist, 0.62)},
                            {0.86, 0.62, Ink(0x3F8496).mixed(mist, 0.35)},
                            {1.0, 0.46, Ink(0x35806F).mixed(mist, 0.1)}};
    for (const Range& range : ranges) {
        const double foot = area.y + area.height * range.foot;
        const double tallest = area.height * range.height;
        for (double x = area.x; x < area.maxX() + tallest; x += tallest * random.between(0.35, 0.9)) {
            const Size size = {tallest * random.between(0.9, 1.4), tallest * random.between(0.55, 1.1)};
            paintPeak(c, {x, foot}, size, range.ink, mist, random);
        }
        c.fill(box({area.x, foot - tallest * 0.3, area.width, tallest * 0.3}), mist.faded(0), mist);
        c.fill(box({area.x, foot - 1, area.width, area.maxY() - foot + 1}), mist);
    }
}

void paintPaving(Canvas& c, const Shape& shape, Ink stone, Random& random)
{
    constexpr double COURSE = 32;
    const Rect bounds = shape.bounds();
    const auto within = c.inside(shape);
    c.fill(shape, stone.mixed(0x6F7658, 0.4));
    // Courses start on multiples of 32, whatever the shape's bounds: a top of 70 starts at 64.
    // What sticks out is cut off by `within`.
    for (double y = std::floor(bounds.y / COURSE) * COURSE; y < bounds.maxY(); y += COURSE) {
        for (double x = bounds.x - random.between(0, 60); x < bounds.maxX();) {
            const double width = random.between(48, 88);
            const Ink hue = stone.mixed(random.real() < 0.5 ? OCHRE : SLATE, random.between(0, 0.1));
            c.fill(box({x + 0.8, y + 0.8, width - 1.6, COURSE - 1.6}, 4), hue.lighter(random.between(0, 0.18)));
            c.stroke(line({x + 5, y + 2.5}, {x + width - 5, y + 2.5}), WHITE.faded(0.2), 1.2);
            if (random.real() < 0.3)
                c.glow({x, y}, random.between(8, 22), LEAF.faded(0.22), 0.5);
            x += width;
        }
    }
}

} // namespace nuvo::sandbox
