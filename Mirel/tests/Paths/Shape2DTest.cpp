/*
 * Checks what a two-dimensional shape reports about itself: its outline as paths, end point, box
 * area, confidence and text. The same object is also read through its curve and shape interfaces,
 * which must give the wrapped geometry. Rounded rectangles are compared under a tolerance, and the
 * error for a wrong shape type is caught through several handler types. The last test follows the
 * variant that stores one shape by value, from access by type to copying and reassignment.
 */
#include "Paths/Shape2D.h"
#include "Paths/ShapeErrors.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

TEST(Shape2DTest, CircleShape)
{
    const BasicShape2D<Circle> shape(Circle({1, 1}, {3, 1}, Direction::Negative), 0.75);
    const std::vector<Path> paths = shape.Paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], Path(Circle({1, 1}, {3, 1}, Direction::Negative)));
    EXPECT_EQ(paths[0].Start(), P(3, 1));
    // One full circle that ends where it starts, run the circle's way.
    ASSERT_EQ(paths[0].SegmentCount(), 1u);
    EXPECT_EQ(paths[0].Segments().front(), Path::Segment(Path::SeqCircle({1, 1}, {3, 1}, Direction::Negative)));
    EXPECT_EQ(paths[0].EndPoint(), P(3, 1));
    EXPECT_EQ(shape.EndPoint(), P(3, 1));
    // The radius is 2, from (1, 1) to (3, 1), so the box is 4 by 4.
    EXPECT_EQ(shape.BoxArea(), 16);
    EXPECT_EQ(shape.Confidence(), 0.75);
    // Through the curve interface too, the object is the circle.
    const Curve2D& curve = shape;
    EXPECT_NEAR(curve.Length(), 4 * pi, 1e-12);
}

TEST(Shape2DTest, ArcAndPathShapes)
{
    const BasicShape2D<Arc> arc(Arc(pi / 2, {1, 0}, {0, 1}));
    const std::vector<Path> arcPaths = arc.Paths();
    ASSERT_EQ(arcPaths.size(), 1u);
    EXPECT_EQ(arcPaths[0].Start(), P(1, 0));
    EXPECT_EQ(arcPaths[0].Segments().front(), Path::Segment(Path::SeqArc({0, 1}, pi / 2)));
    const Rect<double, 0u> box = arc.BoundingBox();
    // A quarter of the unit circle about the origin fills just one quadrant, so its box is 1 by 1
    // and not the full circle's 2 by 2.
    EXPECT_NEAR(box.Width(), 1, 1e-12);
    EXPECT_NEAR(box.Height(), 1, 1e-12);

    Path outline(Rect<double, 0u>({0, 0}, {4, 2}));
    const BasicShape2D<Path> shape(outline, 0.5);
    EXPECT_EQ(shape.Paths(), std::vector<Path>{outline});
    EXPECT_EQ(shape.BoxArea(), 8);
    const Shape2D& asShape = shape;
    // The text starts at the rectangle's first corner and lists the four line ends, the last one
    // back at the start. Spaces and line breaks count, as the whole string is compared.
    EXPECT_EQ(asShape.ToString(), "Path debugPath({ 0, 0 });\n debugPath\n<< \nPath::SeqPolyline(\n"
                                  " {{ 4, 0 },\n { 4, 2 },\n { 0, 2 },\n { 0, 0 }})\n;\n\nConfidence: 0.5");
}

TEST(Shape2DTest, RoundedRectanglesAreTheSameWithinTheTolerance)
{
    const BasicShape2D<RoundedRect> base(RoundedRect({100, 100}, {150, 120}, 2.0));
    struct Case {
        const char* name;
        RoundedRect other;
        bool same;
    } const cases[] = {
        {"corners 1e-6 apart", RoundedRect({100.000001, 100}, {150, 120.000001}, 2.0), true},
        {"corners given the other way round", RoundedRect({150, 120}, {100, 100}, 2.0), true},
        {"radius 0.01 larger", RoundedRect({100, 100}, {150, 120}, 2.01), false},
        {"corner 0.01 apart", RoundedRect({100, 100}, {150.01, 120}, 2.0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base.IsSameShape(BasicShape2D<RoundedRect>(c.other), 1e-5), c.same) << c.name;
}

TEST(Shape2DTest, ShapeTypeErrorIsCaughtByItsBasesOnly)
{
    const Shape2dVar shape(BasicShape2dVar(BasicShape2D<Circle>(Circle({0, 0}, {1, 0}, Direction::Positive))));
    // The probe's value is never used; its type alone picks the handler, so each call instantiates
    // the lambda with another catch clause. The catch-all turns a mismatch into false instead of
    // letting the error leave the test.
    auto caughtAs = [&](auto probe) {
        try {
            throw ShapeTypeError("t", shape);
        } catch (const decltype(probe)&) {
            return true;
        } catch (...) {
            return false;
        }
    };
    EXPECT_TRUE(caughtAs(TypeError("")));
    EXPECT_TRUE(caughtAs(Error("")));
    EXPECT_FALSE(caughtAs(Failure("")));
    try {
        throw ShapeTypeError("t", shape);
    } catch (const Goof& g) {
        EXPECT_EQ(g.Message(), "t");
    }
}

TEST(Shape2DTest, UnionHoldsOneShapeByValue)
{
    BasicShape2dVar shape = BasicShape2D<Path>(Path(Rect<double, 0u>({0, 0}, {4, 2})), 0.5);
    EXPECT_EQ(shape.Index(), PathShapeIndex);
    EXPECT_EQ(shape.Base().BoxArea(), 8);
    try {
        // Asking for a type other than the stored one throws, so the FAIL line is reached only if
        // the error is missing.
        shape.Get<BasicShape2D<Circle>>();
        FAIL() << "no error";
    } catch (const TypeError& error) {
        EXPECT_EQ(error.Message(), "Requested type 'Halvorn::BasicShape2D<Halvorn::Circle>' is not the stored.");
    }
    // Taken before the reassignment, so the copy must still hold the path shape once the original
    // holds a circle.
    const BasicShape2dVar copy = shape;
    shape = BasicShape2D<Circle>(Circle({0, 0}, {1, 0}, Direction::Positive));
    EXPECT_EQ(shape.Index(), CircleShapeIndex);
    EXPECT_EQ(copy.Index(), PathShapeIndex);
    // The source contour defaults to the shape's own outline.
    EXPECT_EQ(shape.Get<BasicShape2D<Circle>>().sourcePath, shape.Base().Paths().front());
}

} // namespace
