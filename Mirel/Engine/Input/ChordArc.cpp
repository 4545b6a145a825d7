/*
 * Turns a chord and a radius into whole-number arc values, taking midpoint, length and direction
 * from DLine.
 */
#include "Engine/Input/ChordArc.h"

#include <cmath>

#include "Figures/DLine.h"
#include "Figures/DPoint.h"

namespace Halvorn::Mirel {

std::int32_t ArcFromChord(const ChainPoint& p, const ChainPoint& q, ChordArc& out)
{
    DLine chord(DPointFromChainPoint(p), DPointFromChainPoint(q));
    const FigurePoint mid = ToFigurePoint(chord.Midpoint());
    out.midX = mid.x;
    out.midY = mid.y;
    const double length = chord.Length(false);
    double d = std::fmod(chord.AngleDegrees(false), 360.0);
    // fmod keeps the sign: -90 becomes 270.
    if (d < 0.0)
        d += 360.0;
    const double r = p.var1;
    out.chordAngle = static_cast<std::int32_t>(d * 1000.0 + 0.5);
    out.radius = static_cast<std::int32_t>(r + 0.5);
    // Half the chord and the centre distance are the legs under r: radius 500 and length 600 leave
    // 160000, so 400.
    const double square = r * r - 0.25 * length * length;
    out.centreDistance = square > 0.0 ? static_cast<std::int32_t>(std::sqrt(square) + 0.5) : 0;
    return 0;
}

} // namespace Halvorn::Mirel
