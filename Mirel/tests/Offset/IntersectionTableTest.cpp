#include "OffsetTestSupport.h"

#include "Offset/IntersectionTable.h"
#include "Offset/TiePath.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

using Record = IntersectionRecord<TiePath>;

// The point of a half's edge at its first parameter.
P MeetingPoint(const Record::Half& half)
{
    return half.bottom.point + (half.top.point - half.bottom.point) * half.parameters.Lower();
}

std::size_t Position(const TaggedPoint<TiePath>& point)
{
    EXPECT_EQ(point.sources.size(), 1u);
    return point.sources.empty() ? 0 : point.sources.begin()->second.front();
}

TEST(IntersectionTableTest, BowTieCrossesOnceInTheMiddle)
{
    const std::vector<TiePath> curves{Ties({{0, 0}, {10, 10}, {10, 0}, {0, 10}})};
    const IntersectionRecords<TiePath> records = FindIntersections(curves, {});
    ASSERT_EQ(records.size(), 1u);
    const Record& r = records.front();
    // The inserted edge is edge 2 (points 2 and 3), the earlier one edge 0.
    EXPECT_EQ(Position(r.first.bottom), 2u);
    EXPECT_EQ(Position(r.first.top), 3u);
    EXPECT_EQ(Position(r.second.bottom), 0u);
    EXPECT_EQ(Position(r.second.top), 1u);
    EXPECT_EQ(r.first.parameters, Interval(0.5, 0.5));
    EXPECT_EQ(r.second.parameters, Interval(0.5, 0.5));
    EXPECT_EQ(MeetingPoint(r.first), P(5, 5));
    EXPECT_EQ(MeetingPoint(r.second), P(5, 5));
    EXPECT_EQ(r.first.bottom.sources.begin()->first, &curves.front());
}

// Small figures and what the sweep finds in them: the number of records,
// and for the first one the parameters on the inserted and on the earlier
// edge.
TEST(IntersectionTableTest, MeetingsOfSmallFigures)
{
    struct Case {
        const char* name;
        std::vector<TiePath> closed;
        std::vector<TiePath> open;
        std::size_t records;
        Interval inserted;
        Interval earlier;
    };
    const Case cases[] = {
        {"one distinct point", {Ties({{1, 1}, {1, 1}, {1, 1}})}, {}, 0, {}, {}},
        {"square, neighbours only meet at their vertices", {Ties({{0, 0}, {10, 0}, {10, 10}, {0, 10}})}, {}, 0, {}, {}},
        {"closed square repeating its first point",
         {Ties({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})},
         {},
         0,
         {},
         {}},
        {"repeated points are passed over",
         {Ties({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}})},
         {},
         0,
         {},
         {}},
        // Up to (10,10) and back along the same line to (5,5): a stretch,
        // also between neighbours; the second edge runs top to bottom.
        {"running back over itself", {}, {Ties({{0, 0}, {10, 10}, {5, 5}})}, 1, {0, 1}, {0.5, 1}},
        // Two open edges that meet where both end: X = 1.
        {"touching at the top of the common range",
         {},
         {Ties({{0, 0}, {10, 10}}), Ties({{20, 0}, {10, 10}})},
         1,
         {1, 1},
         {1, 1}},
        // Both start at the origin and part above it: X = 0.
        {"meeting at the sweep level", {}, {Ties({{0, 0}, {-5, 10}}), Ties({{0, 0}, {5, 10}})}, 1, {0, 0}, {0, 0}},
        // Horizontal edges start at their larger x: parameters from the right.
        {"horizontal edges sharing an x range",
         {},
         {Ties({{0, 0}, {10, 0}}), Ties({{5, 0}, {15, 0}})},
         1,
         {0.5, 1},
         {0, 0.5}},
        {"horizontal neighbours end to end", {}, {Ties({{0, 0}, {10, 0}, {20, 0}})}, 0, {}, {}},
        // The nearly horizontal edge takes its parameter along x.
        {"flat edge crossed by a steep one",
         {},
         {Ties({{0, 0}, {100, 1}}), Ties({{50, -1}, {50, 3}})},
         1,
         {0.5, 0.5},
         {0.375, 0.375}},
        // A horizontal edge crossed by a sloped one.
        {"horizontal edge crossed", {}, {Ties({{0, 5}, {10, 5}}), Ties({{2, 0}, {6, 10}})}, 1, {0.6, 0.6}, {0.5, 0.5}},
        {"boxes that do not overlap", {}, {Ties({{0, 0}, {1, 10}}), Ties({{2, 0}, {3, 10}})}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        const IntersectionRecords<TiePath> records = FindIntersections(c.closed, c.open);
        ASSERT_EQ(records.size(), c.records) << c.name;
        if (records.empty())
            continue;
        EXPECT_NEAR(records[0].first.parameters.Lower(), c.inserted.Lower(), 1e-12) << c.name;
        EXPECT_NEAR(records[0].first.parameters.Upper(), c.inserted.Upper(), 1e-12) << c.name;
        EXPECT_NEAR(records[0].second.parameters.Lower(), c.earlier.Lower(), 1e-12) << c.name;
        EXPECT_NEAR(records[0].second.parameters.Upper(), c.earlier.Upper(), 1e-12) << c.name;
    }
}

