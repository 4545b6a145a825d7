/*
 * Runs short hand-made chains through LinearizeChain and checks its two outputs: the flattened
 * chain appended to the target list and the template records kept by the developer. A target
 * point's aux1 is the index of the record of its curve, so PointsOf can pick out one curve's
 * points. Every call here adds one record ahead of those of its curves, and nothing is cleared
 * between calls. The first chain's curve is therefore template 1, and the arc of a second chain on
 * the same developer is template 3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"
#include "Figures/EngineSpline.h"
#include "Figures/IntegerGeometry.h"

namespace {

using namespace DevelopmentFixture;

constexpr double degree = std::numbers::pi / 180.0;

FigurePoint OnCircle(int r, double angle)
{
    return Pt(RoundToInt(r * std::cos(angle * degree)), RoundToInt(r * std::sin(angle * degree)));
}

// An arc centre at (0, 0): neighbour form (dir -1) unless an explicit start
// angle is given; the sense from the sign of turn.
FigurePoint ArcCentre(int turn, int dir = -1, int radius = -1)
{
    // Marker 3 makes the point an arc centre; the arc's record gets the same number as its kind.
    FigurePoint c = Pt(0, 0, 3);
    c.turn = turn;
    c.dir = dir;
    // With -1 here and in dir, the arc takes its radius and angles from the points before and
    // after the centre.
    c.aux2 = radius;
    return c;
}

// The points of the last chain of target that name template t.
std::vector<FigurePoint> PointsOf(const AccessPPList& target, int t)
{
    std::vector<FigurePoint> out;
    // LinearizeChain appends its result, so the last chain is the one just made. The list must
    // hold at least one chain.
    for (const FigurePoint& p : *target.ChainPoints(target.chainCount - 1))
        if (p.aux1 == t)
            out.push_back(p);
    return out;
}

// One arc and what is expected of it. The ends of the arc stay plain chain points, so emitted, the
// points linked to the arc, is steps - 1: 24 steps give 23 points.
struct ArcCase {
    int radius;
    double sweep;
    int steps;
    std::size_t emitted;
};

class ArcStepsTest : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcStepsTest, NeighbourFormArcsGetTheirStepCount)
{
    const ArcCase c = GetParam();
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, {OnCircle(c.radius, 0), ArcCentre(9000), OnCircle(c.radius, c.sweep)});
    AccessPPList target;
    d.LinearizeChain(source, target, 0, 1);
    ASSERT_EQ(d.TemplateRecords().size(), 2u);
    const CurveRecord& arc = d.TemplateRecords()[1];
    EXPECT_EQ(arc.kind, 3);
    EXPECT_NEAR(arc.sweep, c.sweep, 0.5);
    // The record holds the step angle and not the count, so the count is found by division: 90
    // degrees in 24 steps is 3.75 a step.
    EXPECT_EQ(std::lround(arc.sweep / arc.stepAngle), c.steps);
    const std::vector<FigurePoint> points = PointsOf(target, 1);
    EXPECT_EQ(points.size(), c.emitted);
    for (const FigurePoint& p : points)
        EXPECT_NEAR(std::hypot(p.x, p.y), c.radius, 1.0);

    // The clockwise arc of the same geometry: the same points reversed.
    AccessPPList back;
    AddChain(back, {OnCircle(c.radius, c.sweep), ArcCentre(-9000), OnCircle(c.radius, 0)});
    AccessPPList reversed;
    d.LinearizeChain(back, reversed, 0, 1);
    // The first call left records 0 and 1 and this one adds 2 and 3, so the clockwise arc is
    // template 3.
    std::vector<FigurePoint> again = PointsOf(reversed, 3);
    ASSERT_EQ(again.size(), points.size());
    // The coordinates must match exactly, with index k against its mirror: of 23 points, 0 is
    // compared with 22.
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(again[k].x, points[points.size() - 1 - k].x);
        EXPECT_EQ(again[k].y, points[points.size() - 1 - k].y);
    }
}

// The cases of 20 and 21 degrees stand on either side of a jump from 5 to 13 steps. Radius 30 over
// 15 degrees is a single step: the chord alone, with no point between.
INSTANTIATE_TEST_SUITE_P(Cases, ArcStepsTest,
                         ::testing::Values(ArcCase{1000, 90, 24, 23}, ArcCase{1000, 20, 5, 4},
                                           ArcCase{1000, 21, 13, 12}, ArcCase{30, 90, 13, 12}, ArcCase{30, 15, 1, 0},
                                           ArcCase{5000, 90, 53, 52}));

TEST(ChainLinearizationTest, ArcPointsLinkTheirTemplateAndTheChainItsSource)
{
    ContourDeveloper d;
    AccessPPList source;
    // The square takes index 0, so the arc chain is source chain 1 but target chain 0, and a
    // mix-up of the two indices would show.
    AddChain(source, Square(0, 0, 5000));
    AddChain(source, {OnCircle(1000, 0), ArcCentre(9000), OnCircle(1000, 90)}, ChainType::counterClockwise, 9999);
    AccessPPList target;
    d.LinearizeChain(source, target, 1, 1);
    ASSERT_EQ(target.chainCount, 1);
    EXPECT_EQ(target.sourceChain[0], 1);
    EXPECT_EQ(target.sourceParent[0], 9999);
    const std::vector<FigurePoint>& points = *target.ChainPoints(0);
    // 23 arc points and the two plain ends.
    ASSERT_EQ(points.size(), 25u);
    EXPECT_EQ(points.front().aux1, 0);
    EXPECT_EQ(points.front().var1, -1);
    EXPECT_EQ(points.back().aux1, 0);
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        EXPECT_EQ(points[k].aux1, 1);
        EXPECT_EQ(points[k].var2, 1); // the source point they stand for
    }
}

TEST(ChainLinearizationTest, ExplicitArcWithNegativeTurnRunsClockwise)
{
    ContourDeveloper d;
    AccessPPList explicitArc;
    // In the explicit form the centre itself says where the arc runs: start angle 0, radius 1000
    // and a turn of -9000 hundredths of a degree. The start is therefore (1000, 0) and the end
    // angle 0 - 90 = -90.
    AddChain(explicitArc, {Pt(1000, 0), ArcCentre(-9000, 0, 1000), Pt(0, -1000)});
    AccessPPList target;
    d.LinearizeChain(explicitArc, target, 0, 1);
    const CurveRecord& arc = d.TemplateRecords()[1];
    EXPECT_EQ(arc.clockwise, 1);
    EXPECT_EQ(arc.sweep, -90.0);
    EXPECT_EQ(arc.endAngle, -90.0);
    EXPECT_EQ(arc.startPoint.x, 1000);
    EXPECT_EQ(arc.startPoint.y, 0);
    const std::vector<FigurePoint> points = PointsOf(target, 1);
    ASSERT_EQ(points.size(), 23u);

    // The same arc between its neighbours gives the same points.
    AccessPPList neighbours;
    AddChain(neighbours, {Pt(1000, 0), ArcCentre(-9000), Pt(0, -1000)});
    AccessPPList same;
    d.LinearizeChain(neighbours, same, 0, 1);
    const std::vector<FigurePoint> expected = PointsOf(same, 3);
    ASSERT_EQ(expected.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(points[k].x, expected[k].x);
        EXPECT_EQ(points[k].y, expected[k].y);
    }
}

// The arc of radius 8 gets no record and no points. Of the five source points only the centre
// goes, which leaves four, and the one record is the one each call adds.
TEST(ChainLinearizationTest, TinyArcsAgainstTheChainLeaveNothing)
{
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, {Pt(-2000, 0), Pt(8, 0), ArcCentre(9000), Pt(0, 8), Pt(-2000, 2000)}, ChainType::counterClockwise);
    AccessPPList target;
    d.LinearizeChain(source, target, 0, 1);
    EXPECT_EQ(d.TemplateRecords().size(), 1u);
    EXPECT_EQ(target.pointCount[0], 4);
}

TEST(ChainLinearizationTest, EllipseClosesOnItsFirstAngle)
{
    ContourDeveloper d;
    FigurePoint centre = Pt(0, 0, 4);
    // For an ellipse turn is a length and not an angle: 1000 is the half axis that puts the
    // closing point at (1000, 0).
    centre.turn = 1000;
    centre.aux2 = 500;
    centre.dir = 0;
    centre.aux3 = 0;
    AccessPPList source;
    AddChain(source, std::vector<FigurePoint>{centre});
    AccessPPList target;
    d.LinearizeChain(source, target, 0, 1);
    const std::vector<FigurePoint>& points = *target.ChainPoints(0);
    // The centre is the only source point, so the whole chain comes from the ellipse. Unlike an
    // arc it has no plain ends, and all 122 points link to template 1.
    ASSERT_EQ(points.size(), 122u);
    EXPECT_EQ(points.back().x, 1000);
    EXPECT_EQ(points.back().y, 0);
    EXPECT_EQ(PointsOf(target, 1).size(), 122u);
    EXPECT_EQ(d.TemplateRecords()[1].kind, 4);
}

TEST(ChainLinearizationTest, RunOfRecordedPointsSharesOneTemplate)
{
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, {Pt(0, 0), Pt(100, 0, 6), Pt(200, 10, 6), Pt(300, 30, 6), Pt(400, 1000)});
    AccessPPList target;
    d.LinearizeChain(source, target, 0, 1);
    // The three neighbouring points with marker 6 form one run with one record; a record for each
    // would make four.
    ASSERT_EQ(d.TemplateRecords().size(), 2u);
    EXPECT_EQ(d.TemplateRecords()[1].kind, 6);
    EXPECT_EQ(PointsOf(target, 1).size(), 3u);
}

TEST(ChainLinearizationTest, LineChainsLoseALastPointNearTheFirst)
{
    struct Case {
        XY points;
        std::int32_t kept;
    };
    // A last point 10 from the first is dropped from five points but kept in a chain of four. At a
    // distance of 30 it stays even with five.
    for (const Case& c : {Case{{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 10}}, 4},
                          Case{{{0, 0}, {1000, 0}, {1000, 1000}, {0, 10}}, 4},
                          Case{{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 30}}, 5}}) {
        ContourDeveloper d;
        AccessPPList source;
        AddChain(source, c.points);
        AccessPPList target;
        d.LinearizeChain(source, target, 0, 1);
        EXPECT_EQ(target.pointCount[0], c.kept);
        EXPECT_EQ(d.TemplateRecords().size(), 1u);
        const FigurePoint second = target.GetChainPoint(1, 0);
        EXPECT_EQ(second.var1, -1);
        // var2 is the index of the source point, here 1.
        EXPECT_EQ(second.var2, 1);
    }
}

TEST(ChainLinearizationTest, OpenChainsStayOpen)
{
    ContourDeveloper d;
    AccessPPList source;
    // The same points lose their last one in the closed chain of the test above.
    AddChain(source, XY{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 10}}, ChainType::open);
    AccessPPList target;
    d.LinearizeChain(source, target, 0, 1);
    EXPECT_EQ(target.chainType[0], ChainType::open);
    EXPECT_EQ(target.pointCount[0], 5);
}

TEST(ChainLinearizationTest, BeziersRefineToTheirOwnTolerances)
{
    // Each call gets its own developer and lists, so two results differ only through the chain and
    // the tolerance.
    const auto linearize = [](const std::vector<FigurePoint>& chain, int tolerance) {
        ContourDeveloper d;
        AccessPPList source;
        AddChain(source, chain);
        AccessPPList target;
        d.LinearizeChain(source, target, 0, tolerance);
        return ChainXY(target, 0);
    };
    const std::vector<FigurePoint> cubic{Pt(0, 0), Pt(0, 10000, 2), Pt(10000, 10000, 2), Pt(10000, 0), Pt(5000, -5000)};
    const XY fine = linearize(cubic, 1);
    EXPECT_GT(fine.size(), 10u);
    // The tolerance passed in makes no difference to the cubic, while the quadratic below may get
    // fewer points from a coarser one.
    EXPECT_EQ(linearize(cubic, 10), fine);
    const std::vector<FigurePoint> quadratic{Pt(0, 0), Pt(5000, 10000, 1), Pt(10000, 0), Pt(5000, -5000)};
    EXPECT_LE(linearize(quadratic, 10).size(), linearize(quadratic, 1).size());
    EXPECT_GT(linearize(quadratic, 1).size(), 5u);
}

TEST(ChainLinearizationTest, SplinesContributeTheirPointsInTheirDirection)
{
    // The splines live in a list outside the developer, and the marker point finds its spline by
    // the index in aux1.
    auto [index, spline] = EngineSplines().Add();
    FigurePoint knot = Pt(300, 500, 1);
    spline->outputPoints = {Pt(100, 400, 1), Pt(200, 500, 0), knot};
    spline->outputCount = 3;
    // Reversed, the output points enter the chain from the last to the first, so (300, 500)
    // follows (0, 0).
    spline->reversed = 1;
    FigurePoint marker = Pt(0, 0, 9);
    marker.aux1 = index;
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, {Pt(0, 0), marker, Pt(1000, 0), Pt(1000, -1000)});
    AccessPPList target;
    d.LinearizeChain(source, target, 0, 1);
    EXPECT_EQ(ChainXY(target, 0), (XY{{0, 0}, {300, 500}, {200, 500}, {100, 400}, {1000, 0}, {1000, -1000}}));
    // Chain point 1 is (300, 500), stored with marker 1, and links to the spline's template; point
    // 2, stored with marker 0, does not.
    EXPECT_EQ(target.GetChainPoint(1, 0).aux1, 1);
    EXPECT_EQ(target.GetChainPoint(2, 0).aux1, 0);
    EXPECT_EQ(d.TemplateRecords()[1].kind, 9);
    EXPECT_EQ(d.TemplateRecords()[1].splineIndex, index);
    // The list outlives this test, so the spline would still be there for later ones.
    EngineSplines().Clear();
}

TEST(ChainLinearizationTest, TemplatesPileUpUntilReset)
{
    ContourDeveloper d;
    AccessPPList source;
    AddChain(source, {OnCircle(1000, 0), ArcCentre(9000), OnCircle(1000, 90)});
    AccessPPList target;
    d.LinearizeChain(source, target, 0, 1);
    d.LinearizeChain(source, target, 0, 1);
    // Two calls with two records each. The target now holds two chains, and the last one names
    // template 3.
    EXPECT_EQ(d.TemplateRecords().size(), 4u);
    EXPECT_EQ(PointsOf(target, 3).size(), 23u);
    d.Reset();
    EXPECT_TRUE(d.TemplateRecords().empty());
}

} // namespace
