// Fixtures and checks shared by the surface tests: squares, a square with a
// square hole holding an island, a square with arc corners, and the test of
// an exception's message.
#pragma once

#include "../Offset/OffsetTestSupport.h"
#include "Paths/Path.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <numbers>

namespace SurfaceTestSupport {

using P = Halvorn::Point<double, 0u>;
using Halvorn::Path;

constexpr double pi = std::numbers::pi;

// The counter-clockwise square with the lower left corner (x0, y0).
inline Path Square(double x0, double y0, double side)
{
    return Path(Halvorn::Rect<double, 0u>({x0, y0}, {x0 + side, y0 + side}));
}

// Straight lines through the points, in order.
inline Path Through(std::initializer_list<P> points)
{
    auto it = points.begin();
    Path path(*it);
    for (++it; it != points.end(); ++it)
        path.LineTo(*it);
    return path;
}

// The 10 x 10 square from the origin, counter-clockwise, with quarter arcs
// of radius r at its corners.
inline Path ArcCornerSquare(double r)
{
    Path path(P(r, 0));
    path.LineTo({10 - r, 0});
    path.AppendArc(Path::SeqArc({10, r}, pi / 2));
    path.LineTo({10, 10 - r});
    path.AppendArc(Path::SeqArc({10 - r, 10}, pi / 2));
    path.LineTo({r, 10});
    path.AppendArc(Path::SeqArc({0, 10 - r}, pi / 2));
    path.LineTo({0, r});
    path.AppendArc(Path::SeqArc({r, 0}, pi / 2));
    return path;
}

// Runs f and expects it to throw E with exactly this message.
using OffsetTestSupport::ExpectThrowsWith;

} // namespace SurfaceTestSupport
