/*
 * Checks directions of lines, differences between angles and whether a direction lies in a sweep.
 * Integer lines give hundredths of a degree from 0 up to a full turn, while DLine gives signed
 * degrees or radians. A line whose ends coincide has no direction and yields the value -9999999,
 * which callers must test for before doing arithmetic with it.
 */
#include <gtest/gtest.h>

#include "FigureRecordBuilders.h"
#include "Figures/DLine.h"
#include "Figures/FigureAngles.h"

using namespace Halvorn::Mirel;
using FigureFixture::Point;

namespace {

struct DirectionCase {
    int x, y;
    int expected;
};

class AngleCentidegTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(AngleCentidegTest, DirectionFromTheOrigin)
{
    const DirectionCase& c = GetParam();
    EXPECT_EQ(FigureLine(Point(0, 0), Point(c.x, c.y)).AngleCentideg(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleCentidegTest,
                         ::testing::Values(DirectionCase{0, -5, 27000}, DirectionCase{-5, 0, 18000},
                                           DirectionCase{0, 7, 9000}, DirectionCase{3, 0, 0},
                                           DirectionCase{1, 1000000, 8999}, // truncated
                                           DirectionCase{1000, -1, 35995},  // truncated, then a full turn added
                                           DirectionCase{-1000, -1, 18006}, DirectionCase{1, 1, 4500},
                                           DirectionCase{0, 0, -9999999}));

TEST(FigureAnglesTest, StoredAngleKeepsTheSentinel)
{
    FigureLine line(Point(4, 4), Point(4, 4));
    EXPECT_EQ(line.AngleCentidegStored(true), -9999999);
    EXPECT_EQ(line.dir, -9999999);
    FigureLine other(Point(0, 0), Point(0, 3));
    other.AngleCentidegStored(false);
    // With false the angle, 9000 here, is not written to dir.
    EXPECT_EQ(other.dir, 9999);
}

TEST(FigureAnglesTest, DoubleDirections)
{
    DLine line;
    line.start.x = line.start.y = 0;
    line.end.x = 0;
    line.end.y = -2;
    // The sign is kept here, where an integer line gives 27000 for the same direction.
    EXPECT_EQ(line.AngleDegrees(true), -90.0);
    EXPECT_EQ(line.dir, -90.0);
    line.end.y = 0;
    EXPECT_EQ(line.AngleDegrees(true), -9999999.0);
    // Unlike the integer line, which stores the value for "no direction", DLine keeps the last
    // valid dir.
    EXPECT_EQ(line.dir, -90.0); // not stored
    line.end.x = -1;
    EXPECT_EQ(line.AngleDegrees(false), 180.0);
    EXPECT_DOUBLE_EQ(line.AngleRadians(), 3.141592653589793);
}

TEST(FigureAnglesTest, AngleArithmetic)
{
    // The result is the second angle minus the first, brought within half a turn: 100 - 35000 =
    // -34900, plus 36000 = 1100. A positive half turn stays as it is.
    EXPECT_EQ(AngleDiffCentideg(35000, 100), 1100);
    EXPECT_EQ(AngleDiffCentideg(100, 35000), -1100);
    EXPECT_EQ(AngleDiffCentideg(0, 18000), 18000);
    EXPECT_EQ(AbsAngleDiffCentideg(100, 35000), 1100);
    EXPECT_EQ(AngleDiffDegrees(10, 370), 0.0); // folded twice
    EXPECT_EQ(AngleDiffDegrees(200, -200), -40.0);
    // Half turns are taken off until the value is within 18000 either way: 36001 goes to 18001 and
    // then to 1. From the other side -36000 stops at -18000, as both limits count as inside.
    EXPECT_EQ(ReduceHalfTurns(36001), 1);
    EXPECT_EQ(ReduceHalfTurns(-36000), -18000);
    EXPECT_EQ(ReduceHalfTurns(18000), 18000);
    // The supplement takes the sign of its argument, and zero counts as positive.
    EXPECT_EQ(SupplementAngle(30), 150.0);
    EXPECT_EQ(SupplementAngle(-30), -150.0);
    EXPECT_EQ(SupplementAngle(0), 180.0);
    // The difference 35990 is seen as 10 across the full turn. The next pair differs by more than
    // a full turn and is not reduced, so it fails.
    EXPECT_TRUE(AnglesWithin(0, 35990, 20));
    EXPECT_FALSE(AnglesWithin(0, 36001, 20));
    EXPECT_FALSE(AnglesWithin(100, 200, 20));
}

// The end stands before the start, in the order the functions take them: {90, 10, 50, true} asks
// whether 50 lies on the way from 10 up to 90.
struct SweepCase {
    double end, start, test;
    bool ccw;
    bool expected;
};

class AngleWithinSweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(AngleWithinSweepTest, StartIncludedEndExcluded)
{
    const SweepCase& c = GetParam();
    EXPECT_EQ(AngleWithinSweep(c.end, c.start, c.test, c.ccw), c.expected);
    EXPECT_EQ(AngleWithinSweepCentideg(c.end * 100, c.start * 100, c.test * 100, c.ccw), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleWithinSweepTest,
                         ::testing::Values(SweepCase{90, 10, 10, true, true}, SweepCase{90, 10, 90, true, false},
                                           SweepCase{90, 10, 50, true, true},
                                           SweepCase{400, 10, 30, true, true}, // 400 is reduced to 40
                                           SweepCase{400, 10, 45, true, false},
                                           SweepCase{10, 350, 0, true, true}, // across 360
                                           SweepCase{10, 350, 20, true, false},
                                           SweepCase{10, 90, 50, false, true}, // clockwise from 90 down to 10
                                           SweepCase{10, 90, 100, false, false}, SweepCase{-30, -30, 330, true, true}));

TEST(FigureAnglesTest, SweepContainsDirection)
{
    ArcSweep arc{Point(0, 0), 0.0, 90.0, 1};
    EXPECT_TRUE(SweepContainsDirection(arc, Point(10, 10)));
    EXPECT_FALSE(SweepContainsDirection(arc, Point(-10, 10)));
    // The direction of (-10, 10) is 135 degrees. Counterclockwise from 0 to 90 misses it;
    // clockwise the sweep passes 270 and 180 and then 135 before it ends at 90.
    arc.sweepSign = -1; // clockwise from 0 to 90: the long way round
    EXPECT_TRUE(SweepContainsDirection(arc, Point(-10, 10)));
    EXPECT_FALSE(SweepContainsDirection(arc, Point(0, 0))); // the centre has no direction
}

} // namespace
