#include "SurfaceTestSupport.h"

#include "Geometry/Polyline.h"
#include "Surfaces/ClipTable.h"
#include "Surfaces/ClipTree.h"
#include "Surfaces/ClipVertices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

using Tree = ClipTree<Polyline>;

Polyline Poly(std::initializer_list<P> points)
{
    auto it = points.begin();
    const P start = *it;
    return Polyline(start, std::vector<P>(std::next(it), points.end()));
}

// The closed counter-clockwise square (last point repeats the first).
Polyline SquarePoly(double x, double y, double side)
{
    return Poly({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}});
}

Polyline Reversed(const Polyline& p)
{
    std::vector<P> all(p.begin(), p.end());
    std::reverse(all.begin(), all.end());
    return Polyline(all.front(), std::vector<P>(all.begin() + 1, all.end()));
}

// The clip run as the clip tree's Build does it.
Tree Clip(const std::vector<Polyline>& a, const std::vector<Polyline>& b, int operation, int rule = FillPositive)
{
    Tree tree;
    tree.Build(a, rule, b, rule, operation, ClipTreeOptions{});
    return tree;
}

// Signed area of an output polygon: positive when counter-clockwise.
double SignedPolygonArea(const OutputPolygon<Polyline>& polygon)
{
    double sum = 0;
    for (auto it = polygon.points.begin(); it != polygon.points.end(); ++it) {
        auto next = std::next(it) == polygon.points.end() ? polygon.points.begin() : std::next(it);
        sum += (it->point.x + next->point.x) * (it->point.y - next->point.y);
    }
    return -0.5 * sum;
}

// The tree as text: signed areas, children in brackets.
std::string Shape(const Tree::NodeList& nodes)
{
    std::string text;
    for (const auto& node : nodes) {
        if (!text.empty())
            text += " ";
        char area[32];
        std::snprintf(area, sizeof area, "%g", SignedPolygonArea(node.Value().geometry));
        text += area;
        if (!node.children.empty())
            text += "(" + Shape(node.children) + ")";
    }
    return text;
}

TEST(ClipTableTest, OperationsOnSmallFigures)
{
    const std::vector<Polyline> a{SquarePoly(0, 0, 10)};
    const std::vector<Polyline> overlapping{SquarePoly(5, 5, 10)};
    const std::vector<Polyline> apart{SquarePoly(20, 0, 10)};
    const std::vector<Polyline> inner{SquarePoly(2, 2, 4)};
    struct Case {
        const char* name;
        std::vector<Polyline> first, second;
        int operation;
        std::string shape;
    };
    const std::vector<Case> cases{
        {"union of overlapping squares", a, overlapping, ClipUnion, "175"},
        {"intersection of overlapping squares", a, overlapping, ClipIntersection, "25"},
        {"difference of overlapping squares", a, overlapping, ClipDifference, "75"},
        // The two L shapes touch at two corners and become one polygon.
        {"xor of overlapping squares", a, overlapping, ClipXor, "150"},
        {"union of disjoint squares", a, apart, ClipUnion, "100 100"},
        {"intersection of disjoint squares", a, apart, ClipIntersection, ""},
        {"difference with a square inside", a, inner, ClipDifference, "100(-16)"},
        {"union with a square inside", a, inner, ClipUnion, "100"},
        {"two empty operands", {}, {}, ClipUnion, ""},
        {"clockwise square under the positive rule", {Reversed(SquarePoly(0, 0, 10))}, {}, ClipUnion, ""},
        {"square with a hole holding an island",
         {SquarePoly(0, 0, 10), Reversed(SquarePoly(2, 2, 6)), SquarePoly(4, 4, 2)},
         {},
         ClipUnion,
         "100(-36(4))"},
        {"squares touching along an edge", a, {SquarePoly(10, 0, 10)}, ClipUnion, "200"},
        {"squares touching at a corner", a, {SquarePoly(10, 10, 10)}, ClipUnion, "100 100"},
        // The bridge is walked there and back: its two edges cancel.
        {"outline round a bridged hole",
         {Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}})},
         {},
         ClipUnion,
         "100(-4)"},
        {"one vertex and repeated vertices",
         {Poly({{3, 3}, {3, 3}}), Poly({{0, 0}, {0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 0}})},
         {},
         ClipUnion,
         "8"},
    };
    for (const Case& c : cases) {
        const Tree tree = Clip(c.first, c.second, c.operation);
        EXPECT_EQ(Shape(tree.roots), c.shape) << c.name;
        EXPECT_TRUE(tree.joins.empty()) << c.name;
    }
}

