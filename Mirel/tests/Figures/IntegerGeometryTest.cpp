/*
 * Pins the integer geometry under the figure code: rounding, distances, midpoints, perpendiculars,
 * the side of a segment and whether two segments cross. The parameterised suites hold one line or
 * segment fixed and vary the other argument, so a table row shows just what changes the answer.
 * Collinear and zero-length input gets its own cases, as the functions answer it by separate
 * rules.
 */
#include <gtest/gtest.h>

#include "FigureRecordBuilders.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/PointGeometry.h"

using namespace Halvorn::Mirel;
using FigureFixture::Point;

namespace {

TEST(IntegerGeometryTest, RoundToIntGoesHalfAwayFromZero)
{
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(2.4999), 2);
    EXPECT_EQ(RoundToInt(-0.4), 0);
    EXPECT_EQ(RoundToInt(1e12), INT32_MAX); // saturates instead of overflowing
}

// PointDistance gives whole units, so the diagonal of 1.414 becomes 1. Length returns the exact
// value but stores the whole one in the line. SignedDistance ignores the ends, and for a line
// without length it falls back to the distance from its point, here 5 from 3 and 4.
TEST(IntegerGeometryTest, DistancesAndLengths)
{
    EXPECT_EQ(PointDistance(Point(0, 0), Point(3, 4)), 5);
    EXPECT_EQ(PointDistance(Point(0, 0), Point(1, 1)), 1);
    FigureLine line(Point(0, 0), Point(1, 1));
    EXPECT_NEAR(line.Length(true), 1.41421, 1e-5);
    EXPECT_EQ(line.length, 1);
    const FigureLine horizontal(Point(0, 0), Point(100, 0));
    EXPECT_EQ(horizontal.SignedDistance(Point(150, -10)), -10.0); // the infinite line
    const FigureLine degenerate(Point(3, 4), Point(3, 4));
    EXPECT_EQ(degenerate.SignedDistance(Point(0, 0)), 5.0);
}

struct DistanceCase {
    FigurePoint p;
    double expected;
};

class DistanceToLineTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DistanceToLineTest, SignedOnTheSegmentElseTheNearerEnd)
{
    const FigureLine line(Point(0, 0), Point(100, 0));
    EXPECT_EQ(DistanceToLine(line, GetParam().p), GetParam().expected);
}

// Beside the segment the sign tells the side. Past an end the distance to that end counts, without
// a sign: (-30, 40) lies 50 from the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceToLineTest,
    ::testing::Values(DistanceCase{Point(50, 10), 10.0}, DistanceCase{Point(50, -10), -10.0},
                      DistanceCase{Point(50, 4), 4.0},
                      DistanceCase{Point(50, -4), 50.0}, // the probe reaches truncate(3 d + 10) = -2 units: too short
                      DistanceCase{Point(150, 0), 50.0}, DistanceCase{Point(-30, 40), 50.0}));

TEST(IntegerGeometryTest, DistanceToLongLinesStaysExact)
{
    // Differences beyond 46341 units would overflow squared in 32 bits.
    const FigureLine line(Point(0, 0), Point(200000, 0));
    // The squared difference of 100000 is 10000000000, far above the 32-bit limit of 2147483647.
    EXPECT_EQ(DistanceToLine(line, Point(100000, 60000)), 60000.0);
    EXPECT_EQ(DistanceToLine(FigureLine(Point(7, 7), Point(7, 7)), Point(10, 11)), 5.0);
}

// The middle of 0 and 3 is 1.5 and goes to 2; that of 0 and -3 goes to -2.
TEST(IntegerGeometryTest, MidpointsAndPointsBesideThem)
{
    FigurePoint m = LineMidpoint(FigureLine(Point(0, 0), Point(3, 0)));
    EXPECT_EQ(m.x, 2);
    EXPECT_EQ(m.typ, 0);
    EXPECT_EQ(m.var1, 0);
    EXPECT_EQ(m.turn, -99999);
    EXPECT_EQ(LineMidpoint(FigureLine(Point(0, 0), Point(-3, 0))).x, -2);

    // The typ of 77 shows which fields the call writes. The middle is 5, so the first point lies 2
    // towards the end, at 7, and the second 2 towards the start, at 3. A line without length
    // returns -2 and resets both points completely, typ included.
    FigurePoint out1 = Point(0, 0, 77), out2;
    EXPECT_EQ(LinePointsBesideMidpoint(FigureLine(Point(0, 0), Point(10, 0)), 2, out1, out2), 0);
    EXPECT_EQ(out1.x, 7);
    EXPECT_EQ(out2.x, 3);
    EXPECT_EQ(out1.typ, 77); // only x and y are written
    EXPECT_EQ(LinePointsBesideMidpoint(FigureLine(Point(4, 4), Point(4, 4)), 2, out1, out2), -2);
    EXPECT_EQ(out1, UnsetFigurePoint);
    EXPECT_EQ(out2, UnsetFigurePoint);
}

