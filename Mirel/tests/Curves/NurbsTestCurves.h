// Curves shared by the NURBS tests: the clamped cubic of the examples, the
// rational quarter circle, and random curves for the property checks.
#pragma once

#include "Curves/Nurbs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace NurbsTestCurves {

using P = Halvorn::Point<double, 0u>;
using Halvorn::Nurbs;
using Halvorn::WeightedPoint;

inline std::vector<WeightedPoint> UnitWeights(std::initializer_list<P> points)
{
    std::vector<WeightedPoint> result;
    for (const P& p : points)
        result.push_back({p, 1.0});
    return result;
}

// (0,0), (1,2), (3,2), (4,0), (6,1), weights 1, knots {0,0,0,0,1,2,2,2,2}.
inline Nurbs ClampedCubic()
{
    return Nurbs(UnitWeights({{0, 0}, {1, 2}, {3, 2}, {4, 0}, {6, 1}}), {0, 0, 0, 0, 1, 2, 2, 2, 2});
}

// The quarter of the circle of the given radius around the origin from
// (r, 0) to (0, r), counter-clockwise, as a rational quadratic on [0, 1].
inline Nurbs QuarterCircle(double r, double weightScale = 1.0)
{
    const double w = std::sqrt(0.5);
    return Nurbs({{{r, 0}, weightScale}, {{r, r}, w * weightScale}, {{0, r}, weightScale}}, {0, 0, 0, 1, 1, 1});
}

inline void ExpectNear(const P& a, const P& b, double eps)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// A random well-formed curve: degree 1 to 5, 1 to 8 spans, clamped or not,
// control points in [-100, 100]^2, weights in [0.2, 5] (all 1 for a third of
// the curves), knots ascending with some repeated interior values.
inline Nurbs RandomNurbs(std::mt19937& random)
{
    std::uniform_int_distribution<int> degreeOf(1, 5), spansOf(1, 8), coin(0, 2);
    std::uniform_real_distribution<double> coordinate(-100, 100), weight(0.2, 5), step(0.1, 2);
    const int p = degreeOf(random);
    const int spans = spansOf(random);
    const bool clamped = coin(random) != 0;
    const bool polynomial = coin(random) == 0;
    std::vector<double> knots;
    double u = std::uniform_real_distribution<double>(-5, 5)(random);
    if (clamped) {
        for (int k = 0; k < p; ++k)
            knots.push_back(u);
    } else {
        for (int k = 0; k < p; ++k) {
            knots.push_back(u);
            u += step(random);
        }
    }
    knots.push_back(u);
    for (int s = 0; s < spans; ++s) {
        u += step(random);
        knots.push_back(u);
        // Now and then an interior knot of multiplicity up to p.
        if (s + 1 < spans && coin(random) == 0) {
            const int extra = std::uniform_int_distribution<int>(0, p - 1)(random);
            for (int k = 0; k < extra; ++k)
                knots.push_back(u);
        }
    }
    if (clamped) {
        for (int k = 0; k < p; ++k)
            knots.push_back(u);
    } else {
        for (int k = 0; k < p; ++k) {
            u += step(random);
            knots.push_back(u);
        }
    }
    const std::size_t count = knots.size() - static_cast<std::size_t>(p) - 1;
    std::vector<WeightedPoint> points;
    for (std::size_t k = 0; k < count; ++k)
        points.push_back({{coordinate(random), coordinate(random)}, polynomial ? 1.0 : weight(random)});
    return Nurbs(std::move(points), std::move(knots));
}

} // namespace NurbsTestCurves
