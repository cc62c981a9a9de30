// Where everything on a map lies. The picture and the walk grid are both made from it, so they agree.
#pragma once

#include "sandbox/art/Scenery.h"
#include "sandbox/pack/Content.h"

namespace nuvo::sandbox {

struct PlacedProp {
    const Prop* prop;
    Point place;
    /// Negative for a mirrored one.
    double scale;

    /// Where one of the prop's rectangles lies on the map.
    Rect onMap(Rect part) const;
};

struct MapPlan {
    /// The land starts here; above it are mountains and mist.
    static constexpr double HORIZON = 300;
    static constexpr double ROAD_WIDTH = 104;

    int id = 0;
    Size size;
    std::string season;
    Point entry;
    std::vector<Shape> waters;
    std::vector<Shape> roads;
    std::vector<Shape> courts;
    /// In the order in which they are painted.
    std::vector<PlacedProp> props;
    /// The name of a prop that does not exist, if the source has one.
    std::string unknownProp;

    /// From a file of content/maps/.
    explicit MapPlan(const Json& source);

    /// The contents of "data.txt".
    Bytes dataFile() const;

private:
    void place(const std::string& name, Point place, double scale);
    void plantGroves(const Json& source, Random& random);
    void dressWaters(Random& random);
    Bytes walkCells(int columns, int rows) const;
};

} // namespace nuvo::sandbox