// The result extends by the line's own length to both sides of the point: 5 - 10 = -5 and 5 + 10 =
// 15, so it is twice as long. The point's typ of 0 is not passed on.
TEST(IntegerGeometryTest, PerpendicularThroughIsCentredOnThePoint)
{
    const FigureLine p = PerpendicularThrough(FigureLine(Point(0, 0), Point(10, 0)), Point(5, 5, 0));
    EXPECT_EQ(p.start.x, 5);
    EXPECT_EQ(p.start.y, -5);
    EXPECT_EQ(p.end.x, 5);
    EXPECT_EQ(p.end.y, 15);
    EXPECT_EQ(p.start.typ, -1);
    EXPECT_EQ(p.dir, 9999);
}

struct OrientationCase {
    FigurePoint c;
    int expected;
};

class OrientationTest : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationTest, SideOfTheSegment)
{
    EXPECT_EQ(Orientation(Point(0, 0), Point(10, 0), GetParam().c), GetParam().expected);
}

// A 0 means on the segment, ends included, not merely on its line: x 15 gives 1 and x -5 gives -1.
// Code that tests for collinearity with 0 alone would miss those two.
INSTANTIATE_TEST_SUITE_P(Cases, OrientationTest,
                         ::testing::Values(OrientationCase{Point(5, 5), 1}, OrientationCase{Point(5, -5), -1},
                                           OrientationCase{Point(5, 0), 0}, OrientationCase{Point(15, 0), 1},
                                           OrientationCase{Point(-5, 0), -1}, OrientationCase{Point(0, 0), 0},
                                           OrientationCase{Point(10, 0), 0}));

// Evaluating in double would give a nonzero cross product of 1 here, so a change of precision
// shows up as a failure.
TEST(IntegerGeometryTest, OrientationWorksInSinglePrecision)
{
    // 16777217 has no float: the three points are collinear there, and c
    // lies between a and b. In double c would lie to the right.
    EXPECT_EQ(Orientation(Point(0, 0), Point(16777217, 1), Point(16777216, 1)), 0);
}

struct CrossCase {
    FigureLine b;
    bool expected;
};

class SegmentsCrossTest : public ::testing::TestWithParam<CrossCase> {};

// Both argument orders are checked, so the answer must not depend on which segment comes first.
TEST_P(SegmentsCrossTest, CommonPointIncludingTouchAndOverlap)
{
    const FigureLine a(Point(0, 0), Point(10, 0));
    EXPECT_EQ(SegmentsCross(a, GetParam().b), GetParam().expected);
    EXPECT_EQ(SegmentsCross(GetParam().b, a), GetParam().expected);
}

// A shared point is enough, but there is no tolerance: a segment starting one unit above the other
// does not cross it.
INSTANTIATE_TEST_SUITE_P(Cases, SegmentsCrossTest,
                         ::testing::Values(CrossCase{FigureLine(Point(5, -5), Point(5, 5)), true},
                                           CrossCase{FigureLine(Point(10, 0), Point(20, 5)),
                                                     true}, // touching at an end
                                           CrossCase{FigureLine(Point(5, 1), Point(5, 5)), false},
                                           CrossCase{FigureLine(Point(20, 0), Point(30, 0)), false}, // collinear, apart
                                           CrossCase{FigureLine(Point(5, 0), Point(15, 0)), true}, // collinear overlap
                                           CrossCase{FigureLine(Point(0, 0), Point(10, 0)), true}));

// A distance equal to the limit is not near: 1 against 1.0 fails. The differences are not simply
// added, since 0.5 and 0.5 pass a limit of 0.8.
TEST(PointGeometryTest, PointsNearIsStrictOnTheDistance)
{
    EXPECT_FALSE(PointsNear({0, 0}, {1, 0}, 1.0));
    EXPECT_FALSE(PointsNear({0, 0}, {0.8, 0.8}, 0.8));
    EXPECT_TRUE(PointsNear({0, 0}, {0.5, 0.5}, 0.8));
    EXPECT_FALSE(PointsNear({0, 0}, {0.9, 0.1}, 0.8));
}

} // namespace
