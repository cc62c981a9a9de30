/*
 * Builds outlines as lists of points, from path commands, single drawing steps or ready-made
 * figures. Curves end up in the cubic curveTo, which breaks them into straight pieces through
 * lineTo, while round figures compute their points from angles. The drawing steps continue the
 * last line in `lines`, so a moveTo has to come before them. Figures with an uneven edge take
 * their chance from the Random that the caller passes.
 */
#include "sandbox/art/Shape.h"

#include <cstdlib>

namespace nuvo::sandbox {

namespace {

/// How many straight pieces make a curve of about this length look smooth.
int piecesFor(double length)
{
    // Grows with the square root, so long curves get longer pieces: a length of 25 gives 3 + 6 =
    // 9. Even a length of 0 gives 3, so callers never divide by zero.
    return 3 + static_cast<int>(std::sqrt(length) * 1.2);
}

Point onEllipse(Point centre, double radiusX, double radiusY, double angle)
{
    return centre + Point{std::cos(angle) * radiusX, std::sin(angle) * radiusY};
}

} // namespace

Shape::Shape(const char* commands)
{
    // Reads two numbers and moves `commands` past them. The braces matter: they fix the order from
    // left to right, so the first call has set `end` before the second one reads from it.
    const auto point = [&commands] {
        char* end = nullptr;
        const Point read = {std::strtod(commands, &end), std::strtod(end, &end)};
        commands = end;
        return read;
    };
    while (*commands) {
        switch (*commands++) {
        case 'M': moveTo(point()); break;
        case 'L': lineTo(point()); break;
        case 'Q': {
            // Read into a variable first, because the order in which function arguments are
            // evaluated is not fixed and the points could be swapped.
            const Point control = point();
            curveTo(control, point());
            break;
        }
        case 'C': {
            const Point first = point();
            const Point second = point();
            curveTo(first, second, point());
            break;
        }
        case 'Z': close(); break;
        // Skips spaces between commands, but also digits that follow a complete command. A letter
        // therefore has to be repeated for each point: in "L8 0 9 9" the last pair is ignored.
        default: break;
        }
    }
}

Rect Shape::bounds() const
{
    // Needs at least one line, and no line may be empty at the front.
    Point low = lines.front().front();
    Point high = low;
    for (const Path& points : lines) {
        for (const Point point : points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Shape& Shape::moveTo(Point point)
{
    lines.push_back({point});
    return *this;
}

Shape& Shape::lineTo(Point point)
{
    lines.back().push_back(point);
    return *this;
}

Shape& Shape::curveTo(Point control, Point end)
{
    // Raises a quadratic curve to the same cubic one, whose control points lie two thirds of the
    // way from each end to the control. With 0, 3 and 6 along one axis they become 2 and 4.
    return curveTo((lines.back().back() + control * 2) / 3, (end + control * 2) / 3, end);
}

Shape& Shape::curveTo(Point first, Point second, Point end)
{
    // A copy, since lineTo appends to this very line, which moves its end and may move its
    // storage.
    const Point start = lines.back().back();
    const int pieces = piecesFor(getPointDistance(start, first) + getPointDistance(first, end));
    // Starts at 1 because the start is already on the line. The last step has t = 1 and u = 0,
    // which lands on `end`.
    for (int i = 1; i <= pieces; ++i) {
        const double t = static_cast<double>(i) / pieces;
        const double u = 1 - t;
        lineTo(start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
    }
    return *this;
}

Shape& Shape::close()
{
    return lineTo(lines.back().front());
}

Shape line(Point from, Point to)
{
    return polyline({from, to});
}

Shape polyline(Path points)
{
    Shape shape;
    shape.lines.push_back(std::move(points));
    return shape;
}

Shape curve(Point from, Point control, Point to)
{
    return Shape().moveTo(from).curveTo(control, to);
}

Shape spline(const Path& points, bool closed)
{
    const int count = static_cast<int>(points.size());
    // Neighbours are asked for from one before the first point to one past the last. A closed line
    // wraps around to the other end; an open one repeats its end point. There must be at least one
    // point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Shape shape;
    shape.moveTo(at(0));
    // Each control point lies a sixth of the distance between the neighbours away from its own
    // point, which keeps the direction steady across joints. For an open line at 0, 6 and 12 the
    // first piece has its controls at 1 and 4.
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        shape.curveTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    return shape;
}

Shape box(Rect rect, double cornerRadius)
{
    const double r = cornerRadius;
    // The centres of the corner arcs, clockwise from the bottom right. The order has to match the
    // angles below, where corner 0 sweeps from right to down.
    const Point corners[] = {{rect.maxX() - r, rect.maxY() - r},
                             {rect.x + r, rect.maxY() - r},
                             {rect.x + r, rect.y + r},
                             {rect.maxX() - r, rect.y + r}};
    const int pieces = r > 0 ? piecesFor(r) : 1;
    Path points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= pieces; ++i)
            points.push_back(corners[corner] + polar((corner + static_cast<double>(i) / pieces) * PI / 2, r));
    }
    return polyline(std::move(points)).close();
}

Shape arc(Point centre, double radiusX, double radiusY, double from, double to)
{
    const int pieces = 2 * piecesFor(std::abs(to - from) * std::max(radiusX, radiusY));
    Path points(pieces + 1);
    for (int i = 0; i <= pieces; ++i)
        points[i] = onEllipse(centre, radiusX, radiusY, from + (to - from) * i / pieces);
    return polyline(std::move(points));
}

Shape ellipse(Point centre, double radiusX, double radiusY)
{
    return arc(centre, radiusX, radiusY, 0, TURN);
}

Shape disc(Point centre, double radius)
{
    return ellipse(centre, radius, radius);
}

Shape star(Point centre, double outerRadius, double innerRadius, int points)
{
    Path corners;
    // Even steps take the outer radius and odd ones the inner, starting straight up. Five points
    // make ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(centre + polar(i * PI / points - PI / 2, i % 2 ? innerRadius : outerRadius));
    return polyline(std::move(corners)).close();
}

Shape leaf(Point from, Point to, double width, double bend)
{
    const Point middle = (from + to) / 2;
    const Point across = polar(getRadian(from, to) + PI / 2, 1);
    // A quadratic curve gets only halfway to its control point, hence the doubled bend and the
    // full width on both sides. A width of 10 and a bend of 3 put the controls at 16 and -4, so
    // the edges pass the middle at 8 and -2, which are 10 apart.
    return curve(from, middle + across * (2 * bend + width), to).curveTo(middle + across * (2 * bend - width), from);
}

// Walks once around the stroke: along one side, around the far end, back along the other side and
// around the near end. Each loop stops short of the point with which the next one begins. It takes
// two points or more, because the width is found by dividing by the index of the last spine point.
Shape taper(const Path& points, double firstWidth, double lastWidth)
{
    const Path spine = spline(points).lines.front();
    const int last = static_cast<int>(spine.size()) - 1;
    const auto edge = [&](int i, double turn) {
        // The direction comes from the points on either side; at the ends, where one is lacking,
        // the end point itself stands in.
        const double heading = getRadian(spine[std::max(i - 1, 0)], spine[std::min(i + 1, last)]);
        return spine[i] + polar(heading + turn, std::lerp(firstWidth, lastWidth, static_cast<double>(i) / last) / 2);
    };
    constexpr int CAP_PIECES = 6;
    Path outline;
    for (int i = 0; i < last; ++i)
        outline.push_back(edge(i, -PI / 2));
    for (int i = 0; i < CAP_PIECES; ++i)
        outline.push_back(edge(last, PI * i / CAP_PIECES - PI / 2));
    for (int i = last; i > 0; --i)
        outline.push_back(edge(i, PI / 2));
    for (int i = 0; i < CAP_PIECES; ++i)
        outline.push_back(edge(0, PI * i / CAP_PIECES + PI / 2));
    return polyline(std::move(outline)).close();
}

Shape puff(Point centre, double radiusX, double radiusY, Random& random)
{
    const int lobes = 7 + static_cast<int>(radiusX / 6);
    const double start = random.between(0, TURN);
    const auto at = [&](double lobe, double reach) {
        return onEllipse(centre, radiusX * reach, radiusY * reach, start + lobe * TURN / lobes);
    };
    Shape shape;
    shape.moveTo(at(0, 0.9));
    for (int i = 1; i <= lobes; ++i) {
        const Point control = at(i - 0.5, random.between(1.1, 1.3));
        // The last lobe returns to the exact starting point instead of drawing a new reach, which
        // would leave a gap in the edge.
        shape.curveTo(control, i == lobes ? at(0, 0.9) : at(i, random.between(0.82, 0.96)));
    }
    return shape;
}

Point scatter(Point centre, double radiusX, double radiusY, Random& random)
{
    // The root evens out the density: the inner half of the radius holds a quarter of the area,
    // and only draws below 0.25 land there.
    const double reach = std::sqrt(random.real());
    return onEllipse(centre, radiusX * reach, radiusY * reach, random.between(0, TURN));
}

Point scatter(Rect area, Random& random)
{
    return {random.between(area.x, area.maxX()), random.between(area.y, area.maxY())};
}

} // namespace nuvo::sandbox