// A flat edge (|slope| >= 10) takes its parameters along x, a steep one
// along y. Each vertical edge meets its flat edge at a round fraction of the
// flat edge's way along x, which x gives exactly while the way along y
// rounds: 0.3 of 3 gives 0.10000000000000002, 0.43 of 2 past 0.57 gives
// 0.9500000000000002.
TEST(IntersectionTableTest, FlatEdgesTakeTheirParametersAlongX)
{
    struct Case {
        const char* name;
        std::vector<TiePath> open;
        bool flatInserted; // the flat edge is the record's first half
        double flat;       // its parameter
        double steep;      // the vertical edge's parameter
    };
    const Case cases[] = {
        {"flat edge entering", {Ties({{6.4, -1}, {6.4, 5}}), Ties({{0, 0}, {64, 3}})}, true, 0.1, 1.3 / 6},
        {"flat edge active", {Ties({{0, 0}, {100, 2}}), Ties({{95, 0.57}, {95, 20}})}, false, 0.95, 1.33 / 19.43},
    };
    for (const Case& c : cases) {
        const IntersectionRecords<TiePath> records = FindIntersections({}, c.open);
        ASSERT_EQ(records.size(), 1u) << c.name;
        const Record::Half& flat = c.flatInserted ? records[0].first : records[0].second;
        const Record::Half& steep = c.flatInserted ? records[0].second : records[0].first;
        EXPECT_EQ(flat.parameters, Interval(c.flat, c.flat)) << c.name;
        EXPECT_NEAR(steep.parameters.Lower(), c.steep, 1e-15) << c.name;
    }
}

