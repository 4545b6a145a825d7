// Telling an arc surely bent from its sweep and chord alone, without the
// tangent of its height.
#pragma once

#include <cmath>

namespace Halvorn {

// A lower bound of the height of the arc of the sweep (below a whole turn)
// over its chord of the length: the height, tan(sweep / 4) times half the
// chord, is at least sweep / 4 times half the chord.
inline double ArcHeightBound(double sweep, double chordLength)
{
    return std::fabs(sweep) / 4.0 * (chordLength / 2.0);
}

// Whether the arc of the sweep between the points is surely higher than the
// tolerance over its chord, so that Arc::IsFlat is false: its height bound
// passes the tolerance by more than the rounding of either.
template <class From, class To>
bool SurelyBent(double sweep, const From& from, const To& to, double tolerance)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    return ArcHeightBound(sweep, std::sqrt(dx * dx + dy * dy)) > tolerance * (1.0 + 1e-9);
}

} // namespace Halvorn
