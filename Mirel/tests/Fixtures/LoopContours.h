// The pocket contours of the loop-removal benchmark, each with the series of
// distances it is offset by. Most are closed polylines of vertices with
// bulges, as arc-offsetting libraries take them: the bulge of a vertex gives
// the arc to the next vertex (tan of a quarter of its sweep, positive
// counter-clockwise), 0 a straight piece.
#pragma once

#include "Paths/Path.h"
#include "Paths/RoundedRect.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Halvorn::LoopBench {

struct BulgeVertex {
    double x, y, bulge;
};

// The closed contour through the vertices, from the first.
inline Path FromBulges(const std::vector<BulgeVertex>& vertices)
{
    Path path(Point<double, 0u>(vertices.front().x, vertices.front().y));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const BulgeVertex& next = vertices[(i + 1) % vertices.size()];
        const Point<double, 0u> end(next.x, next.y);
        if (vertices[i].bulge == 0.0)
            path.LineTo(end);
        else
            path.AppendArc(Path::SeqArc(end, 4.0 * std::atan(vertices[i].bulge)));
    }
    return path;
}

// n vertices on a circle of radius 40 at the angles 2 pi i / n, with bulges
// +1 and -1 in turn: half circles bulging out and in.
inline Path Folds(int n)
{
    std::vector<BulgeVertex> vertices;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        vertices.push_back({40 * std::cos(a), 40 * std::sin(a), i % 2 == 0 ? 1.0 : -1.0});
    }
    return FromBulges(vertices);
}

inline Path Square(double side)
{
    return Path(Rect<double, 0u>({0, 0}, {side, side}));
}

inline Path RoundedRectangle()
{
    return RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5));
}

// The circle of radius 40 as one full circle.
inline Path Circle40()
{
    const Point<double, 0u> start(40, 0);
    Path path(start);
    path.AppendAsIs(Path::SeqCircle({0, 0}, start, Direction::Positive));
    return path;
}

// The same circle as two half circles.
inline Path TwoHalfCircles()
{
    return FromBulges({{-40, 0, 1}, {40, 0, 1}});
}

// 500 half circles bulging outwards, their ends on a circle of radius 100.
inline Path Scalloped()
{
    constexpr int arcs = 500;
    auto at = [](int k) {
        const double a = 2 * std::numbers::pi * k / arcs;
        return Point<double, 0u>(100 * std::cos(a), 100 * std::sin(a));
    };
    Path path(at(0));
    for (int k = 1; k <= arcs; ++k)
        path.AppendArc(Path::SeqArc(at(k % arcs), -std::numbers::pi));
    return path;
}

// A rhombus of diagonals 60 and 40 about the origin.
inline Path Diamond()
{
    return FromBulges({{0, -20, 0}, {30, 0, 0}, {0, 20, 0}, {-30, 0, 0}});
}

inline Path ProfileA()
{
    return FromBulges({{0, 0, 0}, {2, 0, 1}, {10, 0, -0.5}, {10, 10, 0.5}, {14, 20, -0.5}, {0, 20, 0}});
}

inline Path ProfileB()
{
    return FromBulges({{0, 25, 1},
                       {0, 0, 0},
                       {2, 0, 1},
                       {10, 0, -0.5},
                       {8, 9, 0.374794619217547},
                       {21, 0, 0},
                       {23, 0, 1},
                       {32, 0, -0.5},
                       {28, 0, 0.5},
                       {39, 21, 0},
                       {28, 12, 0}});
}

// From -n to n steps (without 0) of the unit, outwards and inwards in turn.
inline std::vector<double> BothWays(int n, double unit = 1.0)
{
    std::vector<double> distances;
    for (int k = 1; k <= n; ++k) {
        distances.push_back(-k * unit);
        distances.push_back(k * unit);
    }
    return distances;
}

inline std::vector<double> Inwards(int n)
{
    std::vector<double> distances;
    for (int k = 1; k <= n; ++k)
        distances.push_back(-k);
    return distances;
}

// A contour of the benchmark with its distances.
struct Contour {
    std::string name;
    Path (*make)();
    std::vector<double> distances;
    // Made of a few pieces: its fixed costs count.
    bool small = false;
};

inline std::vector<Contour> Contours()
{
    return {
        {"square", [] { return Square(20); }, BothWays(30), true},
        {"square_40", [] { return Square(40); }, BothWays(30), true},
        {"diamond", Diamond, BothWays(30), true},
        {"rounded_rectangle", RoundedRectangle, Inwards(20), true},
        {"profile_a", ProfileA, BothWays(40, 0.1), true},
        {"profile_b", ProfileB, BothWays(40, 0.1), true},
        {"circle", Circle40, BothWays(30)},
        {"two_half_circles", TwoHalfCircles, BothWays(30)},
        {"folds_50", [] { return Folds(50); }, BothWays(10, 0.5)},
        {"folds_500", [] { return Folds(500); }, BothWays(10, 0.2)},
        {"scalloped", Scalloped, {-0.5, 0.5, -1, 1, -2, 2, -4, 4}},
    };
}

} // namespace Halvorn::LoopBench
