// The chain points the engine writes for pass lines.
#pragma once

#include <cmath>
#include <cstdint>

#include "Figures/FigureLine.h"
#include "Figures/FigurePoint.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

// The chain point of the working point at (x, y) (truncated toward zero)
// with typ and var1: var2, var3 and the first further value -99999, the
// other two -1.
inline ChainPoint PassPoint(double x, double y, std::int32_t typ, std::int32_t var1)
{
    const FigurePoint f = FigurePointFromDoubles(x, y);
    return ChainPoint{f.x, f.y, typ, var1, f.var2, f.var3, f.turn, f.dir, f.aux1};
}

// An angle in degrees as 1/100 degree, rounded half away from zero;
// -99999 beyond 999999 degrees.
inline std::int32_t CornerAngleCentideg(double a)
{
    return std::fabs(a) > 999999.0 ? -99999 : RoundToInt(a * 100.0);
}

} // namespace Halvorn::Mirel