// A closed path with a horizontal edge drawn left to right, two rising and
// two falling edges: each edge is kept bottom end first (a horizontal one
// from its right end), with the positions of its ends in the path, its
// direction against the path and its slope, and the edges are linked into
// three bounds entered at their lowest edge in order of the walk.
TEST(ClipTableTest, PathsAreCutIntoEdgesAndBounds)
{
    const std::vector<Polyline> paths{Poly({{1, 2}, {7, 2}, {9, 5}, {4, 8}, {2, 5}, {1, 2}})};
    ClipTable<Polyline> table(FillPositive, FillPositive, ClipUnion);
    table.AddPaths(paths, true, 1);

    struct Expected {
        P bottom, top;
        std::size_t bottomPosition, topPosition;
        bool reversed;
        double slope;
    };
    const std::vector<std::vector<Expected>> bounds{
        {{{7, 2}, {1, 2}, 1, 0, true, HorizontalSlope}},
        {{{7, 2}, {9, 5}, 1, 2, false, 2.0 / 3}, {{9, 5}, {4, 8}, 2, 3, false, -5.0 / 3}},
        {{{1, 2}, {2, 5}, 5, 4, true, 1.0 / 3}, {{2, 5}, {4, 8}, 4, 3, true, 2.0 / 3}},
    };
    ASSERT_EQ(table.localMinima.size(), bounds.size());
    auto minimum = table.localMinima.begin();
    for (std::size_t b = 0; b < bounds.size(); ++b, ++minimum) {
        SCOPED_TRACE("bound " + std::to_string(b));
        EXPECT_EQ(minimum->first, bounds[b].front().bottom.y);
        const ClipEdge<Polyline>* edge = minimum->second.get();
        for (const Expected& expected : bounds[b]) {
            ASSERT_NE(edge, nullptr);
            EXPECT_EQ(edge->bottom, expected.bottom);
            EXPECT_EQ(edge->top, expected.top);
            ASSERT_TRUE(edge->bottomInfo && edge->topInfo);
            EXPECT_EQ(edge->bottomInfo->position, expected.bottomPosition);
            EXPECT_EQ(edge->topInfo->position, expected.topPosition);
            EXPECT_EQ(edge->bottomInfo->source.path, &paths[0]);
            EXPECT_EQ(edge->topInfo->source.operand, 1);
            EXPECT_EQ(edge->reversed, expected.reversed);
            EXPECT_DOUBLE_EQ(edge->slope, expected.slope);
            ASSERT_EQ(edge->contributions.size(), 1u);
            EXPECT_EQ(edge->contributions.front().operand, 1);
            EXPECT_EQ(edge->contributions.front().reversed, expected.reversed);
            edge = edge->successor.get();
        }
        EXPECT_EQ(edge, nullptr);
    }
    // Each edge knows the one made before it; the first the last.
    const ClipEdge<Polyline>* horizontal = table.localMinima.begin()->second.get();
    const ClipEdge<Polyline>* rising = std::next(table.localMinima.begin())->second.get();
    const ClipEdge<Polyline>* falling = std::prev(table.localMinima.end())->second.get();
    EXPECT_EQ(rising->predecessor, horizontal);
    EXPECT_EQ(horizontal->predecessor, falling);
    EXPECT_EQ(falling->successor->predecessor, rising->successor.get());
}

// The tree as text: each polygon's points with every digit, children in
// brackets.
std::string Outline(const Tree::NodeList& nodes)
{
    std::string text;
    for (const auto& node : nodes) {
        text += "[";
        for (const ClipPoint<Polyline>& p : node.Value().geometry.points) {
            char point[64];
            std::snprintf(point, sizeof point, " %.17g,%.17g", p.point.x, p.point.y);
            text += point;
        }
        if (!node.children.empty())
            text += " (" + Outline(node.children) + ")";
        text += "]";
    }
    return text;
}

