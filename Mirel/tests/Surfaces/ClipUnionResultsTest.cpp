// The own sweep's union of figures whose result is known from their
// geometry: lattices of bars, straight and slanted, whose every crossing of
// two bars' sides is a corner of the union and whose every gap between two
// neighbouring bars of each family is a hole, and a fan of triangles whose
// edges all leave one point. Each lattice holds more bars than a run of the
// sweep's scan nodes, so that the searches pass over nodes and whole runs
// of them; the bars are neither spaced alike in x and y nor placed at the
// origin, so that a swapped coordinate shows.
#include "PolylineRings.h"

#include "Geometry/Polyline.h"
#include "Support/Goof.h"
#include "Surfaces/ClipTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
using Tree = ClipTree<Polyline>;
using PolylineRings::Rectangle;
using PolylineRings::Ring;

// A bar with vertical ends at x0 and x1 whose lower side runs from y0 at x0
// with the slope, its sides thickness apart in y.
Polyline Bar(double x0, double x1, double y0, double slope, double thickness)
{
    const double y1 = y0 + slope * (x1 - x0);
    return Ring({{x0, y0}, {x1, y1}, {x1, y1 + thickness}, {x0, y0 + thickness}});
}

// A family of count bars of the same slope and thickness, each pitch above
// the one before.
std::vector<Polyline> Bars(int count, double x0, double x1, double y0, double pitch, double slope, double thickness)
{
    std::vector<Polyline> bars;
    for (int i = 0; i < count; ++i)
        bars.push_back(Bar(x0, x1, y0 + i * pitch, slope, thickness));
    return bars;
}

// count upright rectangles of the width and height, each pitch right of
// the one before.
std::vector<Polyline> Posts(int count, double x0, double y0, double pitch, double width, double height)
{
    std::vector<Polyline> posts;
    for (int i = 0; i < count; ++i)
        posts.push_back(Rectangle(x0 + i * pitch, y0, x0 + i * pitch + width, y0 + height));
    return posts;
}

