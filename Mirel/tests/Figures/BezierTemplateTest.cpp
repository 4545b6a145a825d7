/*
 * Tests how a Bezier curve is turned into points: the Init calls refine the chord between the ends
 * pass by pass against a tolerance, and the result is read with GetPoint for indices below count.
 * The points carry their curve parameter, which ties them to PointAt and to the tangents, both of
 * which take a parameter directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FigureRecordBuilders.h"
#include "Figures/BezierTemplate.h"

using namespace Halvorn::Mirel;
using FigureFixture::Point;

namespace {

// The largest distance of the curve's middle parameter point from the chord
// of each pair of result points.
double LargestDeviation(const BezierTemplate& bezier)
{
    double largest = 0.0;
    for (int i = 0; i + 1 < bezier.count; ++i) {
        const FigurePoint a = bezier.GetPoint(i);
        const FigurePoint b = bezier.GetPoint(i + 1);
        // aux3 is the parameter times 1000000, so the mean of two needs 2e6: 0 and 500000 give t =
        // 0.25. One sample is taken per chord, so a larger bulge elsewhere on it isn't seen.
        const FigurePoint m = bezier.PointAt((a.aux3 + b.aux3) / 2e6);
        largest = std::max(largest, std::abs(FigureLine(a, b).SignedDistance(m)));
    }
    return largest;
}

TEST(BezierTemplateTest, AStraightQuadraticKeepsItsEnds)
{
    BezierTemplate bezier;
    bezier.InitQuadratic(Point(0, 0), Point(50, 0), Point(100, 0), 3);
    EXPECT_EQ(bezier.count, 2);
    EXPECT_EQ(bezier.Passes(), 2);
    EXPECT_EQ(bezier.GetPoint(0).aux2, BezierTemplate::pointMarker);
    // Beside the marker, aux2 holds the parameter in ten-thousandths: 0 at the start, 5000 in the
    // middle, 10000 at the end.
    EXPECT_EQ(bezier.GetPoint(1).aux2, BezierTemplate::pointMarker | 10000);
    EXPECT_EQ(bezier.GetPoint(1).x, 100);
    EXPECT_EQ(bezier.GetPoint(2), UnsetFigurePoint);
}

// The middle of (0,0) (50,10) (100,0) lies 5 units off the chord.
TEST(BezierTemplateTest, TheChordAloneServesWhenTheFirstPassFindsItClose)
{
    BezierTemplate loose;
    loose.InitQuadratic(Point(0, 0), Point(50, 10), Point(100, 0), 7);
    EXPECT_EQ(loose.count, 2);
    EXPECT_EQ(loose.RefinePass(2), 5); // from the two ends, the middle is 5 away

    BezierTemplate tight;
    tight.InitQuadratic(Point(0, 0), Point(50, 10), Point(100, 0), 2);
    ASSERT_EQ(tight.count, 3);
    const FigurePoint middle = tight.GetPoint(1);
    EXPECT_EQ(middle.x, 50);
    EXPECT_EQ(middle.y, 5);
    EXPECT_EQ(middle.dir, 5);       // its deviation from the chord
    EXPECT_EQ(middle.aux3, 500000); // the parameter
    EXPECT_EQ(middle.aux2, BezierTemplate::pointMarker | 5000);
}

TEST(BezierTemplateTest, RefinesUntilWithinTheTolerance)
{
    BezierTemplate bezier;
    bezier.InitQuadratic(Point(0, 0), Point(5000, 8000), Point(10000, 0), 10);
    // One chord leaves a bulge of 4000, and halving the parameter steps quarters it: 1000, 250,
    // 62.5. Eight chords are still too coarse for a tolerance of 10, so more than ten points must
    // come out.
    EXPECT_GT(bezier.count, 10);
    EXPECT_LE(LargestDeviation(bezier), 10.5);
    for (int i = 0; i + 1 < bezier.count; ++i)
        EXPECT_LT(bezier.GetPoint(i).aux3, bezier.GetPoint(i + 1).aux3);
}

// With no tolerance the rounded points may never settle on the chords: the
// refinement stops after its last pass.
TEST(BezierTemplateTest, ZeroAndNegativeTolerancesEnd)
{
    for (int tolerance : {0, -5}) {
        BezierTemplate bezier;
        bezier.InitCubic(Point(0, 0), Point(3000, 9000), Point(7000, -9000), Point(10000, 0), tolerance);
        EXPECT_LE(bezier.Passes(), BezierTemplate::maxPasses);
        EXPECT_GT(bezier.count, 100);
        EXPECT_LT(LargestDeviation(bezier), 1.0);
    }
}

TEST(BezierTemplateTest, ShortCubicsAreNotRefined)
{
    BezierTemplate bezier;
    // With its ends 59 units apart the curve gets no pass at all, although its middle lies 375
    // units off the chord and the tolerance is 0. At 60 units refinement starts.
    bezier.InitCubic(Point(0, 0), Point(0, 500), Point(59, 500), Point(59, 0), 0);
    EXPECT_EQ(bezier.count, 2);
    EXPECT_EQ(bezier.Passes(), 0);
    bezier.InitCubic(Point(0, 0), Point(0, 500), Point(60, 500), Point(60, 0), 1);
    EXPECT_GT(bezier.count, 2);
}

TEST(BezierTemplateTest, AStraightCubicStopsAfterOnePass)
{
    BezierTemplate bezier;
    bezier.InitCubic(Point(0, 0), Point(30, 0), Point(70, 0), Point(100, 0), 1);
    EXPECT_EQ(bezier.Passes(), 1);
    EXPECT_EQ(bezier.count, 2);
}

// Control points on both sides of the chord put the middle back on it; a
// second pass measures the bulges (112.5 units, within the tolerance here).
TEST(BezierTemplateTest, AnSCurveGetsASecondPass)
{
    BezierTemplate bezier;
    bezier.InitCubic(Point(0, 0), Point(300, 400), Point(700, -400), Point(1000, 0), 120);
    EXPECT_EQ(bezier.Passes(), 2);
    EXPECT_EQ(bezier.count, 3);
    // The same bulges of 112.5 now exceed the tolerance, so both quarter points join the ends and
    // the middle: 5 points instead of 3.
    bezier.InitCubic(Point(0, 0), Point(300, 400), Point(700, -400), Point(1000, 0), 100);
    EXPECT_EQ(bezier.count, 5);
}

TEST(BezierTemplateTest, TangentsAndNormals)
{
    BezierTemplate quadratic;
    quadratic.InitQuadratic(Point(0, 0), Point(50, 10), Point(100, 0), 2);
    // The tangent's ends are the middles of the two control legs: (0,0)-(50,10) gives (25,5) and
    // (50,10)-(100,0) gives (75,5). The cubic below needs two such halvings to reach (75,225) and
    // (225,225).
    const FigureLine tangent = quadratic.TangentAt(0.5);
    EXPECT_EQ(tangent.start.x, 25);
    EXPECT_EQ(tangent.start.y, 5);
    EXPECT_EQ(tangent.end.x, 75);
    EXPECT_EQ(tangent.end.y, 5);
    FigureLine t, normal;
    FigurePoint point;
    quadratic.NormalAt(0.5, t, point, normal);
    EXPECT_EQ(point.x, 50);
    EXPECT_EQ(point.y, 5);
    EXPECT_EQ(normal.start.y, -45);
    EXPECT_EQ(normal.end.y, 55);
    EXPECT_EQ(quadratic.TangentAtIndex(1), quadratic.TangentAt(0.25)); // count 3: t = 1 / 4

    BezierTemplate cubic;
    cubic.InitCubic(Point(0, 0), Point(0, 300), Point(300, 300), Point(300, 0), 5);
    const FigureLine c = cubic.TangentAt(0.5);
    EXPECT_EQ(c.start.x, 75);
    EXPECT_EQ(c.start.y, 225);
    EXPECT_EQ(c.end.x, 225);
    EXPECT_EQ(c.end.y, 225);
    const FigurePoint top = cubic.PointAt(0.5);
    EXPECT_EQ(top.x, 150);
    EXPECT_EQ(top.y, 225);
    EXPECT_EQ(top.typ, 0);
}

} // namespace