// A counter-clockwise square makes three bounds: the bottom edge (a
// rightward horizontal edge counts as descending), the right side with the
// top edge, and the left side; the repeated first point adds no edge.
TEST(IntersectionTableTest, BoundsOfASquare)
{
    const std::vector<TiePath> squares{Ties({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
                                       Ties({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})};
    for (const TiePath& square : squares) {
        IntersectionTable<TiePath> table;
        table.AddCurves({square}, true);
        ASSERT_EQ(table.localMinima.size(), 3u);
        EXPECT_EQ(std::vector<double>(table.scanbeams.begin(), table.scanbeams.end()), (std::vector<double>{0, 10}));
        auto bound = table.localMinima.begin();
        const IntersectEdge<TiePath>& bottom = *bound->second;
        EXPECT_EQ(bottom.bottom, P(10, 0));
        EXPECT_EQ(bottom.slope, HorizontalSlope);
        EXPECT_TRUE(bottom.reversed);
        EXPECT_FALSE(bottom.successor);
        const IntersectEdge<TiePath>& right = *(++bound)->second;
        EXPECT_EQ(right.bottom, P(10, 0));
        EXPECT_EQ(right.slope, 0.0);
        ASSERT_TRUE(right.successor);
        EXPECT_EQ(right.successor->bottom, P(10, 10));
        EXPECT_EQ(right.successor->top, P(0, 10));
        EXPECT_EQ(right.successor->predecessor, &right);
        const IntersectEdge<TiePath>& left = *(++bound)->second;
        EXPECT_EQ(left.bottom, P(0, 0));
        EXPECT_TRUE(left.reversed);
        EXPECT_EQ(bottom.predecessor, &left);
    }
}

// The points of a record name the curve and position of the edge ends that
// have them, and nothing for ends without.
TEST(IntersectionTableTest, RecordPointsCarryTheirSources)
{
    const TiePath curve = Ties({{0, 0}, {4, 4}});
    ActiveEdgeEntry<TiePath> earlier{std::make_shared<IntersectEdge<TiePath>>()};
    ActiveEdgeEntry<TiePath> inserted{std::make_shared<IntersectEdge<TiePath>>()};
    earlier.edge->top = P(4, 4);
    earlier.edge->topInfo = EdgeVertex<TiePath>{&curve, 1};
    inserted.edge->bottom = P(2, 0);
    IntersectionRecords<TiePath> records;
    IntersectionTable<TiePath>::CollectHits({{0, &earlier, {0.5, 0.5}, &inserted, {0.25, 0.25}}}, records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first.parameters, Interval(0.25, 0.25));
    EXPECT_EQ(records[0].first.bottom.point, P(2, 0));
    EXPECT_TRUE(records[0].first.bottom.sources.empty());
    EXPECT_EQ(records[0].second.top.point, P(4, 4));
    EXPECT_EQ(records[0].second.top.sources, (std::map<const TiePath*, std::vector<std::size_t>>{{&curve, {1}}}));
}

// Bounds that begin at the same height are inserted in the order in which
// they were entered, so the records name the curves in that order.
TEST(IntersectionTableTest, BoundsOfOneHeightKeepTheirOrder)
{
    const std::vector<TiePath> open{Ties({{0, 0}, {10, 10}}), Ties({{10, 0}, {0, 10}}), Ties({{4, 0}, {6, 10}})};
    const IntersectionRecords<TiePath> records = FindIntersections({}, open);
    ASSERT_EQ(records.size(), 3u);
    auto curve = [](const TaggedPoint<TiePath>& p) { return p.sources.begin()->first; };
    // All three cross at (5,5): curve 1 meets curve 0, then curve 2 meets
    // curves 0 and 1 in active-list order.
    EXPECT_EQ(curve(records[0].first.bottom), &open[1]);
    EXPECT_EQ(curve(records[0].second.bottom), &open[0]);
    EXPECT_EQ(curve(records[1].first.bottom), &open[2]);
    EXPECT_EQ(curve(records[1].second.bottom), &open[0]);
    EXPECT_EQ(curve(records[2].first.bottom), &open[2]);
    EXPECT_EQ(curve(records[2].second.bottom), &open[1]);
}

// The sweep finds exactly the crossings that a test of every pair of
// non-neighbouring edges finds, at the same points.
TEST(IntersectionTableTest, FindsEveryCrossingOfRandomPolygons)
{
    std::mt19937 random(61);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    for (int round = 0; round < 150; ++round) {
        const std::size_t n = 4 + round % 9;
        TiePath polygon;
        for (std::size_t i = 0; i < n; ++i)
            polygon.ties.push_back({P(coordinate(random), coordinate(random)), double(i)});
        const std::vector<TiePath> curves{polygon};

        std::vector<P> expected;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 2; j < n; ++j) {
                if (i == 0 && j == n - 1)
                    continue;
                const P a = polygon.ties[i].point, b = polygon.ties[(i + 1) % n].point;
                const P c = polygon.ties[j].point, d = polygon.ties[(j + 1) % n].point;
                const double den = Cross(b - a, d - c);
                const double s = Cross(c - a, d - c) / den, t = Cross(c - a, b - a) / den;
                if (s > 0 && s < 1 && t > 0 && t < 1)
                    expected.push_back(a + (b - a) * s);
            }
        }

        const IntersectionRecords<TiePath> records = FindIntersections(curves, {});
        ASSERT_EQ(records.size(), expected.size()) << "round " << round;
        for (const Record& r : records) {
            const P p = MeetingPoint(r.first);
            EXPECT_LT(p.DistanceTo(MeetingPoint(r.second)), 1e-9);
            const bool listed =
                std::any_of(expected.begin(), expected.end(), [&](const P& e) { return e.DistanceTo(p) < 1e-9; });
            EXPECT_TRUE(listed) << "round " << round << " at " << p;
        }
    }
}