std::vector<Polyline> Joined(std::vector<Polyline> a, const std::vector<Polyline>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Result {
    int contours = 0;
    int holes = 0;
    int points = 0;
    double area = 0.0;
};

void Add(const Tree::NodeList& nodes, Result& result)
{
    for (const auto& node : nodes) {
        const OutputPolygon<Polyline>& polygon = node.Value().geometry;
        const bool outer = IsOuter<Polyline>(node);
        ++(outer ? result.contours : result.holes);
        result.points += static_cast<int>(polygon.points.size());
        result.area += (outer ? 1 : -1) * Tree::Area(polygon);
        Add(node.children, result);
    }
}

struct Case {
    std::string name;
    std::vector<Polyline> first;
    std::vector<Polyline> second;
    Result expected;
};

// A lattice of m bars crossing n bars of another family, each crossing
// every bar of the other and no bar of its own, the corners of every bar
// outside the others: one contour with a hole between every two
// neighbours of each family; 4 corners of each bar and 4 of each crossing.
Result Lattice(int m, int n, double area)
{
    return {1, (m - 1) * (n - 1), 4 * (m + n) + 4 * m * n, area};
}

// count thin triangles fanning out from their common lowest vertex, apart
// elsewhere, listed out of the order of their angles, so that the edges
// enter the apex's node out of the order of their slopes; their area.
std::vector<Polyline> Fan(int count, double& area)
{
    const P apex(3.7, -2.2);
    std::vector<Polyline> triangles;
    area = 0.0;
    for (int j = 0; j < count; ++j) {
        const int i = (5 * j) % count;
        const double a0 = 0.2 + i * 2.7 / count, a1 = a0 + 0.13;
        const double r0 = 6.5 + 0.3 * i, r1 = 4.1 + 0.2 * i;
        triangles.push_back(Ring({apex,
                                  {apex.x + r0 * std::cos(a0), apex.y + r0 * std::sin(a0)},
                                  {apex.x + r1 * std::cos(a1), apex.y + r1 * std::sin(a1)}}));
        area += r0 * r1 * std::sin(a1 - a0) / 2;
    }
    return triangles;
}

TEST(ClipUnionResultsTest, FiguresHaveTheirAreaContoursHolesAndCorners)
{
    // 21 posts 1.1 wide and 33.4 high, 3.7 apart, crossed by 6 bars 0.8
    // thick and 78.4 long, 5.3 apart.
    const std::vector<Polyline> posts = Posts(21, -12.5, 7.25, 3.7, 1.1, 33.4);
    const std::vector<Polyline> bars = Bars(6, -14.2, 64.2, 8.9, 5.3, 0.0, 0.8);
    const Result grid = Lattice(21, 6, 21 * 1.1 * 33.4 + 6 * 78.4 * 0.8 - 21 * 6 * 1.1 * 0.8);
    // 24 posts 0.85 wide and 11.9 high, 2.15 apart, crossed by two rails
    // 53.7 long, one rising 0.08 and 0.6 thick, one falling 0.05 and 1.05
    // thick, each crossing a post over its thickness.
    const std::vector<Polyline> fence = Joined(Posts(24, -7.3, 3.4, 2.15, 0.85, 11.9),
                                               {Bar(-9.1, 44.6, 4.6, 0.08, 0.6), Bar(-9.1, 44.6, 13.2, -0.05, 1.05)});
    // 10 bars rising 0.35, 0.9 thick and 51 long, 2.5 apart, crossed by 9
    // falling 0.6, 0.7 thick and 45 long, 1.9 apart; two bars cross over
    // 0.9 * 0.7 / (0.35 + 0.6).
    const std::vector<Polyline> rising = Bars(10, -24.25, 26.75, 0.3 - 0.35 * 24.25, 2.5, 0.35, 0.9);
    const std::vector<Polyline> falling = Bars(9, -21.5, 23.5, 5.1 + 0.6 * 21.5, 1.9, -0.6, 0.7);
    const Result trellis = Lattice(10, 9, 10 * 51 * 0.9 + 9 * 45 * 0.7 - 10 * 9 * 0.9 * 0.7 / 0.95);
    // Triangles that share only a point stay apart.
    double fanArea = 0.0;
    const std::vector<Polyline> fan = Fan(13, fanArea);

    const std::vector<Case> cases = {
        {"a grid of posts and bars", Joined(posts, bars), {}, grid},
        {"a grid, posts and bars the two operands", posts, bars, grid},
        {"a fence of posts and slanted rails",
         fence,
         {},
         Lattice(24, 2, 24 * 0.85 * 11.9 + 53.7 * 1.65 - 24 * 0.85 * 1.65)},
        {"a trellis of rising and falling bars", Joined(rising, falling), {}, trellis},
        {"a trellis, rising and falling bars the two operands", rising, falling, trellis},
        {"a fan of triangles from one point", fan, {}, {13, 0, 3 * 13, fanArea}},
        {"a fan, its first six triangles one operand",
         {fan.begin(), fan.begin() + 6},
         {fan.begin() + 6, fan.end()},
         {13, 0, 3 * 13, fanArea}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int rule : {FillPositive, FillNonZero}) {
            SCOPED_TRACE(rule);
            Tree tree;
            try {
                tree.Build(c.first, rule, c.second, rule, ClipUnion, ClipTreeOptions{});
            } catch (const Goof& goof) {
                ADD_FAILURE() << goof.Message().utf8_string();
                continue;
            }
            Result result;
            Add(tree.roots, result);
            EXPECT_EQ(result.contours, c.expected.contours);
            EXPECT_EQ(result.holes, c.expected.holes);
            EXPECT_EQ(result.points, c.expected.points);
            EXPECT_NEAR(result.area, c.expected.area, 1e-9 * c.expected.area);
        }
    }
}

} // namespace