// Paths of many bounds, with repeated vertices, coincident and touching
// edges and holes: the output point for point.
TEST(ClipTableTest, OutlinesOfPathsOfManyBounds)
{
    const Polyline zigzag = Poly({{0, 0}, {9, 1}, {8, 6}, {6, 2.5}, {5, 7}, {3, 3}, {2, 8}, {1, 2.5}, {0, 0}});
    const Polyline triangle = Poly({{1, 1}, {7, 2}, {3, 6}, {1, 1}});
    struct Case {
        const char* name;
        std::vector<Polyline> first, second;
        int operation;
        std::string outline;
    };
    const std::vector<Case> cases{
        {"zigzag crossed by a square",
         {zigzag},
         {SquarePoly(1.5, 4, 6)},
         ClipUnion,
         "[ 1.5,10 1.5,5.25 1,2.5 0,0 9,1 8,6 7.5,5.125 7.5,10 ([ 6.8571428571428568,4 6,2.5 5.666666666666667,4][ "
         "3.5,4 3,3 2.7999999999999998,4])]"},
        {"zigzag less a square",
         {zigzag},
         {SquarePoly(1.5, 4, 6)},
         ClipDifference,
         "[ 1,2.5 0,0 9,1 8,6 7.5,5.125 7.5,4 6.8571428571428568,4 6,2.5 5.666666666666667,4 3.5,4 3,3 "
         "2.7999999999999998,4 1.5,4 1.5,5.25]"},
        {"coincident triangles", {triangle}, {triangle}, ClipUnion, "[ 1,1 7,2 3,6]"},
        {"triangle touching a square along part of a side",
         {SquarePoly(0, 0, 4)},
         {Poly({{4, 1}, {8, 2}, {4, 3}, {4, 1}})},
         ClipUnion,
         "[ 0,4 0,0 4,0 4,1 8,2 4,3 4,4]"},
        {"square with a hole less a square across it",
         {SquarePoly(0, 0, 10), Reversed(SquarePoly(3, 2, 4))},
         {SquarePoly(5, 4, 7)},
         ClipDifference,
         "[ 0,10 0,0 10,0 10,4 7,4 7,2 3,2 3,6 5,6 5,10]"},
        {"repeated vertices xor a square",
         {Poly({{0, 0}, {0, 0}, {5, 0}, {5, 0}, {5, 3}, {2, 5}, {2, 5}, {0, 0}})},
         {SquarePoly(1, 1, 2.5)},
         ClipXor,
         "[ 1,3.5 1,2.5 1.3999999999999999,3.5][ 1.3999999999999999,3.5 3.5,3.5 3.5,1 1,1 1,2.5 0,0 5,0 5,3 2,5]"},
        // The triangle follows a path of more vertices and is not closed by
        // a repeat of its first vertex: its closing edge still runs back to
        // that vertex.
        {"a triangle without its closing vertex after a longer path",
         {zigzag, Poly({{12, 1}, {12, 1}, {17, 2}, {14, 6}})},
         {},
         ClipUnion,
         "[ 12,1 17,2 14,6][ 3,3 2,8 1,2.5 0,0 9,1 8,6 6,2.5 5,7]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outline(Clip(c.first, c.second, c.operation).roots), c.outline) << c.name;
}

TEST(ClipTableTest, EdgesCloseToANodeSnapOntoIt)
{
    // The second square starts 5e-7 mm left or right of the first one's
    // side: its lowest vertex moves onto the side.
    for (double offset : {-5e-7, 5e-7}) {
        const Tree tree = Clip({SquarePoly(0, 0, 10)}, {SquarePoly(10 + offset, 2, 5)}, ClipUnion);
        double area = 0;
        bool snapped = false;
        for (const auto& root : tree.roots) {
            area += SignedPolygonArea(root.Value().geometry);
            for (const ClipPoint<Polyline>& p : root.Value().geometry.points) {
                EXPECT_FALSE(p.point == P(10 + offset, 2)) << offset;
                snapped = snapped || p.point == P(10, 2);
            }
        }
        EXPECT_NEAR(area, 125, 1e-5) << offset;
        EXPECT_TRUE(snapped) << offset;
    }
}

// The area of a clip tree: holes run clockwise, so the signed areas of all
// contours add up.
double TreeArea(const Tree& tree)
{
    double area = 0;
    std::vector<const Tree::NodeList*> lists{&tree.roots};
    while (!lists.empty()) {
        const Tree::NodeList* nodes = lists.back();
        lists.pop_back();
        for (const auto& node : *nodes) {
            area += SignedPolygonArea(node.Value().geometry);
            lists.push_back(&node.children);
        }
    }
    return area;
}

// Inputs where crossings, vertices and collinear edges nearly coincide, so
// that points computed on one edge lie a few last digits off another; the
// even-odd union of each and its area.
TEST(ClipTableTest, NearlyCoincidentCrossingsAndOverlaps)
{
    struct Case {
        const char* name;
        std::vector<Polyline> first, second;
        double area;
    };
    const std::vector<Case> cases{
        {"two edges crossing near a vertex of a third",
         {Poly({{5, 6}, {2, 0}, {4, 6}, {6, 1}, {4, 4}, {5, 6}}),
          Poly({{3, 9}, {5, 0}, {4, 6}, {3, 1}, {6, 10}, {3, 9}})},
         {Poly({{6, 0}, {3, 1}, {3, 6}, {6, 0}})},
         17.133},
        {"a polygon of no area running back and forth on a line",
         {Poly({{3, 3}, {5, 1}, {2, 4}, {5, 1}, {3, 3}})},
         {Poly({{5, 6}, {2, 0}, {6, 4}, {6, 5}, {1, 0}, {6, 5}, {3, 1}, {3, 5}, {5, 6}})},
         5.0},
        {"a vertex touching an edge of its own polygon",
         {},
         {Poly({{29.0 / 3, 9}, {4.0 / 3, 2.0 / 3}, {1, 1}, {3, 7.0 / 3}, {14.0 / 3, 0}, {29.0 / 3, 9}})},
         13.889},
    };
    for (const Case& c : cases) {
        const Tree tree = Clip(c.first, c.second, ClipUnion, FillEvenOdd);
        EXPECT_NEAR(TreeArea(tree), c.area, 0.005) << c.name;
    }
}

TEST(ClipTableTest, UnknownFillRule)
{
    ExpectThrowsWith<Error>([] { Clip({SquarePoly(0, 0, 1)}, {}, ClipUnion, 4); }, "unknowm Filltype");
    for (int rule : {-1, 4})
        EXPECT_THROW(FillRuleEnters(1, rule), Error);
}

// The levels of the sweep are those of every vertex, each once, lowest
// first; of the two zeros the one the paths reach first is kept, also past
// many other levels and over a second operand.
TEST(ClipTableTest, LevelsOfThePathsKeepTheZeroReachedFirst)
{
    const double zeros[] = {0.0, -0.0};
    for (const double first : zeros) {
        SCOPED_TRACE(std::signbit(first) ? "-0 first" : "0 first");
        const double second = -first;
        std::vector<Polyline> paths;
        for (int i = 0; i < 40; ++i)
            paths.push_back(
                Poly({{i * 3.0, i % 2 ? second : first}, {i * 3.0 + 2, 1.5 + i * 0.25}, {i * 3.0 + 1, -2.0 - i}}));
        paths.insert(paths.begin(), Poly({{-5, first}, {-4, 7.25}, {-6, 3}}));
        ClipTable<Polyline> table(FillPositive, FillPositive, ClipUnion);
        table.AddPaths(paths, true, 0);
        table.AddPaths({Poly({{-9, second}, {-8, 0.5}, {-9.5, 0.25}})}, true, 1);
        std::vector<double> expected{first, 7.25, 3, 0.5, 0.25};
        for (int i = 0; i < 40; ++i) {
            expected.push_back(1.5 + i * 0.25);
            expected.push_back(-2.0 - i);
        }
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        const std::vector<double> levels(table.scanbeams.begin(), table.scanbeams.end());
        EXPECT_EQ(levels, expected);
        const auto zero = std::find(levels.begin(), levels.end(), 0.0);
        ASSERT_NE(zero, levels.end());
        EXPECT_EQ(std::signbit(*zero), std::signbit(first));
    }
}

TEST(ClipTableTest, VerticesMustBeFinite)
{
    // The bad coordinate at the start point, inside, at the last vertex and
    // at a repeated vertex; the paths before the bad one stay added, none of
    // the bad one's edges is left, shared or bound to the table.
    const std::vector<Polyline> before{SquarePoly(0, 0, 1), SquarePoly(3, 0.5, 2)};
    const double bads[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
    for (const double bad : bads) {
        for (const Polyline& path :
             {Poly({{bad, 2}, {0, 0}, {1, 1}}), Poly({{0, 0}, {bad, 1}, {1, 1}}), Poly({{0, 0}, {3, 1}, {2, bad}}),
              Poly({{0, 0}, {bad, bad}, {bad, bad}, {1, 1}})}) {
            ExpectThrowsWith<ValueError>(
                [&] {
                    Clip({SquarePoly(0, 0, 1), path}, {}, ClipUnion);
                },
                "ClipTable: vertex not finite");
            for (const ClipEdgeLifetime lifetime : {ClipEdgeLifetime::Shared, ClipEdgeLifetime::BoundToTable}) {
                ClipTable<Polyline> good(FillPositive, FillPositive, ClipUnion, lifetime);
                good.AddPaths(before, true, 0);
                ClipTable<Polyline> table(FillPositive, FillPositive, ClipUnion, lifetime);
                std::vector<Polyline> paths = before;
                paths.push_back(path);
                EXPECT_THROW(table.AddPaths(paths, true, 0), ValueError);
                EXPECT_EQ(table.localMinima.size(), good.localMinima.size());
                EXPECT_EQ(table.scanbeams.size(), good.scanbeams.size());
            }
        }
    }
}

TEST(ClipTableTest, FillRules)
{
    struct Case {
        int count, rule;
        bool outside, enters;
    };
    const Case cases[] = {{0, FillPositive, true, false},  {1, FillPositive, false, true},
                          {2, FillPositive, false, false}, {-1, FillNegative, false, true},
                          {3, FillEvenOdd, false, true},   {-2, FillEvenOdd, true, false},
                          {-1, FillNonZero, false, true},  {2, FillNonZero, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(FillRuleOutside(c.count, c.rule), c.outside) << c.count << " " << c.rule;
        EXPECT_EQ(FillRuleEnters(c.count, c.rule), c.enters) << c.count << " " << c.rule;
    }
}

// Every output point of a union knows the input vertices through it; the
// crossings know none.
TEST(ClipTableTest, OutputPointsKnowTheirSources)
{
    const std::vector<Polyline> a{SquarePoly(0, 0, 10)}, b{SquarePoly(5, 5, 10)};
    const Tree tree = Clip(a, b, ClipUnion);
    ASSERT_EQ(tree.roots.size(), 1u);
    std::size_t crossings = 0;
    for (const ClipPoint<Polyline>& p : tree.roots.front().Value().geometry.points) {
        if (p.sources.empty()) {
            ++crossings;
            EXPECT_TRUE(p.point == P(10, 5) || p.point == P(5, 10)) << p.point;
            continue;
        }
        ASSERT_EQ(p.sources.size(), 1u);
        const auto& [source, positions] = *p.sources.begin();
        const Polyline& input = source.operand == 0 ? a[source.index] : b[source.index];
        EXPECT_EQ(source.path, &input);
        for (std::size_t position : positions)
            EXPECT_EQ(VertexAt(input, position), p.point);
    }
    EXPECT_EQ(crossings, 2u);
    EXPECT_EQ(tree.roots.front().Value().geometry.points.size(), 8u);
}

// Circles on a wide grid that is not square, rows shifted by a third of a
// step, so that a level of the sweep crosses many nodes.
std::vector<Polyline> WideCircleGrid(double x0, double y0, int columns, int rows)
{
    std::vector<Polyline> circles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const double cx = x0 + column * 6.1 + (row % 3) * 6.1 / 3, cy = y0 + row * 5.3;
            std::vector<Point<double, 0u>> points;
            for (int i = 1; i <= 48; ++i) {
                const double a = 0.05 + 2 * std::numbers::pi * i / 48;
                points.emplace_back(cx + 3.4 * std::cos(a), cy + 3.4 * std::sin(a));
            }
            circles.emplace_back(points.back(), std::move(points));
        }
    return circles;
}

// A digest of every output point with its sources and the nesting.
void MixTree(const ClipTree<Polyline>::NodeList& nodes, std::uint64_t& digest)
{
    auto mix = [&](std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            digest ^= (value >> (8 * i)) & 0xff;
            digest *= 1099511628211ull;
        }
    };
    for (const auto& node : nodes) {
        mix(static_cast<std::uint64_t>(node.depth));
        mix(node.Value().geometry.points.size());
        for (const ClipPoint<Polyline>& p : node.Value().geometry.points) {
            mix(std::bit_cast<std::uint64_t>(p.point.x));
            mix(std::bit_cast<std::uint64_t>(p.point.y));
            for (const auto& [source, positions] : p.sources) {
                mix(static_cast<std::uint64_t>(source.operand));
                mix(source.index);
                for (std::size_t position : positions)
                    mix(position);
            }
        }
        MixTree(node.children, digest);
    }
}

// Wide grids, where a level of the sweep has many nodes and the neighbour
// search passes over runs of them, give the contours point for point as
// the search that went node by node gave them.
TEST(ClipTableTest, WideGridsGiveTheContoursOfTheNodeByNodeSearch)
{
    const std::vector<Polyline> a = WideCircleGrid(-2.5, 1.75, 24, 7), b = WideCircleGrid(48.8, 17.1, 21, 6);
    struct Case {
        int operation;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {ClipUnion, 0x4b5f309634aba402ull}, {ClipDifference, 0x3755d2c37e145df6ull}, {ClipXor, 0xa0e3a0ecfb398e2dull}};
    for (const Case& c : cases) {
        const Tree tree(a, FillPositive, b, FillNonZero, c.operation, ClipTreeOptions{});
        std::uint64_t digest = 1469598103934665603ull;
        MixTree(tree.roots, digest);
        EXPECT_EQ(digest, c.digest) << c.operation << std::hex << " gave " << digest;
    }
}

// A table whose edges are bound to it sweeps as one whose edges are shared:
// the same polygons point for point, over crossings, shared and horizontal
// edges and edges of three inputs at once (whose inputs no longer fit in
// place), and none of its edges is used after it has gone, none leaks.
TEST(ClipTableTest, EdgesBoundToTheTableSweepAsSharedOnes)
{
    const std::vector<Polyline> a = WideCircleGrid(-2.5, 1.75, 9, 4);
    const std::vector<Polyline> b{SquarePoly(3, 2.5, 7), SquarePoly(10, 2.5, 4.5), Reversed(SquarePoly(20.5, 9.5, 3)),
                                  SquarePoly(3, 2.5, 7), SquarePoly(3, 2.5, 7)};
    auto sweep = [&](int operation, ClipEdgeLifetime lifetime) {
        Tree tree;
        {
            ClipTable<Polyline> table(FillPositive, FillNonZero, operation, lifetime);
            table.AddPaths(a, true, 0);
            table.AddPaths(b, true, 1);
            while (!table.scanbeams.empty())
                table.Step(tree);
        }
        tree.JoinLinkedPolygons();
        std::uint64_t digest = 1469598103934665603ull;
        MixTree(tree.roots, digest);
        return std::pair{digest, tree.roots.size()};
    };
    for (const int operation : {ClipUnion, ClipXor, ClipIntersection}) {
        const auto shared = sweep(operation, ClipEdgeLifetime::Shared);
        EXPECT_GT(shared.second, 0u) << operation;
        EXPECT_EQ(sweep(operation, ClipEdgeLifetime::BoundToTable), shared) << operation;
    }
}

// A table makes each path's edges one after the other in one block: paths
// longer than any block, and paths that no longer fit the rest of the last
// block, keep every edge. Apart from each other, each polygon comes out
// whole, every point with its own vertex, as shared and as bound edges.
TEST(ClipTableTest, PathsOfAnyLengthKeepTheirEdgesInTheBlocks)
{
    const std::size_t sizes[] = {17, 600, 40, 250, 9, 300, 255};
    std::vector<Polyline> polygons;
    std::vector<double> areas;
    double x = 0.0;
    for (const std::size_t n : sizes) {
        const double radius = 2.0 + static_cast<double>(n) / 100.0;
        x += radius + 1.5;
        std::vector<P> points;
        for (std::size_t i = 0; i < n; ++i) {
            const double a = 0.1 + 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
            points.emplace_back(x + radius * std::cos(a), 0.7 * static_cast<double>(n % 5) + radius * std::sin(a));
        }
        x += radius;
        const P start = points.front();
        points.erase(points.begin());
        polygons.emplace_back(start, std::move(points));
        areas.push_back(static_cast<double>(n) / 2 * radius * radius * std::sin(2 * std::numbers::pi / n));
    }
    for (const ClipEdgeLifetime lifetime : {ClipEdgeLifetime::Shared, ClipEdgeLifetime::BoundToTable}) {
        SCOPED_TRACE(lifetime == ClipEdgeLifetime::Shared ? "shared" : "bound to the table");
        Tree tree;
        {
            ClipTable<Polyline> table(FillPositive, FillPositive, ClipUnion, lifetime);
            table.AddPaths(polygons, true, 0);
            while (!table.scanbeams.empty())
                table.Step(tree);
        }
        tree.JoinLinkedPolygons();
        // The point where each polygon closes comes twice until simplified.
        tree.SimplifyContours(tree.roots);
        ASSERT_EQ(tree.roots.size(), polygons.size());
        std::vector<bool> seen(polygons.size(), false);
        for (const auto& root : tree.roots) {
            const auto& points = root.Value().geometry.points;
            ASSERT_FALSE(points.empty());
            ASSERT_EQ(points.front().sources.size(), 1u);
            const std::uint32_t index = points.front().sources.begin()->first.index;
            ASSERT_LT(index, polygons.size());
            EXPECT_FALSE(seen[index]);
            seen[index] = true;
            EXPECT_EQ(points.size(), sizes[index]);
            for (const ClipPoint<Polyline>& p : points) {
                ASSERT_EQ(p.sources.size(), 1u);
                const auto& [source, positions] = *p.sources.begin();
                EXPECT_EQ(source.index, index);
                EXPECT_EQ(source.path, &polygons[index]);
                // The closing point keeps its vertex from both ends.
                ASSERT_FALSE(positions.empty());
                for (const std::size_t position : positions)
                    EXPECT_EQ(VertexAt(polygons[index], position), p.point);
            }
            EXPECT_NEAR(std::fabs(SignedPolygonArea(root.Value().geometry)), areas[index], 1e-9 * areas[index]);
        }
    }
}

// After every step of a sweep, each run of scan nodes has a span holding
// the span of each of its nodes: the neighbour search may pass over a run
// by it.
TEST(ClipTableTest, RunSpansHoldTheirNodesThroughASweep)
{
    const std::vector<Polyline> a = WideCircleGrid(-2.5, 1.75, 14, 4), b = WideCircleGrid(20.8, 4.1, 9, 3);
    ClipTable<Polyline> table(FillPositive, FillNonZero, ClipXor);
    table.AddPaths(a, true, 0);
    table.AddPaths(b, true, 1);
    Tree tree;
    constexpr std::size_t length = ClipTable<Polyline>::ScanNodes::runLength;
    std::size_t widest = 0;
    while (!table.scanbeams.empty()) {
        table.Step(tree);
        const auto& nodes = table.scanNodes;
        widest = std::max(widest, nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const EdgeSpan& run = nodes.RunSpan(i / length);
            const EdgeSpan& own = std::next(nodes.begin(), static_cast<std::ptrdiff_t>(i))->second.Span();
            ASSERT_TRUE(run.minX <= own.minX && run.maxX >= own.maxX && run.topY >= own.topY)
                << "level " << table.currentY << ", node " << i;
        }
    }
    EXPECT_GT(widest, 4 * length);
}

} // namespace
