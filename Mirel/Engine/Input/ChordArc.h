// The arc of an input chain given by its two end points and a radius: the
// chord's midpoint and direction, the radius and the distance of the arc's
// centre from the chord's midpoint.
#pragma once

#include <cstdint>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

struct ChordArc {
    std::int32_t midX = 0; // the chord's midpoint, truncated toward zero
    std::int32_t midY = 0;
    std::int32_t chordAngle = 0;     // P to Q in 1/1000 degree, 0 .. 360000
    std::int32_t radius = 0;         // trunc(r + 0.5)
    std::int32_t centreDistance = 0; // trunc(sqrt(r^2 - (L/2)^2) + 0.5)
};

// Fills out from the chord P to Q, r being P's var1; returns 0. A radius
// below half the chord has no centre off the chord: the distance is 0, the
// chord taken as a diameter. Equal points give the zero-length direction
// -9999999 degrees brought into 0 .. 360 (81 degrees).
std::int32_t ArcFromChord(const ChainPoint& p, const ChainPoint& q, ChordArc& out);

} // namespace Halvorn::Mirel
