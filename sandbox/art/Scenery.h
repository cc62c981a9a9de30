// What stands on a map. Each thing is painted around the origin, which is the middle of its front on the ground.
#pragma once

#include "sandbox/art/Canvas.h"

namespace nuvo::sandbox {

struct Prop {
    std::string_view name;
    void (*paint)(Canvas&, Random&);
    /// The ground that it blocks.
    Rect footprint;
    /// The ground that it hides: whoever stands there is behind it.
    Rect cover;
    /// Ground that it makes walkable, as a bridge does.
    Rect deck;
    /// Where it shines from at night, and in which colour.
    Point lamp;
    Ink light;
    /// Blocked ground to the right of an opening; the same to the left of it is blocked too.
    Rect posts;
    /// It lies on the ground, under all that stands.
    bool flat = false;
};

std::span<const Prop> plants();
std::span<const Prop> buildings();
const Prop* findProp(std::string_view name);

/// Paints a prop that is known to exist. A negative scale mirrors it.
void paintProp(Canvas& c, std::string_view name, Point place, double scale, Random& random);
/// Ranges of peaks that fade into mist, from the top of the area down to its bottom.
void paintMountains(Canvas& c, Rect area, Ink mist, Random& random);
/// Slabs of stone that fill a shape.
void paintPaving(Canvas& c, const Shape& shape, Ink stone, Random& random);

} // namespace nuvo::sandbox
