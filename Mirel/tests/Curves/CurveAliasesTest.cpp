// The second names of a few curve operations reach the same operation.
#include "Curves/Bezier2.h"
#include "Curves/NurbsJoining.h"
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

TEST(CurveAliasesTest, SecondNamesReachTheSameOperation)
{
    const Bezier2 bezier({0, 0}, {1, 2}, {3, 0});
    // Exact equality is intended: both names must run the same arithmetic, not merely agree within
    // rounding.
    EXPECT_EQ(bezier.Speed(0.3), bezier.SpeedAt(0.3));
    const Polyline run({0, 0}, {{3, 0}, {6, 0}, {9, 0}});
    // Whole segments of length 3 are added until the sum passes the limit, so 5 yields 6; a limit
    // of 0 yields the full 9.
    EXPECT_EQ(run.LengthUpTo(5), 6);
    EXPECT_EQ(run.LengthUpTo(0), 9);

    const ChordProjection a = P::ProjectOntoSegment({0, 0}, {2, 0}, {3, 1}, false, true);
    const ChordProjection b = P::ProjectOntoChord({0, 0}, {2, 0}, {3, 1}, false, true);
    EXPECT_EQ(a.parameter, b.parameter);
    EXPECT_EQ(a.squaredDistance, b.squaredDistance);

    const LinearizeSettings settings{EqualAngleMethod, FineLinearizeOptions};
    EXPECT_EQ(settings.options.tolerance, 0.01);

    // Five control points and nine knots make degree 3; knots 3, 4 and 5 hold 0, 1 and 2, so the
    // two parts below meet at parameter 1.
    const Nurbs cubic({{{0, 0}, 1}, {{1, 2}, 1}, {{3, 2}, 1}, {{4, 0}, 1}, {{6, 1}, 1}}, {0, 0, 0, 0, 1, 2, 2, 2, 2});
    EXPECT_EQ(Nurbs::SubCurve(cubic, 3, 4).ControlPoints(), SubNurbs(cubic, 3, 4).ControlPoints());
    const Nurbs left = SubNurbs(cubic, 3, 4), right = SubNurbs(cubic, 4, 5);
    EXPECT_EQ(Nurbs::Concatenate(left, right).Knots(), ConcatenateNurbs(left, right).Knots());
}

} // namespace
