/*
 * Checks a straight segment seen as a curve on [0, 1], whose points, speed, length and polyline
 * all follow from its two ends.
 */
#include "Curves/SimpleLine.h"

#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

TEST(SimpleLineTest, CurveOperations)
{
    // The ends differ by (3, 4), so length and speed are exactly 5 and can be compared without a
    // tolerance.
    const SimpleLine line(P(1, 1), P(4, 5));
    EXPECT_EQ(line.PointAt(0.5), P(2.5, 3));
    EXPECT_EQ(line.PointAt(0), P(1, 1));
    EXPECT_EQ(line.PointAt(1), P(4, 5));
    EXPECT_EQ(line.StartParameter(), 0.0);
    EXPECT_EQ(line.EndParameter(), 1.0);
    EXPECT_EQ(line.Length(), 5.0);
    EXPECT_EQ(line.LengthWithOptions(1), 5.0);
    EXPECT_EQ(line.SpeedAt(0.3), 5.0);
    EXPECT_EQ(line.DerivativeAt(0.3), P(3, 4));
    // Flat even at tolerance 0, as a segment never leaves its chord.
    EXPECT_TRUE(line.IsFlat(0));
    EXPECT_EQ(line.ChordDeviation(0, {}, false), 0.0);
    EXPECT_TRUE(line.IsFlatWithOptions(0, {}));
    EXPECT_EQ(line.Linearize(FineLinearizeOptions, 1), Polyline(P(1, 1), {P(4, 5)}));
}

TEST(SimpleLineTest, LinearizeWithParametersGivesBothEnds)
{
    const SimpleLine line(P(1, 1), P(4, 5));
    const CurveSamples own = line.LinearizeWithParameters({true, {}}, {});
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].parameter, 0.0);
    EXPECT_EQ(own[1].parameter, 1.0);
    // With the flag false the given pair replaces the segment's own parameters. It may descend: 7
    // goes to the start and 3 to the end, while the points keep their order.
    const CurveSamples mapped = line.LinearizeWithParameters({false, {7, 3}}, {});
    EXPECT_EQ(mapped[0].point, P(1, 1));
    EXPECT_EQ(mapped[0].parameter, 7.0);
    EXPECT_EQ(mapped[1].point, P(4, 5));
    EXPECT_EQ(mapped[1].parameter, 3.0);
}

TEST(SimpleLineTest, BoxKeepsTheEndsUnordered)
{
    // Code that needs the lower corner first has to sort the two itself.
    const Rect<double, 0u> box = SimpleLine(P(4, 5), P(1, 1)).BoundingBox();
    EXPECT_EQ(box.first, P(4, 5));
    EXPECT_EQ(box.second, P(1, 1));
}

TEST(SimpleLineTest, ZeroLength)
{
    const SimpleLine line(P(2, 2), P(2, 2));
    EXPECT_EQ(line.Length(), 0.0);
    EXPECT_EQ(line.SpeedAt(0.5), 0.0);
    // Both ends are kept although they coincide.
    EXPECT_EQ(line.Linearize(StandardLinearizeOptions, 0), Polyline(P(2, 2), {P(2, 2)}));
}

} // namespace
