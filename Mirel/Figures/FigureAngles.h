// Direction arithmetic of the milling engine: integer angles in 1/100 degree,
// double angles in degrees. FigureLine::AngleCentideg and DLine::AngleDegrees
// give the directions themselves.
#pragma once

#include <cstdint>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

// The direction of a zero-length line.
inline constexpr std::int32_t noDirection = -9999999;

// Degrees: 180 - a for a > 0, -180 - a for a < 0, 180 for 0.
double SupplementAngle(double a);

// b - a folded once into -18000 .. 18000.
std::int32_t AngleDiffCentideg(std::int32_t a, std::int32_t b);
// |AngleDiffCentideg(a, b)|.
std::int32_t AbsAngleDiffCentideg(std::int32_t a, std::int32_t b);
// Degrees: b - a, less 360 when above 180, then plus 360 when below -180.
double AngleDiffDegrees(double a, double b);
// 1/100 degree: a brought into -18000 .. 18000 by half turns (a direction
// without orientation).
std::int32_t ReduceHalfTurns(std::int32_t a);
// 1/100 degree: a == b, or neither beyond a full turn and |a - b| <= tol or
// >= 36000 - tol (across 0).
bool AnglesWithin(std::int32_t a, std::int32_t b, std::int32_t tol);

// Degrees: whether test lies in the sweep from start towards end, counter-
// clockwise or clockwise; the start belongs to the sweep, the end does not.
// The three angles are first brought into 0 .. 360.
bool AngleWithinSweep(double end, double start, double test, bool counterClockwise);
// The same on 1/100 degree.
bool AngleWithinSweepCentideg(double end, double start, double test, bool counterClockwise);

// An arc seen from its centre: start and end angle in degrees and the sign
// of its sweep (positive counter-clockwise).
struct ArcSweep {
    FigurePoint centre;
    double startAngle = 0.0;
    double endAngle = 0.0;
    std::int32_t sweepSign = 1;
};

// Whether the direction from the arc's centre to p lies between its start
// and end angle in the arc's sense; false for p on the centre, which has no
// direction.
bool SweepContainsDirection(const ArcSweep& arc, const FigurePoint& p);

} // namespace Halvorn::Mirel
