// Ornaments that recur on buildings, figures, effects and the interface.
#pragma once

#include "sandbox/art/Canvas.h"

namespace nuvo::sandbox {

/// A flower of five petals.
void blossom(Canvas& c, Point centre, double radius, Ink ink);
void lotus(Canvas& c, Point base, double size, Ink ink = BLOSSOM);
/// A lucky cloud with curls, about 100 px wide at scale 1. A negative scale mirrors it.
void cloud(Canvas& c, Point centre, double scale, Ink ink);
/// A paper lantern that hangs from a point.
void lantern(Canvas& c, Point hook, double scale = 1);
/// `phase` runs from 0 to 1 over one flicker.
void flame(Canvas& c, Point base, double height, Ink ink, double phase = 0);
void sparkle(Canvas& c, Point centre, double radius, Ink ink);
/// The yin-yang inside the eight trigrams, around the origin.
void trigrams(Canvas& c, double radius, Ink ink);
/// A straight sword whose grip is at the origin and which points up.
void sword(Canvas& c, Ink blade);
/// A title on a ribbon between two clouds, around the origin.
void banner(Canvas& c, const std::string& text, Ink ink);

} // namespace nuvo::sandbox
