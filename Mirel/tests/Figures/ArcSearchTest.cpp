#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "FigureFixture.h"

using namespace FigureFixture;

namespace {

using Points = std::vector<std::pair<int, int>>;

// Points of the circle about (cx, cy) from angle a to b (degrees) in n steps;
// the point of step bump pushed outwards by push units.
Points ArcPoints(double cx, double cy, double r, double a, double b, int n, int bump = -1, double push = 0.0)
{
    Points out;
    for (int i = 0; i <= n; ++i) {
        const double t = (a + (b - a) * i / n) * std::numbers::pi / 180.0;
        const double radius = i == bump ? r + push : r;
        out.emplace_back(static_cast<int>(std::lround(cx + radius * std::cos(t))),
                         static_cast<int>(std::lround(cy + radius * std::sin(t))));
    }
    return out;
}

Points Join(std::initializer_list<Points> parts)
{
    Points out;
    for (const Points& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Points WithoutFirst(const Points& p)
{
    return Points(p.begin() + 1, p.end());
}

struct FoundArc {
    int startIndex;
    int endIndex;
    int centreX;
    int centreY;
    int radius;
    bool clockwise;
    double sweep;
};

struct ArcCase {
    std::string name;
    Points points;
    std::vector<FoundArc> arcs;
};

class ArcSearchTest : public ::testing::TestWithParam<ArcCase> {};

} // namespace

TEST_P(ArcSearchTest, FindsTheArcRunsInChainOrder)
{
    const ArcCase& c = GetParam();
    AccessPPList list;
    AddChain(list, c.points);
    ASSERT_EQ(list.SelectChain(0), 0);
    std::vector<CurveRecord> records(1); // records already held stay
    EXPECT_EQ(list.FindArcs(records), static_cast<std::int32_t>(c.arcs.size()));
    ASSERT_EQ(records.size(), c.arcs.size() + 1);
    for (std::size_t k = 0; k < c.arcs.size(); ++k) {
        SCOPED_TRACE(k);
        const CurveRecord& r = records[k + 1];
        const FoundArc& e = c.arcs[k];
        EXPECT_EQ(r.kind, 3);
        EXPECT_EQ(r.ownIndex, static_cast<std::int32_t>(k + 1));
        EXPECT_EQ(r.startIndex, e.startIndex);
        EXPECT_EQ(r.endIndex, e.endIndex);
        EXPECT_NEAR(r.centre.x, e.centreX, 2);
        EXPECT_NEAR(r.centre.y, e.centreY, 2);
        EXPECT_NEAR(r.startRadius, e.radius, 2);
        EXPECT_EQ(r.endRadius, r.startRadius);
        EXPECT_EQ(r.clockwise != 0, e.clockwise);
        EXPECT_NEAR(r.sweep, e.sweep, 0.1);
        const auto& s = c.points[static_cast<std::size_t>(e.startIndex)];
        const auto& t = c.points[static_cast<std::size_t>(e.endIndex)];
        EXPECT_EQ(r.startPoint.x, s.first);
        EXPECT_EQ(r.startPoint.y, s.second);
        EXPECT_EQ(r.endPoint.x, t.first);
        EXPECT_EQ(r.endPoint.y, t.second);
        EXPECT_NEAR(
            r.startAngle,
            std::fmod(std::atan2(s.second - r.centre.y, s.first - r.centre.x) * 180.0 / std::numbers::pi + 360.0,
                      360.0),
            0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ArcSearchTest,
    ::testing::Values(
        // 36 points 10 degrees apart: one run from the first to the last.
        ArcCase{"FullCircle", ArcPoints(0, 0, 10000, 0, 350, 35), {{0, 35, 0, 0, 10000, false, 350.0}}},
        // A clockwise quarter between a line in and a line out.
        ArcCase{"ClockwiseArcBetweenLines",
                Join({{{-20000, 0}}, ArcPoints(0, 0, 10000, 180, 90, 8), {{20000, 10000}}}),
                {{1, 9, 0, 0, 10000, true, -90.0}}},
        ArcCase{"CounterClockwiseArcBetweenLines",
                Join({{{30000, -5000}}, ArcPoints(5000, 5000, 5000, 270, 450, 12), {{-20000, 10000}}}),
                {{1, 13, 5000, 5000, 5000, false, 180.0}}},
        // An S: a counter-clockwise half and a clockwise half meeting at one
        // point.
        ArcCase{"ArcsOfBothSensesMeet",
                Join({ArcPoints(0, 0, 5000, 270, 450, 9), WithoutFirst(ArcPoints(0, 10000, 5000, 270, 90, 9))}),
                {{0, 9, 0, 0, 5000, false, 180.0}, {9, 18, 0, 10000, 5000, true, -180.0}}},
        // Points on one line, and a square: no arc.
        ArcCase{"LineOnly", {{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}, {4000, 0}, {4000, 3000}}, {}},
        ArcCase{"Square", square, {}},
        // Four points of a clockwise arc, the third pushed 6 units off the
        // circle (the tolerance is 5): no arc; 4 units off: one.
        ArcCase{"JustOutsideTheTolerance",
                Join({{{-20000, 0}}, ArcPoints(0, 0, 10000, 180, 120, 3, 2, 6.0), {{20000, 10000}}}),
                {}},
        ArcCase{"JustInsideTheTolerance",
                Join({{{-20000, 0}}, ArcPoints(0, 0, 10000, 180, 120, 3, 2, 4.0), {{20000, 10000}}}),
                {{1, 4, 0, 0, 10000, true, -60.0}}},
        // A regular octagon's corners lie on a circle but are lines: 45
        // degree steps are too coarse for an arc.
        ArcCase{"Octagon", ArcPoints(0, 0, 10000, 0, 315, 7), {}}),
    [](const auto& info) { return info.param.name; });

TEST(ArcSearch, TooFewPointsGiveNoArc)
{
    AccessPPList list;
    AddChain(list, ArcPoints(0, 0, 10000, 0, 60, 2));
    ASSERT_EQ(list.SelectChain(0), 0);
    std::vector<CurveRecord> records;
    EXPECT_EQ(list.FindArcs(records), 0);
    EXPECT_TRUE(records.empty());
}
