// The mapping from one node's space into another's.
#pragma once

#include "base/Geometry.h"

#include <optional>

namespace nuvo {

struct Transform {
    Point origin;
    Point xAxis{1, 0};
    Point yAxis{0, 1};

    constexpr Point turn(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Point apply(Point point) const { return origin + turn(point); }
    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {apply(inner.origin), turn(inner.xAxis), turn(inner.yAxis)};
    }

    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The point that is mapped to `point`. None when the space is flattened by a scale of 0.
    constexpr std::optional<Point> unapply(Point point) const
    {
        if (determinant() == 0)
            return std::nullopt;
        const Point d = point - origin;
        return Point{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant();
    }

    /// The mapping of the unit square onto a rectangle of the inner space.
    constexpr Transform onto(const Rect& rect) const
    {
        return {apply({rect.x, rect.y}), xAxis * rect.width, yAxis * rect.height};
    }

    /// The upright rectangle around what the unit square is mapped to.
    Rect bounds() const
    {
        return {origin.x + std::min(xAxis.x, 0.0) + std::min(yAxis.x, 0.0),
                origin.y + std::min(xAxis.y, 0.0) + std::min(yAxis.y, 0.0), std::abs(xAxis.x) + std::abs(yAxis.x),
                std::abs(xAxis.y) + std::abs(yAxis.y)};
    }
};

} // namespace nuvo
