// Points along lines, perpendiculars, splits, corner bisectors and circles.
#include <gtest/gtest.h>

#include <cmath>

#include "FigureRecordBuilders.h"
#include "Figures/CircleIntersections.h"
#include "Figures/DLine.h"
#include "Figures/FigureDistances.h"
#include "Figures/FigurePerpendiculars.h"

using namespace Halvorn::Mirel;
using FigureFixture::Point;

namespace {

DPoint D(double x, double y)
{
    DPoint p;
    p.x = x;
    p.y = y;
    return p;
}

// The length is stored at once because Split, ShortenDLineEnd and PointAtDistance use the stored
// value and do not measure the line themselves. A line built without it serves below as the
// unmeasured case.
DLine DL(double x0, double y0, double x1, double y1)
{
    DLine line(D(x0, y0), D(x1, y1));
    line.Length(true);
    return line;
}

TEST(FigureConstructionsTest, DistanceToPointOfADoubleLine)
{
    const DLine line = DL(0, 0, 10, 0);
    // Seen along the line, a point on the right has a negative distance and one on the left a
    // positive one. Beyond the end the distance to the end point counts, as for (12, 0), and a
    // line without length is treated as a point.
    EXPECT_DOUBLE_EQ(line.DistanceToPoint(D(5, -3), true), -3.0);
    EXPECT_DOUBLE_EQ(line.DistanceToPoint(D(5, -3), false), 3.0);
    EXPECT_DOUBLE_EQ(line.DistanceToPoint(D(12, 0), true), 2.0);
    EXPECT_DOUBLE_EQ(line.DistanceToPoint(D(10, 4), true), 4.0); // the foot at the end counts
    EXPECT_DOUBLE_EQ(DL(1, 1, 1, 1).DistanceToPoint(D(4, 5), true), 5.0);
}

TEST(FigureConstructionsTest, PointsAtDistances)
{
    FigurePoint q = Point(10, 0, 5);
    // The return value is the distance before the move, 10, and q is moved to 3.9 along the line,
    // cut to 3. A negative distance goes the other way from the first point.
    EXPECT_EQ(PointAtDistanceFrom(Point(0, 0), q, 3.9), 10);
    EXPECT_EQ(q.x, 3);
    EXPECT_EQ(q.typ, 5); // only x and y move
    q = Point(0, 10);
    PointAtDistanceFrom(Point(0, 0), q, -4.0);
    EXPECT_EQ(q.y, -4);
    q = Point(2, 2);
    // Equal points give no direction to move in, so q is overwritten with the unset point as well
    // as -1 being returned.
    EXPECT_EQ(PointAtDistanceFrom(Point(2, 2), q, 1.0), -1);
    EXPECT_EQ(q, UnsetFigurePoint);

    FigureLine line(Point(0, 0), Point(10, 0));
    FigurePoint out;
    EXPECT_EQ(line.PointAtDistance(out, 5.0, false), -1); // no stored length
    EXPECT_EQ(out, UnsetFigurePoint);
    line.Length(true);
    // Here 2.5 is rounded to 3, where PointAtDistanceFrom truncates. Passing true moves the line's
    // own end as well.
    EXPECT_EQ(line.PointAtDistance(out, 2.5, true), 10);
    EXPECT_EQ(out.x, 3);
    EXPECT_EQ(line.end.x, 3);

    DLine d = DL(0, 0, 4, 3);
    DPoint dout;
    // The DLine form returns the distance asked for, not the line's length of 5 as the integer
    // form would.
    EXPECT_DOUBLE_EQ(d.PointAtDistance(dout, 2.5, false), 2.5);
    EXPECT_DOUBLE_EQ(dout.x, 2.0);
    d.length = 0.0;
    EXPECT_EQ(d.PointAtDistance(dout, 1.0, false), -1.0);
    EXPECT_EQ(dout.y, -99993.0);

    const FigureLine thirds(Point(0, 0), Point(10, -10));
    EXPECT_EQ(PointAtOneThird(thirds).x, 3);
    EXPECT_EQ(PointAtOneThird(thirds).y, -3);
    EXPECT_EQ(PointAtTwoThirds(thirds).x, 7);
    EXPECT_EQ(PointAtOneThird(thirds).typ, -1);
}

TEST(FigureConstructionsTest, PerpendicularsOnBothSides)
{
    const FigureLine line(Point(0, 0), Point(10, 0));
    const FigurePoint p = Point(4, 0, 3);
    // The segment starts in p, typ included, and goes to the left of the line's direction; its new
    // end has typ -1.
    const FigureLine left = PerpendicularSegment(line, p, 7);
    EXPECT_EQ(left.start, p);
    EXPECT_EQ(left.end.x, 4);
    EXPECT_EQ(left.end.y, 7);
    EXPECT_EQ(left.end.typ, -1);
    const FigureLine right = PerpendicularSegmentRight(line, p, 7);
    EXPECT_EQ(right.end.y, -7);
    EXPECT_EQ(PerpendicularSegment(FigureLine(p, p), p, 7).end, UnsetFigurePoint);

    const FigureLine through = PerpendicularLineThrough(line, Point(5, 5));
    // The perpendicular has the given point in its middle and reaches 20 units to either side. The
    // DLine form below reaches 2 to either side of (1, 1).
    EXPECT_EQ(through.start.y, -15);
    EXPECT_EQ(through.end.y, 25);

    const DLine dp = DL(0, 0, 2, 0).Perpendicular(D(1, 1));
    EXPECT_EQ(dp.start.y, -1.0);
    EXPECT_EQ(dp.end.y, 3.0);
}

TEST(FigureConstructionsTest, OffsetMirrorAndSplit)
{
    DLine line = DL(0, 0, 10, 0);
    // Both ends move to the left of the direction, each by its own distance, so the line may end
    // up slanted.
    EXPECT_EQ(line.OffsetEnds(2, 3), 0);
    EXPECT_DOUBLE_EQ(line.start.y, 2.0);
    EXPECT_DOUBLE_EQ(line.end.y, 3.0);
    DLine tiny = DL(0, 0, 0, 0);
    EXPECT_EQ(tiny.OffsetEnds(1, 1), -1);

    DLine m = DL(1, 1, 3, 2);
    // The end is reflected through the start: 2 * 1 - 3 = -1 and 2 * 1 - 2 = 0.
    m.MirrorEnd();
    EXPECT_EQ(m.end.x, -1.0);
    EXPECT_EQ(m.end.y, 0.0);

    DLine s = DL(0, 0, 10, 0);
    s.start.mark = 4;
    s.end.mark = 9;
    DLine a, b, c;
    // The first argument is the length of the first piece and the second that of the middle one: 0
    // to 2, 2 to 7, and the remaining 3. The outer ends keep their marks while the new cut points
    // get -1.
    EXPECT_EQ(s.Split(2, 5, a, b, c), 1);
    EXPECT_EQ(a.end.x, 2.0);
    EXPECT_EQ(b.end.x, 7.0);
    EXPECT_EQ(c.length, 3.0);
    EXPECT_EQ(a.start.mark, 4);
    EXPECT_EQ(a.end.mark, -1);
    EXPECT_EQ(c.end.mark, 9);
    EXPECT_EQ(s.Split(11, 0, a, b, c), -1);
    DLine unmeasured(D(0, 0), D(0, 0));
    EXPECT_EQ(unmeasured.Split(0, 0, a, b, c), -1); // no length to divide by
}

TEST(FigureConstructionsTest, ShortenAtACorner)
{
    DLine a = DL(0, 0, 10, 0);
    DLine b = DL(10, 0, 10, 10);
    // Both lines lose 2 at the shared corner, the first at its end and the second at its start,
    // and their stored lengths follow. The result is 2 when the second line has no stored length
    // and 0 when the first is shorter than the cut.
    EXPECT_EQ(ShortenDLineEnd(2, a, b), 1);
    EXPECT_DOUBLE_EQ(a.end.x, 8.0);
    EXPECT_DOUBLE_EQ(a.length, 8.0);
    EXPECT_DOUBLE_EQ(b.start.y, 2.0);
    EXPECT_DOUBLE_EQ(b.length, 8.0);
    DLine unmeasured(D(0, 0), D(0, 5));
    EXPECT_EQ(ShortenDLineEnd(1, a, unmeasured), 2);
    DLine shortLine = DL(0, 0, 0.5, 0);
    EXPECT_EQ(ShortenDLineEnd(1, shortLine, b), 0);
}

TEST(FigureConstructionsTest, CornerBisectors)
{
    const FigureLine a(Point(0, 0), Point(1000, 0));
    const FigureLine b(Point(1000, 0), Point(1000, 1000));
    FigureLine inner, outer;
    ASSERT_EQ(FigureLine::CornerBisectors(a, b, inner, outer), 1);
    EXPECT_EQ(inner.start.x, 1000);
    // The inner bisector runs from the corner to the middle between the far leg ends, here (0, 0)
    // and (1000, 1000).
    EXPECT_EQ(inner.end.x, 500);
    EXPECT_EQ(inner.end.y, 500);
    EXPECT_EQ(outer.start.x, 1499);
    EXPECT_EQ(outer.start.y, -499);
    EXPECT_EQ(outer.end.x, 1000);
    EXPECT_EQ(inner.length, 707);
    // This is 500 times the root of 2 and not the distance between the truncated end points, which
    // would be about 706.
    EXPECT_EQ(outer.length, 707);

    // Legs of different length meet where the lines cross; the longer is cut.
    const FigureLine longA(Point(-1000, 0), Point(900, 0));
    FigureLine i2, o2;
    // The lines cross in (1000, 0), which makes the first leg 2000 long. Cut to the 1000 of the
    // other leg it ends in (0, 0), so the middle is (500, 500) as before.
    ASSERT_EQ(FigureLine::CornerBisectors(longA, b, i2, o2), 1);
    EXPECT_EQ(i2.start.x, 1000);
    EXPECT_EQ(i2.end.x, 500);
    EXPECT_EQ(i2.end.y, 500);

    const FigureLine parallel(Point(0, 5), Point(10, 5));
    EXPECT_EQ(FigureLine::CornerBisectors(FigureLine(Point(0, 0), Point(10, 0)), FigureLine(Point(20, 5), Point(30, 5)),
                                          i2, o2),
              -1);

    // The length 100 is split into about 70.71 in x and in y, cut to 70 each; the line of (70, 70)
    // is about 98.99 long and is stored as 99.
    const FigureLine bisector = FigureLine::CornerBisector(a, b, 100);
    EXPECT_EQ(bisector.start.x, 1000);
    EXPECT_EQ(bisector.end.x, 930); // the offset truncated toward zero
    EXPECT_EQ(bisector.end.y, 70);
    EXPECT_EQ(bisector.length, 99); // the length of the line as it now runs
    const FigureLine none = FigureLine::CornerBisector(FigureLine(Point(0, 0), Point(10, 0)), parallel, 0);
    EXPECT_EQ(none.start, UnsetFigurePoint);
    EXPECT_EQ(none.length, -99999);
    EXPECT_EQ(none.mark, -99999);
}

TEST(FigureConstructionsTest, CircleCrossingsOfALine)
{
    const FigureLine line(Point(0, 0), Point(100, 0));
    FigurePoint out1, out2;
    // The foot of the centre is (50, 0) and half the chord is the root of 50 * 50 - 30 * 30, which
    // is 40, so the crossings are at 10 and 90. CircleCrossingsFromStart returns the same two in
    // the opposite order.
    ASSERT_EQ(line.CircleCrossings(Point(50, 30), 50.0, out1, out2), 1);
    EXPECT_EQ(out1.x, 10); // towards the start
    EXPECT_EQ(out2.x, 90);
    EXPECT_EQ(out1.y, 0);
    ASSERT_EQ(line.CircleCrossingsFromStart(Point(50, 30), 50.0, out1, out2), 1);
    EXPECT_EQ(out1.x, 90);
    line.CircleCrossings(Point(50, 80), 50.0, out1, out2); // a miss gives the foot twice
    EXPECT_EQ(out1.x, 50);
    EXPECT_EQ(out2.x, 50);
    EXPECT_EQ(FigureLine(Point(0, 0), Point(0, 0)).CircleCrossings(Point(1, 1), 5.0, out1, out2), -1);
}

TEST(FigureConstructionsTest, CircleIntersections)
{
    CircleRecord c1{0, 0, 10}, c2{10, 0, 10};
    DPoint p, q;
    // The circles are also written to: each record receives the directions from its centre to p
    // and q, and its squared radius. Equal radii of 10 at distance 10 cross at x = 5, with p to
    // the right of the way from the first centre to the second.
    ASSERT_EQ(CircleIntersections(c1, c2, p, q), 1);
    EXPECT_NEAR(p.x, 5.0, 1e-12);
    EXPECT_NEAR(p.y, -std::sqrt(75.0), 1e-12);
    EXPECT_NEAR(q.y, std::sqrt(75.0), 1e-12);
    EXPECT_NEAR(c1.directionToP, -60.0, 1e-9);
    EXPECT_NEAR(c1.directionToQ, 60.0, 1e-9);
    EXPECT_NEAR(c2.directionToP, -120.0, 1e-9);
    EXPECT_NEAR(c2.directionToQ, 120.0, 1e-9);
    EXPECT_EQ(c1.squaredRadius, 100.0);

    // The larger circle leads: with it second, p still lies right of its
    // direction to the other centre.
    CircleRecord small{0, 0, 4}, big{6, 0, 5};
    ASSERT_EQ(CircleIntersections(small, big, p, q), 1);
    // Seen from the larger circle at (6, 0) the other centre lies towards negative x, so its
    // right-hand side is positive y.
    EXPECT_GT(p.y, 0.0);

    CircleRecord far{100, 0, 1}, same{0, 0, 10};
    EXPECT_EQ(CircleIntersections(c1, far, p, q), -1);
    EXPECT_EQ(CircleIntersections(c1, same, p, q), -1); // centres closer than 0.1
}

} // namespace
