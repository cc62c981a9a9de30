// Points, sizes and rectangles, in pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace nuvo {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
};

/// Waypoints, in the order in which they are walked.
using Path = std::vector<Point>;

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double maxX() const { return x + width; }
    constexpr double maxY() const { return y + height; }
    /// The edges belong to the rectangle.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

inline double getPointDistance(Point a, Point b)
{
    const Point d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

/// The angle of the line from one point to another; 0 for equal points.
inline double getRadian(Point from, Point to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

/// The step of the given length along an angle.
inline Point polar(double radian, double length)
{
    return {std::cos(radian) * length, std::sin(radian) * length};
}

/// Cuts a fraction toward zero. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
inline int truncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int floorToInt(double value)
{
    return truncateToInt(std::floor(value));
}

inline int ceilToInt(double value)
{
    return truncateToInt(std::ceil(value));
}

} // namespace nuvo
