/*
 * Checks how imported shapes are compared, made from matches and combined. Small builders wrap a
 * circle, a rounded rectangle or a closed polygon in the variant type the calls under test take.
 * The comparison tests run tables of cases through a loop, first for the kinds of shape, then for
 * paths with an explicit tolerance. The later tests fill in a match by hand and inspect the shape
 * made from it, then join basic shapes into composites. No state is shared between tests, so they
 * can run in any order.
 */
#include "Import/ImportShapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

// The start point sets both the radius and where the outline begins: centre (5, 5) with start (7,
// 5) is a circle of radius 2 begun on its right.
BasicShape2dVar CircleShape(P centre, P start, Direction direction = Direction::Positive)
{
    return BasicShape2D<Circle>(Circle(centre, start, direction));
}

// The two corners may be given in either order; the cases below use both.
BasicShape2dVar RectShape(P a, P b, double radius)
{
    return BasicShape2D<RoundedRect>(RoundedRect(a, b, radius));
}

// The closed polygon through the points, from the first.
BasicShape2dVar PolygonShape(std::vector<P> points)
{
    // At least one point is needed, as front() of an empty vector is undefined.
    Path path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.LineTo(points[i]);
    // Closes the outline, so callers must not repeat the first point: four points give four sides.
    path.LineTo(points.front());
    return BasicShape2D<Path>(path);
}

