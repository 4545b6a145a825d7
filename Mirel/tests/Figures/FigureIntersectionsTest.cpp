/*
 * Checks where the engine says lines, segments, double lines and rings meet, on small coordinates
 * that can be worked out by hand. The two parameterised suites share one case record and preset
 * the output point to a sentinel, so a case can tell a written point from one left alone. The
 * return value is either a position along the second line or a special code, and the tables pin
 * which codes come with a point. The remaining tests call the double functions and the ring count
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FigureRecordBuilders.h"
#include "Figures/FigureIntersections.h"

using namespace Halvorn::Mirel;
using FigureFixture::Point;

namespace {

// Unlike FigureFixture::Line, this does not call AngleCentidegStored, so the functions get lines
// as the constructor leaves them.
FigureLine L(int x0, int y0, int x1, int y1)
{
    return FigureLine(Point(x0, y0), Point(x1, y1));
}

struct IntersectionCase {
    FigureLine a, b;
    // For an ordinary crossing this is the position along b: 0 at its start, 1 at its end,
    // negative before the start.
    double result;
    int x, y; // the point written, or the sentinel 4242 left in out
};

constexpr int untouched = 4242;

class LineIntersectionTest : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(LineIntersectionTest, ResultAndPoint)
{
    const IntersectionCase& c = GetParam();
    FigurePoint out = Point(untouched, untouched);
    EXPECT_NEAR(LineIntersection(c.a, c.b, out), c.result, 1e-9);
    EXPECT_EQ(out.x, c.x);
    EXPECT_EQ(out.y, c.y);
}

// In the third case b runs from y 7 down to -2 and meets y 0 after 7 of its 9 units, hence 7/9.
// Parallel lines apart give -9999 and leave the point alone. A shared end gives 1 even though it
// is b's start, and collinear lines also give 1, with the middle of the gap: (10 + 20) / 2 = 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineIntersectionTest,
    ::testing::Values(IntersectionCase{L(0, 0, 10, 0), L(20, 0, 30, 0), 1.0, 15,
                                       0}, // collinear: between a's end and b's start
                      IntersectionCase{L(0, 0, 10, 0), L(0, 5, 10, 5), -9999.0, untouched, untouched},
                      IntersectionCase{L(0, 0, 10, 0), L(3, 7, 3, -2), 7.0 / 9.0, 3, 0},
                      IntersectionCase{L(0, 0, 10, 0), L(10, 0, 10, 9), 1.0, 10, 0}, // a common end point
                      IntersectionCase{L(4, 4, 4, 4), L(0, 0, 9, 9), -1.0, 4, 4},    // degenerate a
                      IntersectionCase{L(0, 0, 10, 10), L(0, 10, 10, 0), 0.5, 5, 5},
                      IntersectionCase{L(0, 0, 10, 0), L(20, 10, 20, 20), -1.0, 20, 0})); // beyond b: any t

class SegmentIntersectionTest : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(SegmentIntersectionTest, ResultAndPoint)
{
    const IntersectionCase& c = GetParam();
    FigurePoint out = Point(untouched, untouched);
    EXPECT_NEAR(SegmentIntersection(c.a, c.b, out), c.result, 1e-4);
    EXPECT_EQ(out.x, c.x);
    EXPECT_EQ(out.y, c.y);
}

// Among parallel segments -10 stands for touching and -20 for a miss; a segment against itself, in
// either direction, counts as a miss. The overlap from x 5 to 10 has its middle at 7.5, rounded to
// 8. A crossing far outside still writes its point: y = x / 10 and y = 5 + x / 5 meet at (-50,
// -5), returned with -99999.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentIntersectionTest,
    ::testing::Values(IntersectionCase{L(0, 0, 10, 0), L(5, 0, 15, 0), -10.0, 8, 0},   // overlap: its middle
                      IntersectionCase{L(0, 0, 10, 0), L(10, 0, 20, 0), -10.0, 10, 0}, // end to end
                      IntersectionCase{L(0, 0, 10, 0), L(11, 0, 20, 0), -20.0, untouched, untouched},
                      IntersectionCase{L(0, 0, 10, 0), L(0, 0, 10, 0), -20.0, untouched, untouched},
                      IntersectionCase{L(0, 0, 10, 0), L(2, 5, 8, 5), -10.0, 5, 0},  // the height is not compared
                      IntersectionCase{L(0, 0, 0, 10), L(0, 4, 0, 20), -10.0, 0, 7}, // vertical overlap
                      IntersectionCase{L(0, 0, 10, 10), L(10, 10, 20, 20), -10.0, 10, 10},
                      IntersectionCase{L(0, 0, 10, 0), L(5, 6, 5, 100), -6.0 / 94.0, 5, 0},
                      IntersectionCase{L(0, 0, 10, 1), L(0, 5, 10, 7), -99999.0, -50, -5}, // outside the widened box
                      IntersectionCase{L(3, 3, 3, 3), L(0, 0, 5, 5), -1.0, 3, 3},
                      // Skew parallel segments without a common end: overlapping ones touch at
                      // the middle of the overlap, others miss.
                      IntersectionCase{L(0, 0, 10, 10), L(4, 4, 20, 20), -10.0, 7, 7},
                      IntersectionCase{L(0, 0, 10, 10), L(12, 12, 20, 20), -20.0, untouched, untouched},
                      IntersectionCase{L(0, 0, 10, 10), L(0, 1, 10, 11), -20.0, untouched, untouched},
                      IntersectionCase{L(0, 0, 10, 10), L(10, 10, 0, 0), -20.0, untouched, untouched}));

// On b, y rises from -1 to 2, so it reaches 0 after a third of the way, at x = 1 + 1/3.
TEST(FigureIntersectionsTest, DoubleLinesIntersectUnrounded)
{
    DLine a, b;
    a.start.x = 0;
    a.start.y = 0;
    a.end.x = 3;
    a.end.y = 0;
    b.start.x = 1;
    b.start.y = -1;
    b.end.x = 2;
    b.end.y = 2;
    DPoint out;
    EXPECT_NEAR(DLine::Intersect(a, b, out), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(out.x, 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(out.y, 0.0, 1e-12);
    EXPECT_TRUE(DLine::Crosses(a, b));
    DLine parallel = a;
    parallel.start.y = parallel.end.y = 1;
    // A fresh marker value shows that the parallel case leaves the output point unwritten.
    out.x = 99;
    EXPECT_EQ(DLine::Intersect(a, parallel, out), -9999.0);
    EXPECT_EQ(out.x, 99);
    EXPECT_FALSE(DLine::Crosses(a, parallel));
}

// Off the line the sign tells the side. On the line it tells the place: -1 before the start, 0 on
// the segment with its end, 1 beyond.
TEST(FigureIntersectionsTest, DOrientationAlongTheSegment)
{
    auto d = [](double x, double y) {
        DPoint p;
        p.x = x;
        p.y = y;
        return p;
    };
    EXPECT_EQ(DOrientation(d(0, 0), d(10, 0), d(5, 1)), 1);
    EXPECT_EQ(DOrientation(d(0, 0), d(10, 0), d(5, -1)), -1);
    EXPECT_EQ(DOrientation(d(0, 0), d(10, 0), d(-1, 0)), -1);
    EXPECT_EQ(DOrientation(d(0, 0), d(10, 0), d(10, 0)), 0);
    EXPECT_EQ(DOrientation(d(0, 0), d(10, 0), d(11, 0)), 1);
}

TEST(FigureIntersectionsTest, RingCrossingsCountEveryPair)
{
    const std::vector<FigurePoint> square{Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    const std::vector<FigurePoint> bar{Point(-5, 5), Point(15, 5)};
    // The bar's ring is its segment twice (there and back); each crosses two
    // sides of the square.
    EXPECT_EQ(CountRingCrossings(square, 0, 3, bar, 0, 1), 4);
    // Index 4 is one past the last of four points; the count is then 0.
    EXPECT_EQ(CountRingCrossings(square, 0, 4, bar, 0, 1), 0); // beyond the vector
}

} // namespace
