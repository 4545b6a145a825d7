/*
 * Checks how curves, whole paths and rectangles are carried through an affine map. The
 * parameterised tests settle which segment kinds a map makes of a circle or an arc; later ones
 * send whole paths through TransformPath. ExpectPointwiseImage samples source and image at equal
 * parameters, so it serves where the parameterisation survives. Where a conic becomes a NURBS, the
 * tests compare end points, the distance from the image ellipse or the enclosed area instead.
 * OrientedArea gives the sense of rotation, which a mirror has to reverse.
 */
#include "Curves/AbsCurveVar.h"
#include "Curves/CurveTransformation.h"
#include "Geometry/PolylineArea.h"
#include "Geometry/Transformation.h"
#include "PathTestSupport.h"
#include "Paths/CurveSegments.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// The entries are given row by row: x' = m00 x + m01 y + t.x. So Matrix(1, 1, 0, 1) takes (1, 1)
// to (2, 1).
Transformation Matrix(double m00, double m01, double m10, double m11, P t = P(0, 0))
{
    return Transformation(CompositeDeformation(1e-10, {m00, m01, m10, m11}), t);
}

// A positive angle turns counter-clockwise about the origin, and t is added after the turn.
Transformation Turn(double angle, P t = P(0, 0))
{
    return Transformation(DeformationInfo(1e-10, angle, 1, 1, 0), t);
}

// The orientation of a closed path: the sign of the area of its linearisation.
double OrientedArea(const Path& path)
{
    // Chords stand in for the curves, so the size is approximate; callers use just the sign, which
    // is positive for counter-clockwise.
    return SignedArea(path.Linearize(FineLinearizeOptions, EqualAngleMethod));
}

// Every segment of the image holds, at each local parameter, the image of the
// source's point there: same segment count, same parameterisation.
void ExpectPointwiseImage(const Transformation& map, const Path& source, const Path& image, double eps)
{
    // The loop below takes its range from the source alone, so unequal counts must stop here.
    // ASSERT leaves this helper only; the calling test carries on.
    ASSERT_EQ(image.SegmentCount(), source.SegmentCount());
    ExpectNear(image.Start(), map.Apply(source.Start()), eps, "start");
    const double n = static_cast<double>(source.SegmentCount());
    // The step 0.125 is exact in binary, so t meets each joint and the end n without drift. Three
    // segments give 25 samples, from 0 to 3.
    for (double t = 0; t <= n; t += 0.125) {
        SCOPED_TRACE(t);
        ExpectNear(image.PointAt(t), map.Apply(source.PointAt(t)), eps);
    }
}

// ---- Circles ----------------------------------------------------------------

struct CircleCase {
    // Becomes the suffix of the test name, so it has to be unique and may hold only letters,
    // digits and underscores.
    const char* name;
    Transformation map;
    Path::Kind kind;
    // Counter-clockwise image (+1) or clockwise (-1) of a counter-clockwise circle.
    double orientation;
};

class CircleTransformationTest : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleTransformationTest, FollowsTheImageIncludingItsSense)
{
    const CircleCase& c = GetParam();
    // Radius 5 around a centre away from the origin, so that an image which forgets to move the
    // centre is noticed.
    const Circle circle(P(3, 1), P(8, 1), Direction::Positive);
    const Path image = ElementTransformation(c.map, circle);
    ASSERT_EQ(image.SegmentCount(), 1u);
    EXPECT_EQ(Path::KindOf(image.Segments().front()), c.kind);
    // The product is positive when both signs agree: a clockwise image has a negative area, which
    // times -1 is above zero.
    EXPECT_GT(OrientedArea(image) * c.orientation, 0.0);
    if (c.kind != Path::Kind::Nurbs) {
        ExpectPointwiseImage(c.map, Path(circle), image, 1e-9);
    } else {
        // A NURBS image is not compared at inner parameters. Both ends must fall on the image of
        // the start point, which also shows that it closes.
        ExpectNear(image.Start(), c.map.Apply(circle.StartPoint()), 1e-9);
        ExpectNear(image.EndPoint(), c.map.Apply(circle.StartPoint()), 1e-9);
    }
}

