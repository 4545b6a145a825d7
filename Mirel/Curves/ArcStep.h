// The rule by which circles, arcs and elliptical arcs sampled with equal
// angle steps are cut into straight segments, and the sampling built on it.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Geometry/Point.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// The step angle and the number of sections for an arc of radius r and signed
// sweep phi.
struct ArcStep {
    // A signed angle: the sweep of one section.
    double step = 0.0;
    // The number of sections; below 2 the arc is left as one chord.
    std::int32_t count = 0;

    ArcStep() = default;

    // The step rule:
    // - |radius| < 1e-10: count 0, step = sweep.
    // - method 1 (turn-angle rule): the step turns by arccos(1 - maxTurn), or
    //   by up to arccos(1 - maxTurnShort) while its chord stays below
    //   shortChord; count = ceil(sweep / step) (ceil(|sweep|) for a step of at
    //   most 1e-7).
    // - any other method (tolerance rule): the step angle theta with
    //   cos(theta) = (r - tolerance) / r, so that one section's arc height stays
    //   near a quarter of the tolerance; count = ceil(sweep / theta). A radius
    //   not above the tolerance, and a tolerance of 0 or below (or NaN), give
    //   three equal sections.
    // With a count of at least 2 the step is sweep / count, else the rule's
    // angle (signed like the sweep). A sweep of 0 gives count 0. A count
    // beyond the 32-bit range is held at its largest value.
    ArcStep(LinearizeMethod method, const LinearizeOptions& options, double radius, double sweep);
};

// Appends the interior points of the arc of the given centre, radius, start
// angle and sweep: centre + radius * (cos, sin) of a0 + i * step for
// i = 1 ... count - 1, with (step, count) from ArcStep (method 2 acts as 0).
// Nothing for |radius| < 1e-10 or a count below 2.
void ArcPoints(const Point<double, 0u>& centre, double radius, double startAngle, double sweep,
               const LinearizeOptions& options, LinearizeMethod method, std::vector<Point<double, 0u>>& points);

// The same points as ArcPoints, each with the parameter
// first + i * step * (last - first) / sweep: the angles a0 ... a0 + sweep
// mapped linearly onto first ... last.
void ArcSamples(const Point<double, 0u>& centre, double radius, double startAngle, double sweep,
                const LinearizeOptions& options, LinearizeMethod method, double first, double last,
                std::vector<CurveSample>& samples);

} // namespace Halvorn
