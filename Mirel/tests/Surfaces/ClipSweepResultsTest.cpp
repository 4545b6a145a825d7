// The sweep's results held fixed: for figures where a change in the sweep's
// bookkeeping could show (edges touching at a point, collinear overlaps, a
// ring inside a hole, many circles through one point, coordinates that are
// not symmetric in x and y, self-crossing random polygons, the clipping
// benchmark's union of 1,000 circles), every output polygon point for point
// with its sources, as recorded from the sweep before its edges and scan
// nodes moved into flat storage and its edges shrank. A digest stands for the
// whole tree; the counts and the area tell a reader what changed.
#include "PolylineRings.h"

#include "Geometry/Polyline.h"
#include "Paths/RandomCurves.h"
#include "Paths/RandomGeometry.h"
#include "Surfaces/ClipTree.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
using Tree = ClipTree<Polyline>;
using PolylineRings::Rectangle;
using PolylineRings::Ring;

// A counter-clockwise circle of n straight edges, starting at angle phase.
Polyline Circle(double cx, double cy, double r, int n, double phase = 0.0)
{
    std::vector<P> points;
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2 * std::numbers::pi * i / n;
        points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Ring(std::move(points));
}

// What one clip gave, reduced to figures a reader can compare.
struct Summary {
    int nodes = 0;
    int points = 0;
    double area = 0.0;
    std::uint64_t digest = 1469598103934665603ull;

    void Mix(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            digest ^= (value >> (8 * i)) & 0xff;
            digest *= 1099511628211ull;
        }
    }
};

void Summarise(const Tree::NodeList& nodes, Summary& summary)
{
    for (const auto& node : nodes) {
        const OutputPolygon<Polyline>& polygon = node.Value().geometry;
        ++summary.nodes;
        summary.points += static_cast<int>(polygon.points.size());
        summary.area += (IsOuter<Polyline>(node) ? 1 : -1) * Tree::Area(polygon);
        summary.Mix(static_cast<std::uint64_t>(node.depth));
        summary.Mix(polygon.points.size());
        for (const ClipPoint<Polyline>& p : polygon.points) {
            summary.Mix(std::bit_cast<std::uint64_t>(p.point.x));
            summary.Mix(std::bit_cast<std::uint64_t>(p.point.y));
            for (const auto& [source, positions] : p.sources) {
                summary.Mix(static_cast<std::uint64_t>(source.operand));
                summary.Mix(source.index);
                for (std::size_t position : positions)
                    summary.Mix(position);
            }
        }
        Summarise(node.children, summary);
    }
}

// Every operation under every fill rule, all into one summary.
void AllClips(const std::vector<Polyline>& a, const std::vector<Polyline>& b, Summary& summary)
{
    for (int rule : {FillPositive, FillNegative, FillEvenOdd, FillNonZero})
        for (int operation : {ClipIntersection, ClipUnion, ClipDifference, ClipXor}) {
            Tree tree;
            tree.Build(a, rule, b, rule, operation, ClipTreeOptions{});
            Summarise(tree.roots, summary);
        }
}

// Circles on a grid that is not square, rows shifted by half a step.
std::vector<Polyline> CircleGrid(int columns, int rows, double dx, double dy, double r)
{
    std::vector<Polyline> circles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            circles.push_back(Circle(1.25 + column * dx + (row % 2) * dx / 2, -3.5 + row * dy, r, 64));
    return circles;
}

// The clipping benchmark's circles: 40 by 25 overlapping circles of 64
// edges, each starting and ending at its rightmost point.
std::vector<Polyline> BenchmarkCircles()
{
    std::vector<Polyline> circles;
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 40; ++column) {
            const double cx = column * 6.0 + (row % 2) * 3.0, cy = row * 6.0;
            std::vector<P> points;
            for (int i = 1; i <= 64; ++i) {
                const double a = 2 * std::numbers::pi * i / 64;
                points.emplace_back(cx + 5 * std::cos(a), cy + 5 * std::sin(a));
            }
            circles.emplace_back(P(cx + 5, cy), std::move(points));
        }
    return circles;
}

struct Case {
    const char* name;
    std::function<void(Summary&)> run;
    int nodes;
    int points;
    double area;
    std::uint64_t digest;
};

TEST(ClipSweepResultsTest, SameContoursAsBefore)
{
    const std::vector<Case> cases = {
        {"squares touching at a corner",
         [](Summary& s) { AllClips({Rectangle(0, 0, 10, 7)}, {Rectangle(10, 7, 23, 12)}, s); }, 15, 60, 1020,
         0x8e2b8c165f1b1ca2ull},
        {"collinear overlapping edges",
         [](Summary& s) {
             AllClips({Rectangle(0, 0, 10, 7), Rectangle(3, 7, 8.5, 9)}, {Rectangle(4, 0, 17, 3.25)}, s);
         },
         15, 114, 807, 0x24f26cc8ee202cbeull},
        {"a ring inside a hole",
         [](Summary& s) {
             AllClips({Rectangle(0, 0, 30, 20), Ring({{5, 4}, {5, 16}, {25, 16}, {25, 4}})},
                      {Rectangle(9, 7, 21, 13), Rectangle(28, 18, 35, 26)}, s);
         },
         27, 150, 3972, 0x761e2fac113f0371ull},
        {"many circles through one point",
         [](Summary& s) {
             std::vector<Polyline> circles;
             for (int k = 0; k < 12; ++k) {
                 const double a = 2 * std::numbers::pi * k / 12;
                 // Each circle's start vertex (phase a + pi) lies on (3, -2).
                 circles.push_back(Circle(3 + 4 * std::cos(a), -2 + 4 * std::sin(a), 4, 32, a + std::numbers::pi));
             }
             AllClips(circles, {Rectangle(-1, -4, 5.5, 1)}, s);
         },
         84, 1990, 1424.2848804233333, 0x35fae3b7e4747968ull},
        {"circle grid not symmetric in x and y",
         [](Summary& s) { AllClips(CircleGrid(7, 4, 6.3, 5.1, 4.2), {Circle(20, 5, 9, 48, 0.1)}, s); }, 176, 8523,
         8044.1122003325509, 0xda8c86efe4319c9eull},
        {"self-crossing random polygons",
         [](Summary& s) {
             for (std::uint32_t seed = 3; seed <= 7; ++seed) {
                 SeedRandomGeometry(seed);
                 const Polyline a = RandomPolyline(P(0, 0), 12, 30);
                 const Polyline b = RandomPolyline(P(17, 9), 12, 30);
                 AllClips({Ring(a.Points())}, {Ring(b.Points())}, s);
             }
         },
         2669, 17195, 19891895.860668372, 0xf35c040a95ae0c2cull},
        {"the benchmark's union of 1,000 circles",
         [](Summary& s) {
             Tree tree;
             tree.Build(BenchmarkCircles(), FillPositive, {}, FillPositive, ClipUnion, ClipTreeOptions{});
             Summarise(tree.roots, s);
         },
         1, 1927, 37441.1681344347, 0x529aecccfbe6194eull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Summary summary;
        c.run(summary);
        EXPECT_EQ(summary.nodes, c.nodes);
        EXPECT_EQ(summary.points, c.points);
        EXPECT_NEAR(summary.area, c.area, 1e-6);
        EXPECT_EQ(summary.digest, c.digest) << std::hex << summary.digest;
    }
}

} // namespace