// Equal scales keep a circle, unequal ones along perpendicular axes give an ellipse, and a shear
// gives a NURBS. The orientation is the sign of the determinant: mirror_scaled has -2 * 2 = -4,
// hence -1, while shear has 1 * 1 - 1 * 0 = 1, hence +1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircleTransformationTest,
    ::testing::Values(CircleCase{"rotation", Turn(pi / 2, P(1, 2)), Path::Kind::Circle, 1},
                      CircleCase{"uniform_scale", Matrix(3, 0, 0, 3), Path::Kind::Circle, 1},
                      CircleCase{"mirror_y", Matrix(1, 0, 0, -1), Path::Kind::Circle, -1},
                      CircleCase{"mirror_scaled", Matrix(-2, 0, 0, 2), Path::Kind::Circle, -1},
                      CircleCase{"mirror_info", Transformation(DeformationInfo(1e-10, 0.3, -1, 1, 0), P(0, 0)),
                                 Path::Kind::Circle, -1},
                      CircleCase{"stretch", Matrix(2, 0, 0, 1), Path::Kind::Ellipse, 1},
                      CircleCase{"stretch_mirrored", Matrix(-2, 0, 0, 1), Path::Kind::Ellipse, -1},
                      CircleCase{"turned_stretch", Transformation(DeformationInfo(1e-10, 0.7, 1, 3, 0), P(-1, 0)),
                                 Path::Kind::Ellipse, 1},
                      CircleCase{"shear", Matrix(1, 1, 0, 1), Path::Kind::Nurbs, 1},
                      CircleCase{"shear_mirrored", Matrix(-1, 1, 0, 1), Path::Kind::Nurbs, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CircleTransformationTest, MirrorExchangesTheDirectionBothWays)
{
    const Transformation mirror = Matrix(1, 0, 0, -1);
    for (const Direction d : {Direction::Positive, Direction::Negative}) {
        const Path image = ElementTransformation(mirror, Circle(P(2, 3), P(4, 3), d));
        const auto& circle = std::get<Path::SeqCircle>(image.Segments().front());
        // Exact equality is asked for, since the mirror merely changes the sign of y.
        EXPECT_EQ(circle.centre, P(2, -3));
        EXPECT_EQ(circle.point, P(4, -3));
        EXPECT_NE(circle.direction, d);
    }
}

TEST(CircleTransformationTest, StretchGivesEllipseOfScaledRadii)
{
    const Circle circle(P(0, 0), P(5, 0), Direction::Positive);
    const Path image = ElementTransformation(Matrix(2, 0, 0, 1), circle);
    const auto& e = std::get<Path::SeqEllipse>(image.Segments().front());
    // The radius 5 becomes 5 * 2 = 10 along x and 5 * 1 = 5 along y, while the angles are taken
    // over from the circle, so equal parameters still name matching points.
    EXPECT_DOUBLE_EQ(e.rotation, 0.0);
    EXPECT_DOUBLE_EQ(e.radius1, 10.0);
    EXPECT_DOUBLE_EQ(e.radius2, 5.0);
    EXPECT_DOUBLE_EQ(e.startAngle, circle.StartParameter());
    EXPECT_DOUBLE_EQ(e.endAngle, circle.EndParameter());
    EXPECT_EQ(image.Start(), P(10, 0));

    const Path mirrored = ElementTransformation(Matrix(-2, 0, 0, 1), circle);
    // The mirror shows in the sign of the first radius: 5 * -2 = -10. Code that needs a length has
    // to take the absolute value.
    EXPECT_DOUBLE_EQ(std::get<Path::SeqEllipse>(mirrored.Segments().front()).radius1, -10.0);
}

// ---- Arcs -------------------------------------------------------------------

struct ArcCase {
    const char* name;
    Transformation map;
    // In radians, positive for counter-clockwise.
    double sweep;
    // One entry for each resulting segment, in path order, so its length is also the expected
    // segment count. The list of sweeps is read at the same index and needs an entry wherever this
    // one holds Arc.
    std::vector<Path::Kind> kinds;
    // The sweeps of the resulting arcs, where they are arcs.
    std::vector<double> sweeps;
};

class ArcTransformationTest : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcTransformationTest, GivesTheSegmentsOfTheMap)
{
    const ArcCase& c = GetParam();
    // Around (0, 0) with radius 4, from the angle 0.3.
    const P a(4 * std::cos(0.3), 4 * std::sin(0.3));
    // Computed from the same angle and radius as the start, so that sweep and end points agree and
    // the centre of the arc is the origin. The check of split arcs below counts on that centre.
    const P e(4 * std::cos(0.3 + c.sweep), 4 * std::sin(0.3 + c.sweep));
    const Arc arc(c.sweep, a, e);
    const Path image = ElementTransformation(c.map, arc);
    // Has to hold before the loop, which indexes kinds by the position of the segment.
    ASSERT_EQ(image.SegmentCount(), c.kinds.size());
    std::size_t k = 0;
    for (const Path::Segment& s : image.Segments()) {
        EXPECT_EQ(Path::KindOf(s), c.kinds[k]) << k;
        if (const auto* piece = std::get_if<Path::SeqArc>(&s)) {
            EXPECT_NEAR(piece->sweep, c.sweeps[k], 1e-12) << k;
        }
        ++k;
    }
    ExpectNear(image.Start(), c.map.Apply(a), 1e-9, "start");
    ExpectNear(image.EndPoint(), c.map.Apply(e), 1e-9, "end");
    // A split arc spans the parameters 0 to 2 while its source spans 0 to 1, so pointwise
    // comparison fits a single segment only.
    if (c.kinds.size() == 1 && c.kinds[0] != Path::Kind::Nurbs)
        ExpectPointwiseImage(c.map, Path(AbsCurveVar(arc)), image, 1e-9);
    // Every image point of a split arc lies on the image circle.
    if (c.kinds.size() == 2) {
        const P centre = c.map.Apply(P(0, 0));
        // The radius is measured on the image, as the map may scale: 4 becomes 12 under
        // mirror_split.
        const double r = c.map.Apply(a).DistanceTo(centre);
        for (double t = 0; t <= 2; t += 0.125)
            EXPECT_NEAR(image.PointAt(t).DistanceTo(centre), r, 1e-9) << t;
    }
}