TEST(ImportShapesTest, DuplicatesByKind)
{
    // Circles count as equal only with the same start and direction, while a polygon may begin at
    // another vertex. The two radius cases enclose the limit at radius 1: a difference of 0.000015
    // passes, 0.00003 does not. Shapes of different kinds differ even where their outlines
    // coincide.
    const struct {
        const char* name;
        BasicShape2dVar first;
        BasicShape2dVar second;
        bool duplicate;
    } cases[] = {
        {"same circle", CircleShape({5, 5}, {7, 5}), CircleShape({5, 5}, {7, 5}), true},
        {"circle started a quarter turn later", CircleShape({5, 5}, {7, 5}), CircleShape({5, 5}, {5, 7}), false},
        {"circle run the other way", CircleShape({5, 5}, {7, 5}), CircleShape({5, 5}, {7, 5}, Direction::Negative),
         false},
        {"rectangle with its corners swapped", RectShape({0, 0}, {10, 5}, 1.0), RectShape({10, 5}, {0, 0}, 1.0), true},
        {"corner radii 1 and 1.00003", RectShape({0, 0}, {10, 5}, 1.0), RectShape({0, 0}, {10, 5}, 1.00003), false},
        {"corner radii 1 and 1.000015", RectShape({0, 0}, {10, 5}, 1.0), RectShape({0, 0}, {10, 5}, 1.000015), true},
        {"square traced from another vertex", PolygonShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
         PolygonShape({{10, 0}, {10, 10}, {0, 10}, {0, 0}}), true},
        {"square and a shifted square", PolygonShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
         PolygonShape({{0.1, 0}, {10.1, 0}, {10.1, 10}, {0.1, 10}}), false},
        {"same arc", BasicShape2D<Arc>(Arc(1.0, {1, 0}, {0.5403, 0.8415})),
         BasicShape2D<Arc>(Arc(1.0, {1, 0}, {0.5403, 0.8415})), true},
        {"circle and a path of its outline", CircleShape({0, 0}, {1, 0}),
         BasicShape2D<Path>(Path(Circle({0, 0}, {1, 0}, Direction::Positive))), false},
        // Near 1000 mm the rule allows about 0.01 mm, near 0 about 1e-5 mm.
        {"0.005 mm apart near 1000 mm", RectShape({1000, 1000}, {1010, 1010}, 0),
         RectShape({1000.005, 1000}, {1010.005, 1010}, 0), true},
        {"0.005 mm apart near 0", RectShape({0, 0}, {10, 10}, 0), RectShape({0.005, 0}, {10.005, 10}, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDuplicate(c.first, c.second), c.duplicate) << c.name;
}

TEST(ImportShapesTest, FailingPathComparisonCarriesBothShapes)
{
    // Beyond the range of the region arithmetic.
    const BasicShape2dVar big = PolygonShape({{0, 0}, {3e6, 0}, {3e6, 10}, {0, 10}});
    try {
        // Comparing a shape with itself must still fail here, so equality may not be decided by a
        // shortcut before the region arithmetic.
        IsDuplicate(big, big);
        // Reached when nothing was thrown; without it the test would pass silently in that case.
        FAIL() << "no error";
    } catch (const ShapeCompareError& error) {
        // The message of IsDuplicate() comes last, and the count below demands at least one more
        // before it, so the cause stays readable.
        EXPECT_EQ(error.Messages().back(), "IsDuplicate(): Error during shape comparison.");
        EXPECT_GE(error.Messages().size(), 2u);
        EXPECT_EQ(error.first.Get<BasicShape2dVar>().Index(), PathShapeIndex);
        EXPECT_EQ(error.second.Get<BasicShape2dVar>().Index(), PathShapeIndex);
    }
}

// The 10 mm square at (x, y) with a notch of the depth cut into the middle
// of its bottom edge: the notch leaves the box as it is.
BasicShape2dVar NotchedSquare(double x, double y, double depth)
{
    // With depth 0 the notch's corners would coincide in pairs, so the plain four-cornered square
    // is built instead.
    if (depth == 0)
        return PolygonShape({{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}});
    return PolygonShape({{x, y},
                         {x + 4, y},
                         {x + 4, y + depth},
                         {x + 6, y + depth},
                         {x + 6, y},
                         {x + 10, y},
                         {x + 10, y + 10},
                         {x, y + 10}});
}

TEST(ImportShapesTest, PathDuplicatesWithinTheTolerance)
{
    // Each difference is shrunk by 0.01 mm + the tolerance, in whole
    // 1/1000 mm, from both sides before its area counts.
    const struct {
        // With tolerance 0.00001 each side loses about 0.01 mm, 0.02 mm in all: a notch of 0.015
        // mm vanishes, one of 0.03 mm leaves a strip. With tolerance 0.01 the loss is about 0.04
        // mm, and the 0.03 mm notch vanishes too. The shift of 0.005 mm would also vanish, so
        // there the boxes must decide.
        const char* name;
        BasicShape2dVar second;
        double tolerance;
        bool duplicate;
    } cases[] = {
        {"a copy", NotchedSquare(0, 0, 0), 1e-5, true},
        {"shifted by 1 mm", NotchedSquare(1, 0, 0), 1e-5, false},
        {"a notch 0.015 mm deep", NotchedSquare(0, 0, 0.015), 1e-5, true},
        {"a notch 0.03 mm deep", NotchedSquare(0, 0, 0.03), 1e-5, false},
        {"a notch 0.03 mm deep, tolerance 0.01", NotchedSquare(0, 0, 0.03), 0.01, true},
        {"a notch 0.05 mm deep", NotchedSquare(0, 0, 0.05), 1e-5, false},
        // Near 0 the boxes must agree almost absolutely.
        {"shifted by 0.005 mm near 0", NotchedSquare(0.005, 0, 0), 1e-5, false},
        {"shifted by 0.000005 mm near 0", NotchedSquare(0.000005, 0, 0), 1e-5, true},
    };
    const BasicShape2dVar square = NotchedSquare(0, 0, 0);
    for (const auto& c : cases)
        EXPECT_EQ(IsDuplicatePath(square.Get<BasicShape2D<Path>>(), c.second.Get<BasicShape2D<Path>>(), c.tolerance),
                  c.duplicate)
            << c.name;

    // Far from 0 they agree relatively, to about 1e-5 of their size.
    const BasicShape2dVar far = NotchedSquare(1000, 1000, 0);
    // At 1000 mm, 1e-5 of the coordinate is 0.01 mm, which lies between the two shifts.
    const struct {
        double shift;
        bool duplicate;
    } shifts[] = {{0.005, true}, {0.02, false}};
    for (const auto& s : shifts)
        EXPECT_EQ(IsDuplicatePath(far.Get<BasicShape2D<Path>>(),
                                  NotchedSquare(1000 + s.shift, 1000, 0).Get<BasicShape2D<Path>>(), 1e-5),
                  s.duplicate)
            << s.shift;
}

TEST(ImportShapesTest, MatchesBecomeBasicShapes)
{
    const Path contour(Rect<double, 0u>({0, 0}, {4, 2}));
    // Sets what the matches share, then lets the caller add the fields of its kind. The match
    // keeps a pointer to the contour, which therefore has to outlive the call.
    auto match = [&](std::int32_t kind, std::function<void(ShapeMatch&)> set) {
        ShapeMatch m;
        m.kind = kind;
        m.score = 80;
        m.path = &contour;
        set(m);
        return MakeBasicShape(m);
    };
    // Centre (2, 1) with size 4 by 2 covers 0 to 4 and 0 to 2, the same box as the contour.
    auto rectangle = [&](double rotation, double corner) {
        return match(ShapeRectangle, [&](ShapeMatch& m) {
            m.centre = {2, 1};
            m.width = 4;
            m.height = 2;
            m.rotation = rotation;
            m.cornerRadius = corner;
        });
    };

    // Half a millionth of a degree off a half turn still counts as upright. At 45 degrees the
    // result has to be a path.
    const struct {
        double rotation;
        std::size_t kind;
    } turns[] = {{179.9999995, RoundedRectShapeIndex},
                 {-179.9999995, RoundedRectShapeIndex},
                 {0, RoundedRectShapeIndex},
                 {45, PathShapeIndex}};
    for (const auto& t : turns)
        EXPECT_EQ(rectangle(t.rotation, 0.5).Index(), t.kind) << t.rotation;

    const BasicShape2dVar made = rectangle(0, 0.5);
    const auto& rect = made.Get<BasicShape2D<RoundedRect>>();
    EXPECT_EQ(rect.Left(), 0);
    // Top is the greater y: centre 1 plus half the height of 2.
    EXPECT_EQ(rect.Top(), 2);
    EXPECT_EQ(rect.radius, 0.5);
    // The score of 80 is a percentage, the confidence a fraction.
    EXPECT_EQ(rect.Confidence(), 0.8);
    EXPECT_EQ(rect.sourcePath, contour);
    // A corner radius this small is dropped to exactly 0, giving sharp corners.
    EXPECT_EQ(rectangle(0, 0.00009).Get<BasicShape2D<RoundedRect>>().radius, 0);
    // The matcher's reference side may be an upright one.
    const BasicShape2dVar turned = rectangle(90, 0);
    const auto& upright = turned.Get<BasicShape2D<RoundedRect>>();
    // The quarter turn swaps the match's width of 4 and height of 2.
    EXPECT_EQ(upright.Width(), 2);
    EXPECT_EQ(upright.Height(), 4);

    const BasicShape2dVar round = match(ShapeCircle, [](ShapeMatch& m) {
        m.centre = {3, 4};
        m.radius = 2;
    });
    const auto& circle = round.Get<BasicShape2D<Circle>>();
    // The start lies one radius to the right of the centre: 3 + 2 = 5.
    EXPECT_EQ(circle.StartPoint(), P(5, 4));
    EXPECT_EQ(circle.Orientation(), Direction::Positive);

    // A trapezoid has no basic shape of its own here, so the contour itself comes back as a path.
    EXPECT_EQ(match(ShapeTrapezoid, [](ShapeMatch&) {}).Get<BasicShape2D<Path>>(), contour);
    EXPECT_THROW(match(ShapeNone, [](ShapeMatch&) {}).Get<BasicShape2D<Circle>>(), TypeError);
}

TEST(ImportShapesTest, ClockwiseArcMatchGivesNegativeSweep)
{
    // Runs clockwise from (1, 0) to (0, -1).
    Path contour({1, 0});
    contour.ArcAround(-std::numbers::pi / 2, {0, 0});
    ShapeMatch m;
    m.kind = ShapeArc;
    // The match gives the sweep in degrees and without direction; the negative sign expected
    // below, in radians, has to come from the contour.
    m.sweep = 90;
    m.path = &contour;
    const BasicShape2dVar made = MakeBasicShape(m);
    const auto& arc = made.Get<BasicShape2D<Arc>>();
    EXPECT_NEAR(arc.Sweep(), -std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(arc.Center().x, 0, 1e-9);
    EXPECT_NEAR(arc.Center().y, 0, 1e-9);
}

TEST(ImportShapesTest, CompositeShapes)
{
    const BasicShape2dVar outer = RectShape({10, 5}, {0, 0}, 3);
    // The area is that of the box, 10 by 5; the rounded corners take nothing off.
    EXPECT_EQ(outer.Base().BoxArea(), 50);
    const std::vector<BasicShape2dVar> holes{CircleShape({2, 2}, {3, 2}), CircleShape({7, 2}, {8, 2})};
    const CompositeShape2D composite(outer, holes);
    const std::vector<Path> paths = composite.Paths();
    // The outer path comes first, then the holes in their given order, so index 2 is the second
    // circle. The assertion stops the test before a missing index is read.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], RoundedRectToPath(RoundedRect({10, 5}, {0, 0}, 3)));
    EXPECT_EQ(paths[2].Start(), P(8, 2));
    // The holes are not subtracted either.
    EXPECT_EQ(composite.BoxArea(), 50);
    EXPECT_EQ(composite.Confidence(), 0);

    const CompositeShape2D one(outer, {holes[0]});
    EXPECT_EQ(one.ToString(), outer.Base().ToString() + " { " + holes[0].Base().ToString() + " }");

    try {
        // An outer shape without any inner one is refused by the constructor.
        CompositeShape2D(outer, {});
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(),
                  "Error during construction of CompositeShape2D : must have at least one inner shape");
    }
    // Holds a basic shape, so asking for a composite must throw, with the requested type named in
    // the message.
    const Shape2dVar basic(outer);
    try {
        basic.Get<CompositeShape2D>();
        FAIL() << "no error";
    } catch (const TypeError& error) {
        EXPECT_EQ(error.Message(), "Requested type 'Halvorn::CompositeShape2D' is not the stored.");
    }
}

} // namespace
