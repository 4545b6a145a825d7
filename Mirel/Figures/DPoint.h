// The double-precision twin of the engine point, in the same units
// (1/1000 mm), with its turn angle in degrees.
#pragma once

#include <cstdint>

#include "Geometry/Point.h"

namespace Halvorn::Mirel {

struct ChainPoint;
struct FigurePoint;

struct DPoint {
    double x = 0.0;
    double y = 0.0;
    double angle = 9999.0; // turn in degrees (a FigurePoint's turn / 100)
    std::int32_t var2 = -1;
    std::int32_t mark = -1; // carried at the outer ends when a line is split
    std::int32_t typ = -1;
};

// What is written where no point can be computed. Its y is -99993.0.
inline constexpr DPoint UnsetDPoint{-9999.0, -99993.0, -9999.0, -99999, -9999, -99999};

// x, y as doubles, angle = turn / 100; var2 and typ copied, mark -1.
DPoint ToDPoint(const FigurePoint& p);

// x, y as doubles; angle 9999.0, var2, mark and typ -1.
DPoint DPointFromChainPoint(const ChainPoint& p);

// (a + b) / 2 with angle 9999.0, var2 -1, mark -1 and typ 0.
DPoint DMidpoint(const Point<double, 0u>& a, const Point<double, 0u>& b);

// x, y and typ exactly equal.
bool DPointEquals(const DPoint& a, const DPoint& b);

// Euclidean distance.
double DPointDistance(const DPoint& a, const DPoint& b);

} // namespace Halvorn::Mirel