using K = Path::Kind;

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcTransformationTest,
    ::testing::Values(ArcCase{"rotation_split", Turn(0.4), 1.6 * pi, {K::Arc, K::Arc}, {pi, 0.6 * pi}},
                      ArcCase{"rotation_kept", Turn(0.4), 1.4 * pi, {K::Arc}, {1.4 * pi}},
                      ArcCase{"rotation_clockwise_split", Turn(0.4), -1.6 * pi, {K::Arc, K::Arc}, {-pi, -0.6 * pi}},
                      ArcCase{"mirror_kept", Matrix(1, 0, 0, -1), 1.4 * pi, {K::Arc}, {-1.4 * pi}},
                      ArcCase{"mirror_split", Matrix(-3, 0, 0, 3), 1.6 * pi, {K::Arc, K::Arc}, {-pi, -0.6 * pi}},
                      ArcCase{"translation_never_split", Transformation(P(5, -2)), 1.9 * pi, {K::Arc}, {1.9 * pi}},
                      ArcCase{"stretch", Matrix(2, 0, 0, 1), 1.6 * pi, {K::Ellipse}, {}},
                      ArcCase{"stretch_mirrored", Matrix(1, 0, 0, -0.5), -0.7 * pi, {K::Ellipse}, {}},
                      ArcCase{"shear", Matrix(1, 1, 0, 1), 0.5 * pi, {K::Nurbs}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A flat arc is parameterised by its chord; its elliptical image must still
// begin and end at the images of its end points.
TEST(ArcTransformationTest, FlatArcUnderStretchKeepsItsEnds)
{
    // A chord of 10 with a sweep of 1e-6 means a radius of about 1e7. Doubles of that size are
    // some 2e-9 apart, so the ends are compared to 1e-6 and not to the 1e-9 used elsewhere.
    const Arc arc(1e-6, P(1, 1), P(11, 1));
    const Transformation map = Matrix(2, 0, 0, 1, P(0, 3));
    const Path image = ElementTransformation(map, arc);
    ASSERT_EQ(image.SegmentCount(), 1u);
    EXPECT_EQ(Path::KindOf(image.Segments().front()), K::Ellipse);
    ExpectNear(image.PointAt(0), map.Apply(arc.StartPoint()), 1e-6, "start");
    ExpectNear(image.EndPoint(), map.Apply(arc.EndPoint()), 1e-6, "end");
}

// ---- Elliptical arcs and the other curves -----------------------------------

TEST(EllipticalArcTransformationTest, NearlyEqualRadiiBecomeEqual)
{
    const EllipticalArc arc(0.2, 0, 2, 3.0000000001, 3, P(1, 1));
    const Path image = ElementTransformation(Turn(0.5), arc);
    const auto& e = std::get<Path::SeqEllipse>(image.Segments().front());
    // The source radii differ by 1e-10, yet the image must hold exactly equal ones. The signs are
    // left out because a radius may be negative. The segment stays an ellipse all the same.
    EXPECT_EQ(std::fabs(e.radius1), std::fabs(e.radius2));
    ExpectPointwiseImage(Turn(0.5), Path(AbsCurveVar(arc)), image, 1e-9);
}

TEST(EllipticalArcTransformationTest, ShearedMapGivesNurbsBetweenTheImagedEnds)
{
    const EllipticalArc arc(0.2, 0.5, 2, 4, 2, P(1, 1));
    const Transformation map = Matrix(1, 0.5, 0, 1);
    const Path image = ElementTransformation(map, arc);
    ASSERT_EQ(image.SegmentCount(), 1u);
    EXPECT_EQ(Path::KindOf(image.Segments().front()), K::Nurbs);
    // The curve's own parameter is the angle, so it starts at PointAt(0.5), whereas the path made
    // from it runs from 0 to 1.
    ExpectNear(image.Start(), map.Apply(arc.PointAt(0.5)), 1e-9);
    ExpectNear(image.EndPoint(), map.Apply(arc.EndPoint()), 1e-9);
    for (double t = 0; t <= 1; t += 0.0625) {
        // Every point lies near the image ellipse: mapped back, it is a point
        // of the source ellipse, whose radial distance is 1 in its own frame.
        const P back = Transformation::Inverse(map).Apply(image.PointAt(t)) - arc.Centre();
        // The map of the arc takes the unit circle to the ellipse about the origin, which is why
        // the centre was subtracted first. Its inverse brings the end of the semi-axis of length 4
        // back to distance 1.
        const DeformMatrix unit = arc.Map().InverseMatrix();
        EXPECT_NEAR(Halvorn::Length(unit.Apply(back)), 1.0, 0.01) << t;
    }
}

TEST(CurveImageTest, PointCurvesMapThroughTheirPoints)
{
    // The columns (1, -0.5) and (2, 1) are not perpendicular, so this map shears. An affine map
    // may still be applied to control points directly, with weights and knots unchanged, so these
    // curves keep their parameterisation where a circle would not.
    const Transformation map = Matrix(1, 2, -0.5, 1, P(3, 4));
    const std::vector<AbsCurveVar> curves = {
        Bezier2(P(0, 0), P(1, 2), P(3, 0)),
        Bezier3(P(0, 0), P(1, 2), P(2, -2), P(3, 0)),
        Nurbs({{{0, 0}, 1}, {{1, 2}, 0.5}, {{3, 2}, 2}, {{4, 0}, 1}}, {0, 0, 0, 0.5, 1, 1, 1}),
        Polyline(P(1, 1), {P(2, 1), P(2, 5)}),
        SimpleLine(P(1, 1), P(-2, 3)),
    };
    for (const AbsCurveVar& curve : curves) {
        SCOPED_TRACE(static_cast<int>(curve.Kind()));
        ExpectPointwiseImage(map, Path(curve), ElementTransformation(map, curve), 1e-9);
    }
}

TEST(CurveImageTest, NurbsSpanAndEmptyUnionHaveNoRule)
{
    const Nurbs curve({{{0, 0}, 1}, {{1, 2}, 1}, {{3, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    // Both are valid values of the union for which no image is defined, so the call has to throw
    // and not return an empty path.
    for (const AbsCurveVar& c : {AbsCurveVar(ActiveNurbsSegment(0.5, curve)), AbsCurveVar()}) {
        try {
            ElementTransformation(Turn(1), c);
            // Without this line a call that returns normally would let the test pass.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& e) {
            EXPECT_EQ(e.Message(), "ElementTransformation: unknown type for translation!");
        }
    }
}

// ---- Paths ------------------------------------------------------------------

TEST(PathTransformationTest, NegligibleTranslationLeavesThePath)
{
    const Path path = MixedPath();
    // A shift of 1e-11 gives back an equal path, one of 1e-9 is carried out, so the limit lies
    // between the two. The comparisons are exact, as a tolerance would hide such small shifts.
    EXPECT_EQ(TransformPath(Transformation(P(1e-11, 0)), path), path);
    const Path moved = TransformPath(Transformation(P(1e-9, 0)), path);
    EXPECT_NE(moved, path);
    EXPECT_EQ(moved.Start(), P(1e-9, 0));
    ExpectPointwiseImage(Transformation(P(1e-9, 0)), path, moved, 1e-12);
}

TEST(PathTransformationTest, StartPointAloneMapsToItsImage)
{
    // The start point is held apart from the segments, so it has to be mapped even when there are
    // none: (2, 0) turns to (0, 2) and moves to (1, 2).
    const Path image = TransformPath(Turn(pi / 2, P(1, 0)), Path(P(2, 0)));
    ExpectNear(image.Start(), P(1, 2), 1e-12);
    EXPECT_EQ(image.SegmentCount(), 0u);
}

TEST(PathTransformationTest, StraightRunsMergeOnlyWhereTheyMeet)
{
    Path separated(P(0, 0));
    separated.LineTo({10, 0});
    separated.AppendArc(Path::SeqArc({10, 10}, pi));
    separated.LineTo({0, 10});
    // The arc keeps the two lines apart, so nothing may be merged across it.
    EXPECT_EQ(TransformPath(Turn(0.3), separated).SegmentCount(), 3u);

    Path adjacent(P(0, 0));
    // AppendAsIs leaves two neighbouring straight runs in the source, so the merging seen below is
    // the work of TransformPath.
    adjacent.AppendAsIs(Path::SeqPolyline({{1, 0}}));
    adjacent.AppendAsIs(Path::SeqPolyline({{1, 1}, {2, 1}}));
    const Path merged = TransformPath(Turn(0.3), adjacent);
    ASSERT_EQ(merged.SegmentCount(), 1u);
    // One point from the first run and two from the second; the start point belongs to the path
    // and is not counted.
    EXPECT_EQ(std::get<Path::SeqPolyline>(merged.Segments().front()).points.size(), 3u);
}

TEST(PathTransformationTest, MirroredClosedOutlinesAllReverse)
{
    // A square, a circle and a rounded outline: under a mirror every one of
    // them turns from counter-clockwise to clockwise.
    Path rounded(P(0, 0));
    rounded.LineTo({10, 0});
    rounded.AppendArc(Path::SeqArc({10, 10}, pi));
    rounded.LineTo({0, 10});
    rounded.AppendArc(Path::SeqArc({0, 0}, pi));
    const std::vector<Path> outlines = {Path(Rect<double, 0u>(P(0, 0), P(4, 3))),
                                        Path(Circle(P(0, 0), P(2, 0), Direction::Positive)), rounded};
    for (const Path& outline : outlines) {
        // Guards the check that follows: a source that was already clockwise would make a negative
        // image area meaningless.
        ASSERT_GT(OrientedArea(outline), 0.0);
        EXPECT_LT(OrientedArea(TransformPath(Matrix(-1, 0, 0, 1), outline)), 0.0);
    }
}

// The maps whose images keep every segment's kind and parameterisation.
std::vector<Transformation> ExactMaps()
{
    // Chosen by hand to cover a shift, a quarter turn, mirrors, stretches and exchanged axes. The
    // last one, with determinant -(2 * 0.5) = -1, exchanges the axes, mirrors and stretches at
    // once.
    std::vector<Transformation> maps = {Transformation(P(3, -1)), Turn(pi / 2),        Matrix(1, 0, 0, -1),
                                        Matrix(2, 0, 0, 1),       Matrix(-2, 0, 0, 1), Matrix(0, -3, 3, 0, P(1, 1)),
                                        Matrix(0, 2, 0.5, 0)};
    // The fixed seed makes a failure repeatable, as the same build draws the same maps on each
    // run.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> angle(-pi, pi);
    std::uniform_real_distribution<double> scale(0.2, 4.0);
    std::uniform_real_distribution<double> shift(-50, 50);
    for (int k = 0; k < 40; ++k) {
        // Odd k mirrors. When k is divisible by three both scales have the same size, so circles
        // stay circles: k = 3 gives a mirrored uniform map, k = 6 a plain one.
        const double sx = scale(random) * (k % 2 ? -1 : 1);
        const double sy = k % 3 ? scale(random) : std::fabs(sx);
        maps.emplace_back(DeformationInfo(1e-10, angle(random), sx, sy, 0), P(shift(random), shift(random)));
    }
    return maps;
}

TEST(PathTransformationTest, ImagePointsAreTheMappedSourcePoints)
{
    Path turns(P(1, 1));
    turns.AppendArc(Path::SeqArc({5, 1}, -0.8 * pi));
    turns.AppendAsIs(Path::SeqCircle({5, 4}, {5, 1}, Direction::Negative));
    // Swapped radii: the ellipse is stored turned by a quarter, so that axis-parallel
    // maps keep it an ellipse.
    turns.AppendEllipse(Path::SeqEllipse(0, 3, 1, 2, 4, {8, 1}));
    turns.LineTo({9, 9});
    const std::vector<Path> sources = {MixedPath(), turns};
    for (const Transformation& map : ExactMaps()) {
        const DeformMatrix m = map.GetDeformation().GetLinearMatrix();
        // Random maps have no name, so the matrix is put into the failure message.
        SCOPED_TRACE(testing::Message() << m.m00 << " " << m.m01 << " " << m.m10 << " " << m.m11);
        for (const Path& source : sources)
            ExpectPointwiseImage(map, source, TransformPath(map, source), 1e-9);
    }
}

TEST(PathTransformationTest, ShearedPathStaysNearTheImage)
{
    // The columns (1, 0.2) and (0.7, 1.3) are not perpendicular, so circles and arcs cannot keep
    // their kind.
    const Transformation map = Matrix(1, 0.7, 0.2, 1.3, P(2, 2));
    const Path source = MixedPath();
    const Path image = TransformPath(map, source);
    ExpectNear(image.Start(), map.Apply(source.Start()), 1e-9);
    ExpectNear(image.EndPoint(), map.Apply(source.EndPoint()), 1e-9);
    // The image's outline covers the mapped source outline within the
    // approximation error of its conics.
    const Polyline exact = TransformPolyline(map, source.Linearize(FineLinearizeOptions, EqualAngleMethod));
    const Polyline approx = image.Linearize(FineLinearizeOptions, EqualAngleMethod);
    // The areas are signed, so an image running the wrong way round fails too. The margin is one
    // percent of the exact area.
    EXPECT_NEAR(SignedArea(approx), SignedArea(exact), 0.01 * std::fabs(SignedArea(exact)));
}

// ---- Rectangles and segments ------------------------------------------------

TEST(TransformedRectTest, BoundsTheImageOfTheRectangle)
{
    struct Case {
        Rect<double, 0u> rect;
        Transformation map;
        Rect<double, 0u> box;
    };
    // The second rectangle has its corners exchanged and must give the same box as the first. In
    // the third, a square of side 2 turned by 45 degrees has corners at x = -sqrt(2) and sqrt(2)
    // and reaches up to 2 sqrt(2), after which the shift adds 1 to x.
    const std::vector<Case> cases = {
        {{P(0, 0), P(10, 5)}, Turn(pi / 2), {P(-5, 0), P(0, 10)}},
        {{P(10, 5), P(0, 0)}, Turn(pi / 2), {P(-5, 0), P(0, 10)}},
        {{P(0, 0), P(2, 2)},
         Turn(pi / 4, P(1, 0)),
         {P(1 - std::sqrt(2.0), 0), P(1 + std::sqrt(2.0), 2 * std::sqrt(2.0))}},
        {{P(-1, -1), P(1, 1)}, Matrix(1, 1, 0, 1), {P(-2, -1), P(2, 1)}},
    };
    for (const Case& c : cases) {
        const Rect<double, 0u> box = TransformedRectBoundingBox(c.rect, c.map);
        EXPECT_NEAR(box.Left(), c.box.Left(), 1e-12);
        EXPECT_NEAR(box.Right(), c.box.Right(), 1e-12);
        EXPECT_NEAR(box.Bottom(), c.box.Bottom(), 1e-12);
        EXPECT_NEAR(box.Top(), c.box.Top(), 1e-12);
    }
}

TEST(CurveSegmentsTest, HoldsTheCurveAsOneSegment)
{
    const Nurbs nurbs({{{0, 0}, 1}, {{1, 2}, 0.5}, {{3, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    // A segment does not hold its start point, so the expected values drop the first point of each
    // curve: three points of a Bezier2 leave two. An empty polyline still gives one segment,
    // without points.
    const std::vector<std::pair<AbsCurveVar, Path::Segment>> cases = {
        {Circle(P(1, 1), P(3, 1), Direction::Negative), Path::SeqCircle(P(1, 1), P(3, 1), Direction::Negative)},
        {Bezier2(P(0, 0), P(1, 2), P(3, 0)), Path::SeqBezier2(P(1, 2), P(3, 0))},
        {Bezier3(P(0, 0), P(1, 2), P(2, 2), P(3, 0)), Path::SeqBezier3(P(1, 2), P(2, 2), P(3, 0))},
        {Arc(-1.0, P(0, 0), P(2, 0)), Path::SeqArc(P(2, 0), -1.0)},
        {EllipticalArc(0.5, 0, 1, 4, 2, P(1, 1)), Path::SeqEllipse(0.5, 0, 1, 4, 2, P(1, 1))},
        {nurbs, Path::SeqNurbs(nurbs.ControlPoints(), nurbs.Knots())},
        {Polyline(P(0, 0), {P(1, 0), P(1, 1)}), Path::SeqPolyline({P(1, 0), P(1, 1)})},
        {Polyline(P(0, 0), {}), Path::SeqPolyline()},
    };
    for (const auto& [curve, segment] : cases) {
        const Path::SegmentList segments = CurveToSegments(curve);
        ASSERT_EQ(segments.size(), 1u);
        EXPECT_EQ(segments.front(), segment) << static_cast<int>(curve.Kind());
    }
}

TEST(CurveSegmentsTest, LinesAndSpansAreRefused)
{
    const Nurbs curve({{{0, 0}, 1}, {{1, 2}, 1}, {{3, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    // A SimpleLine is refused here although ElementTransformation accepts it, so callers must deal
    // with lines before converting.
    for (const AbsCurveVar& c :
         {AbsCurveVar(SimpleLine(P(0, 0), P(1, 1))), AbsCurveVar(ActiveNurbsSegment(0.5, curve)), AbsCurveVar()}) {
        try {
            CurveToSegments(c);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            // The blank at the beginning belongs to the message and is compared as well.
            EXPECT_EQ(e.Message(), " tried to convert unknown curve type");
        }
    }
}

} // namespace
