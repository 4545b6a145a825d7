/*
 * Checks the plane geometry helpers on segments, directions, angles and integer rectangles against
 * results worked out by hand. Much of it fixes the conventions that calling code has to know:
 * which side counts as positive, what comes back for coinciding points or very short segments, and
 * when an output argument stays unwritten. The segment intersection cases run from one table, and
 * the other tests state their inputs inline.
 */
#include "Geometry/RotatedIntRect.h"
#include "Geometry/SegmentGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

// When writesPoint is false, point is ignored and the output must keep the value it had before the
// call.
struct IntersectionCase {
    const char* name;
    DSegment a;
    DSegment b;
    std::int32_t code;
    bool writesPoint;
    P point;
};

TEST(SegmentGeometryTest, IntersectSegmentsClassifiesEveryCase)
{
    const P untouched{-7, -7};
    // In the second case the lines y = x and x + y = 2 cross at (1,1), which is on the first
    // segment but off the second, so the point is still written. Collinear segments that are apart
    // give the middle of the gap, 1.5 between 1 and 2; identical ones give their own middle. A
    // length of 1e-9 already counts as a point.
    const IntersectionCase cases[] = {
        {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, IntersectionInside, true, {1, 1}},
        {"lines cross beyond the second", {{0, 0}, {2, 2}}, {{10, -8}, {12, -10}}, IntersectionOutside, true, {1, 1}},
        {"touching at an end", {{0, 0}, {2, 0}}, {{2, 0}, {2, 5}}, IntersectionInside, true, {2, 0}},
        {"parallel apart", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, IntersectionParallel, false, {}},
        {"collinear apart", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, IntersectionCollinear, true, {1.5, 0}},
        {"the same, reversed", {{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}, IntersectionSame, true, {0.5, 0}},
        {"parallel slanted apart", {{0, 0}, {1, 1}}, {{1, 0}, {2, 1}}, IntersectionParallel, false, {}},
        {"a point of a segment", {{0, 0}, {1e-9, 0}}, {{0, 1}, {1, 0}}, IntersectionDegenerate, false, {}},
        {"vertical across horizontal", {{5, -5}, {5, 5}}, {{0, 0}, {10, 0}}, IntersectionInside, true, {5, 0}},
    };
    for (const IntersectionCase& c : cases) {
        // Reset for each case, so that a point left by the case before can't pass for an unwritten
        // one.
        P x = untouched;
        EXPECT_EQ(IntersectSegmentsD(c.a, c.b, x), c.code) << c.name;
        const P expected = c.writesPoint ? c.point : untouched;
        EXPECT_NEAR(x.x, expected.x, 1e-12) << c.name;
        EXPECT_NEAR(x.y, expected.y, 1e-12) << c.name;
    }
}

TEST(SegmentGeometryTest, SegmentsIntersectCountsTouchingAndOverlap)
{
    EXPECT_TRUE(SegmentsIntersectD({{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}));
    EXPECT_TRUE(SegmentsIntersectD({{0, 0}, {2, 0}}, {{2, 0}, {2, 3}}));
    EXPECT_FALSE(SegmentsIntersectD({{0, 0}, {2, 0}}, {{2.5, 0}, {3, 0}}));
    // The lines do cross, at (1,1), but beyond the second segment, which doesn't count here.
    EXPECT_FALSE(SegmentsIntersectD({{0, 0}, {2, 2}}, {{10, -8}, {12, -10}}));
}

TEST(SegmentGeometryTest, OrientationOfTurnsAndCollinearPoints)
{
    const P a{0, 0};
    const P b{2, 0};
    EXPECT_EQ(OrientationD(a, b, {1, 1}), -1); // left: counter-clockwise
    EXPECT_EQ(OrientationD(a, b, {1, -1}), 1);
    EXPECT_EQ(OrientationD(a, b, a), 0);
    // On the line through a and b the result tells the position: 0 from a up to the point between,
    // -1 beyond b and 1 before a. So a nonzero result doesn't prove a turn.
    EXPECT_EQ(OrientationD(a, b, {1, 0}), 0);
    EXPECT_EQ(OrientationD(a, b, {3, 0}), -1);
    EXPECT_EQ(OrientationD(a, b, {-1, 0}), 1);
}

TEST(SegmentGeometryTest, DirectionDegreesIsExactOnTheAxes)
{
    // Coinciding points have no direction and give this marker value, which callers must test for
    // before using the angle.
    EXPECT_EQ(P::DirectionDegrees({1, 1}, {1, 1}), -9999999.0);
    EXPECT_EQ(P::DirectionDegrees({0, 0}, {0, -3}), -90.0);
    EXPECT_EQ(P::DirectionDegrees({0, 0}, {-3, 0}), 180.0);
    EXPECT_EQ(P::DirectionDegrees({0, 0}, {0, 2}), 90.0);
    EXPECT_NEAR(P::DirectionDegrees({0, 0}, {-1, -1}), -135.0, 1e-12);
}

TEST(SegmentGeometryTest, NormalizeAngleDiffKeepsTheHalfTurns)
{
    EXPECT_EQ(NormalizeAngleDiff(10, 370), 0.0);
    // The difference is second minus first, reduced by whole turns. 540 becomes 180 and -540
    // becomes -180, so both half turns keep their sign; from 170 to -170 is -340, which becomes
    // 20.
    EXPECT_EQ(NormalizeAngleDiff(0, 540), 180.0);
    EXPECT_EQ(NormalizeAngleDiff(0, -540), -180.0);
    EXPECT_EQ(NormalizeAngleDiff(170, -170), 20.0);
    // Far-off and infinite angles end instead of looping.
    EXPECT_NEAR(NormalizeAngleDiff(0, 360.0 * 1e9 + 30.0), 30.0, 1e-3);
    EXPECT_TRUE(std::isnan(NormalizeAngleDiff(0, std::numeric_limits<double>::infinity())));
}

TEST(SegmentGeometryTest, DistancesPerpendicularsAndPointsBesideTheMidpoint)
{
    const DSegment s{{0, 0}, {4, 0}};
    EXPECT_EQ(SignedDistanceToLine(s, {1, 2}), 2.0);
    EXPECT_EQ(SignedDistanceToLine(s, {1, -2}), -2.0);
    // A segment without length has no line, so the distance to its point counts: 3 across and 4 up
    // give 5.
    EXPECT_EQ(SignedDistanceToLine({{1, 1}, {1, 1}}, {4, 5}), 5.0);

    // Each arm is as long as s itself, 4, measured from the given point (2,0).
    const DSegment perpendicular = PerpendicularSegmentD(s, {2, 0});
    EXPECT_EQ(perpendicular.p1, P(2, -4)); // to the right
    EXPECT_EQ(perpendicular.p2, P(2, 4));
    EXPECT_EQ(perpendicular.value1, -9999.0);
    EXPECT_EQ(perpendicular.index, -1);

    // The midpoint is (2,0). p1 lies 1.5 from it towards the end of s and p2 1.5 towards its
    // start, so the order runs against s.
    const DSegment beside = PointsBesideMidpointD(s, 1.5);
    EXPECT_EQ(beside.p1, P(3.5, 0));
    EXPECT_EQ(beside.p2, P(0.5, 0));
    // At a length of 0.03 both points come back as the origin, not as points near the segment.
    const DSegment tiny = PointsBesideMidpointD({{1, 1}, {1.03, 1}}, 1.0);
    EXPECT_EQ(tiny.p1, P(0, 0));
    EXPECT_EQ(tiny.p2, P(0, 0));
}

TEST(SegmentGeometryTest, IntegerCentreAndTurnedRectangleBounds)
{
    using IP = Point<long, 3u>;
    // The halves 1.5 and -1.5 round away from zero. The next check has a coordinate sum that would
    // overflow a 32-bit long.
    EXPECT_EQ(IP::CentreOf({0, 0}, {3, -3}), IP(2, -2));
    EXPECT_EQ(IP::CentreOf({2147483647, 0}, {2147483647, 0}), IP(2147483647, 0));

    // A quarter turn counter-clockwise takes (x, y) to (-y, x), so (1000,2000) lands on
    // (-2000,1000) and the bounds must be sorted again per coordinate.
    const auto [low, high] = RotatedIntRectBounds({0, 0}, {1000, 2000}, 90.0);
    EXPECT_EQ(low, IP(-2000, 0));
    EXPECT_EQ(high, IP(0, 1000));
}

} // namespace
