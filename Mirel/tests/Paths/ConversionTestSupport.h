// Curves and checks shared by the tests of the conversions into lines and arcs.
#pragma once

#include "Curves/Nurbs.h"
#include "PathTestSupport.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace ConversionTestSupport {

using Halvorn::Nurbs;
using Halvorn::Path;
using Halvorn::WeightedPoint;
using PathTestSupport::P;

using Kinds = std::vector<Path::Kind>;

inline std::vector<WeightedPoint> UnitWeights(std::initializer_list<P> points)
{
    std::vector<WeightedPoint> result;
    for (const P& p : points)
        result.push_back({p, 1.0});
    return result;
}

inline Kinds KindsOf(const Path& path)
{
    Kinds kinds;
    for (const Path::Segment& segment : path.Segments())
        kinds.push_back(Path::KindOf(segment));
    return kinds;
}

// The same points in the same order, run by a descending parameter.
inline Nurbs WithNegatedKnots(const Nurbs& curve)
{
    std::vector<double> knots = curve.Knots();
    for (double& u : knots)
        u = -u;
    return Nurbs(curve.ControlPoints(), std::move(knots));
}

// (0,0), (1,2), (3,2), (4,0), (6,1), weights 1, knots {0,0,0,0,1,2,2,2,2}.
inline Nurbs ClampedCubic()
{
    return Nurbs(UnitWeights({{0, 0}, {1, 2}, {3, 2}, {4, 0}, {6, 1}}), {0, 0, 0, 0, 1, 2, 2, 2, 2});
}

// A quarter of the circle of radius 10 around the origin, from (10, 0) to
// (0, 10), with the middle weight given (cos 45 degrees makes it exact).
inline Nurbs QuarterConic(double middleWeight)
{
    return Nurbs({{{10, 0}, 1}, {{10, 10}, middleWeight}, {{0, 10}, 1}}, {0, 0, 0, 1, 1, 1});
}

} // namespace ConversionTestSupport
