/*
 * Measures the angle and the end as distances walked from the start, so an arc across 0 needs no
 * special case.
 */
#include "Figures/AngleInArc.h"

#include <cmath>

namespace Halvorn::Mirel {

double NormalizeDegrees(double a)
{
    double r = std::fmod(a, 360.0);
    if (r < 0.0)
        r += 360.0;
    // A tiny negative remainder plus 360 can round to exactly 360, which must become 0.
    return r >= 360.0 ? 0.0 : r;
}

bool AngleInArc(double start, double end, double angle, bool clockwise)
{
    const double s = NormalizeDegrees(start);
    const double e = NormalizeDegrees(end);
    const double a = NormalizeDegrees(angle);
    if (s == e)
        return a == s;
    const double span = NormalizeDegrees(clockwise ? s - e : e - s);
    const double along = NormalizeDegrees(clockwise ? s - a : a - s);
    return along <= span;
}

} // namespace Halvorn::Mirel
