// Outlines to fill or stroke. Curves are kept as short straight pieces; y grows downward and angles run clockwise.
#pragma once

#include "base/Geometry.h"
#include "base/Random.h"

#include <numbers>

namespace nuvo::sandbox {

constexpr double PI = std::numbers::pi;
constexpr double TURN = 2 * PI;

struct Shape {
    /// A closed line ends on its first point.
    std::vector<Path> lines;

    Shape() = default;
    /// From the absolute commands M, L, Q, C and Z of SVG path data: "M0 0 L8 0 Q8 8 0 8 Z".
    Shape(const char* commands);

    Rect bounds() const;

    Shape& moveTo(Point point);
    Shape& lineTo(Point point);
    Shape& curveTo(Point control, Point end);
    Shape& curveTo(Point first, Point second, Point end);
    Shape& close();
};

Shape line(Point from, Point to);
Shape polyline(Path points);
Shape curve(Point from, Point control, Point to);
/// A smooth line through all the points.
Shape spline(const Path& points, bool closed = false);

Shape box(Rect rect, double cornerRadius = 0);
Shape arc(Point centre, double radiusX, double radiusY, double from, double to);
Shape ellipse(Point centre, double radiusX, double radiusY);
Shape disc(Point centre, double radius);
Shape star(Point centre, double outerRadius, double innerRadius, int points);
/// Pointed at both ends. `bend` pushes its middle sideways.
Shape leaf(Point from, Point to, double width, double bend = 0);
/// A brush stroke along a smooth line, with round ends, whose width runs from one value to the other.
Shape taper(const Path& points, double firstWidth, double lastWidth);
/// An ellipse with an uneven, scalloped edge.
Shape puff(Point centre, double radiusX, double radiusY, Random& random);

/// Any point of an ellipse, each with the same chance.
Point scatter(Point centre, double radiusX, double radiusY, Random& random);
Point scatter(Rect area, Random& random);

} // namespace nuvo::sandbox
