#include "Paths/Shape2D.h"

#include <gtest/gtest.h>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

TEST(RoundedRectShapeTest, BoxFromTheCornersAndTheRoundedOutline)
{
    const RoundedRect rect({20, 10}, {0, 0}, 2);
    const BasicShape2D<RoundedRect> shape(rect, 0.25);
    // The box is the rectangle of the two corners, not the box of a curve.
    const Shape2D& asShape = shape;
    const Rect<double, 0u> box = asShape.BoundingBox();
    EXPECT_EQ(box.first, P(20, 10));
    EXPECT_EQ(box.second, P(0, 0));
    EXPECT_EQ(asShape.BoxArea(), 200);
    // The outline has the rounded corners.
    const std::vector<Path> paths = asShape.Paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], RoundedRectToPath(rect));
    EXPECT_EQ(paths[0].SegmentCount(), 8u);
    EXPECT_EQ(shape.radius, 2);
    EXPECT_EQ(asShape.ToString(), "RoundedRect({ 20, 10 }, { 0, 0 }, 2)\nConfidence: 0.25");
}

} // namespace
