// Figures on four legs.
#pragma once

#include "sandbox/art/Pose.h"

namespace nuvo::sandbox {

enum class Species { horse, qilin, ox, fox, tiger, rabbit };

struct Beast {
    Species species;
    Ink coat;
    /// Of the mane, the tail's tip and the markings.
    Ink accent;
    double scale = 1;
};

/// How far a mount lifts its rider. The mount rows' `yoffset` is the same.
constexpr double SADDLE_LIFT = 40;

/// It wears a saddle in the poses of a rider.
void paintBeast(Canvas& c, const Pose& pose, const Beast& beast);
void paintOxCart(Canvas& c, const Pose& pose);

} // namespace nuvo::sandbox
