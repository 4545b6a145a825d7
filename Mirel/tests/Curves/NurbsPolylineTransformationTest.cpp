/*
 * Checks that mapping a curve or a polyline comes down to mapping its points. The curve cases run
 * one fixed curve through several maps and compare the image both by its data and by evaluating
 * it, so a map that moved the points but disturbed weights or knots would show up in either half.
 * The polyline test uses a single map whose results can be worked out by hand.
 */
#include "Curves/CurveTransformation.h"
#include "Curves/Nurbs.h"
#include "Geometry/Polyline.h"
#include "Geometry/Transformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

struct MapCase {
    const char* name;
    Transformation map;
};

class NurbsTransformationTest : public ::testing::TestWithParam<MapCase> {};

// A rational curve with unequal weights and an interior knot: its image
// under an affine map is the curve of the mapped control points.
TEST_P(NurbsTransformationTest, MapsControlPointsAndKeepsWeightsAndKnots)
{
    const Transformation& map = GetParam().map;
    // Five points and eight knots give degree 8 - 5 - 1 = 2, so the parameter range runs from knot
    // 2 to knot 5, that is from 0 to 2.
    const Nurbs curve({{{0, 0}, 1}, {{1, 2}, 0.5}, {{3, 2}, 2}, {{4, 0}, 1}, {{6, 1}, 0.8}}, {0, 0, 0, 1, 2, 2, 3, 3});
    const Nurbs image = TransformNurbs(map, curve);
    ASSERT_EQ(image.ControlPoints().size(), curve.ControlPoints().size());
    for (std::size_t k = 0; k < curve.ControlPoints().size(); ++k) {
        EXPECT_EQ(image.ControlPoints()[k].point, map.Apply(curve.ControlPoints()[k].point));
        EXPECT_EQ(image.ControlPoints()[k].weight, curve.ControlPoints()[k].weight);
    }
    EXPECT_EQ(image.Knots(), curve.Knots());
    EXPECT_EQ(image.Degree(), curve.Degree());
    // Steps of 0.125 are exact in binary, so t = 3 is reached. Values above 2 lie past the end
    // parameter and compare the continued curves as well.
    for (double t = 0; t <= 3.0; t += 0.125) {
        const P expected = map.Apply(curve.PointAt(t));
        EXPECT_NEAR(image.PointAt(t).x, expected.x, 1e-12) << t;
        EXPECT_NEAR(image.PointAt(t).y, expected.y, 1e-12) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsTransformationTest,
    ::testing::Values(MapCase{"identity", Transformation()}, MapCase{"translation", Transformation(P(-3, 7))},
                      MapCase{"turn_scale_shear", Transformation(DeformationInfo(1e-10, 0.7, 2, -0.5, 0.3), P(1, 2))},
                      MapCase{"general_matrix",
                              Transformation(CompositeDeformation(1e-10, {1, 2, -3, 0.5}), P(0, -4))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolylineTransformationTest, MapsTheStartAndEveryPoint)
{
    // The matrix turns by a right angle and the shift follows it: (x, y) goes to (10 - y, x), so
    // (2, 3) becomes (7, 2).
    const Transformation map(CompositeDeformation(1e-10, {0, -1, 1, 0}), P(10, 0));
    const Polyline line(P(1, 0), {P(2, 0), P(2, 3)});
    const Polyline image = TransformPolyline(map, line);
    EXPECT_EQ(image.Start(), P(10, 1));
    ASSERT_EQ(image.Points().size(), 2u);
    EXPECT_EQ(image.Points()[0], P(10, 2));
    EXPECT_EQ(image.Points()[1], P(7, 2));
    // A polyline of the start point alone stays one.
    const Polyline single = TransformPolyline(map, Polyline(P(0, 0), {}));
    EXPECT_EQ(single.Start(), P(10, 0));
    EXPECT_TRUE(single.Points().empty());
}

} // namespace
