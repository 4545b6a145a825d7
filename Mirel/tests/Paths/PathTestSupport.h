// Paths and checks shared by the path tests.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Paths/Path.h"

#include <gtest/gtest.h>

#include <numbers>

namespace PathTestSupport {

using P = Halvorn::Point<double, 0u>;
using Halvorn::Direction;
using Halvorn::Path;

constexpr double pi = std::numbers::pi;

inline void ExpectNear(const P& a, const P& b, double eps, const char* what = "")
{
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

// A path without gaps holding every segment kind, each beginning where the
// one before it ends: line, arc, quadratic and cubic Bezier, elliptical arc,
// clamped NURBS, full circle, line.
inline Path MixedPath()
{
    Path path(P(0, 0));
    path.LineTo({10, 0});
    path.AppendArc(Path::SeqArc({10, 10}, pi / 2));
    path.AppendSegment(Path::SeqBezier2({5, 15}, {0, 10}));
    path.AppendSegment(Path::SeqBezier3({-5, 5}, {-5, 0}, {0, -5}));
    // Around (-4, -5) from (0, -5) a quarter turn to (-4, -3).
    path.AppendEllipse(Path::SeqEllipse(0, 0, pi / 2, 4, 2, {-4, -5}));
    path.AppendNurbs(
        Path::SeqNurbs({{{-4, -3}, 1}, {{-8, -3}, 0.7}, {{-8, -8}, 1}, {{-4, -10}, 1}}, {0, 0, 0, 0.5, 1, 1, 1}));
    path.AppendAsIs(Path::SeqCircle({-4, -12}, {-4, -10}, Direction::Negative));
    path.LineTo({0, -10});
    path.LineTo({0, -12});
    return path;
}

// A line, a half-turn arc and a line: (0,0) -> (10,0), around (10,5) to
// (10,10), -> (0,10).
inline Path LineArcLine()
{
    Path path(P(0, 0));
    path.LineTo({10, 0});
    path.AppendArc(Path::SeqArc({10, 10}, pi));
    path.LineTo({0, 10});
    return path;
}

} // namespace PathTestSupport