// Polygons on a coarse grid: horizontal edges, common stretches and
// vertices on other edges everywhere. Every record's two halves name the
// same point at both ends of their intervals, and every proper crossing is
// among the records.
TEST(IntersectionTableTest, GridPolygonsMeetConsistently)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 6);
    auto at = [](const Record::Half& half, double s) {
        return half.bottom.point + (half.top.point - half.bottom.point) * s;
    };
    for (int round = 0; round < 150; ++round) {
        const std::size_t n = 4 + round % 6;
        TiePath polygon;
        for (std::size_t i = 0; i < n; ++i)
            polygon.ties.push_back({P(coordinate(random), coordinate(random)), double(i)});
        const std::vector<TiePath> curves{polygon};
        const IntersectionRecords<TiePath> records = FindIntersections(curves, {});
        for (const Record& r : records) {
            for (const Record::Half* half : {&r.first, &r.second}) {
                EXPECT_GE(half->parameters.Lower(), -1e-12) << "round " << round;
                EXPECT_LE(half->parameters.Upper(), 1 + 1e-12) << "round " << round;
            }
            EXPECT_LT(at(r.first, r.first.parameters.Lower()).DistanceTo(at(r.second, r.second.parameters.Lower())),
                      1e-9)
                << "round " << round;
            EXPECT_LT(at(r.first, r.first.parameters.Upper()).DistanceTo(at(r.second, r.second.parameters.Upper())),
                      1e-9)
                << "round " << round;
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 2; j < n; ++j) {
                const P a = polygon.ties[i].point, b = polygon.ties[(i + 1) % n].point;
                const P c = polygon.ties[j].point, d = polygon.ties[(j + 1) % n].point;
                const double den = Cross(b - a, d - c);
                if (den == 0 || (i == 0 && j == n - 1))
                    continue;
                const double s = Cross(c - a, d - c) / den, t = Cross(c - a, b - a) / den;
                if (s <= 0 || s >= 1 || t <= 0 || t >= 1)
                    continue;
                const P crossing = a + (b - a) * s;
                const bool found = std::any_of(records.begin(), records.end(), [&](const Record& r) {
                    return at(r.first, r.first.parameters.Lower()).DistanceTo(crossing) < 1e-9;
                });
                EXPECT_TRUE(found) << "round " << round << " at " << crossing;
            }
        }
    }
}

TEST(IntersectionTableTest, EdgeSlopesAndHorizontalEdges)
{
    struct Case {
        P bottom, top;
        double slope;
    };
    const Case cases[] = {
        {{0, 0}, {2, 4}, 0.5},
        {{5, 3}, {0, 3}, -1.7976931348623157e308},
        {{1, 0}, {0, 1e-21}, -1.7976931348623157e308},
        {{0, 0}, {1, 1e-15}, 1 / 1e-15},
        {{0, 0}, {1e-32, 1e-21}, 1e-32 / 1e-21},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EdgeSlope(c.bottom, c.top), c.slope) << c.bottom << c.top;
    EXPECT_EQ(HorizontalSlope, -1.7976931348623157e308);
}

TEST(IntersectionTableTest, PointOfIntersectionOfTwoLevels)
{
    struct Case {
        double pa, pb, qa, qb;
        int kind;
        double fraction;
    };
    const Case cases[] = {
        {0, 10, 10, 0, 1, 0.5}, {0, 10, 3, 13, 2, -1}, {0, 10, 5, 5, 1, 1},
        {4, 4, 0, 10, 1, 0},    {4, 4, 7, 7, 0, -2},   {0, 3, 4, 3, 1, 0.75},
    };
    for (const Case& c : cases) {
        const PointOfIntersection p = IntersectEdge<TiePath>::GetPointOfIntersection(c.pa, c.pb, c.qa, c.qb);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.fraction, c.fraction);
    }
}

#if defined(__SSE2__)
// Where tiny differences are flushed to zero (as code built for fast
// arithmetic switches on for the whole process), two values that differ can
// still leave a zero denominator: the crossing reports it instead of
// dividing.
TEST(IntersectionTableTest, ZeroDenominatorIsReported)
{
    const unsigned int mode = _MM_GET_FLUSH_ZERO_MODE();
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    const double a = 3e-308, b = 2.5e-308; // normal values whose difference is subnormal
    bool thrown = false;
    try {
        IntersectEdge<TiePath>::GetPointOfIntersection(a, b, b, a);
    } catch (const TechError& e) {
        thrown = true;
        EXPECT_EQ(e.Message(), "Edge::GetPointOfIntersection: division by zero.");
    }
    _MM_SET_FLUSH_ZERO_MODE(mode);
    EXPECT_TRUE(thrown);
}
#endif

} // namespace
