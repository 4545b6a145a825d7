/*
 * Checks how stored path segments turn into full curves, and how AbsCurveVar holds any of those
 * curves. A segment may lack its start, so Path::CurveOf takes the preceding point as well, while
 * Path::EndPointOf works from the segment alone. The last test goes through the curve kinds by
 * number and checks what the holder offers for each.
 */
#include "Curves/AbsCurveVar.h"
#include "Paths/Path.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

TEST(SegmentCurvesTest, EachSegmentBecomesItsCurve)
{
    // Lies away from the circle's, ellipse's and NURBS's own starts, so a curve that wrongly began
    // at the preceding point would show up.
    const P start(7, 7);
    struct Case {
        Path::Segment segment;
        CurveKind kind;
        P curveStart;
        P end;
    };
    const Case cases[] = {
        {Path::SeqArc({7, 9}, pi), CurveKind::Arc, start, {7, 9}},
        {Path::SeqCircle({0, 0}, {1, 0}, Direction::Negative), CurveKind::Circle, {1, 0}, {1, 0}},
        {Path::SeqBezier2({8, 8}, {9, 7}), CurveKind::Bezier2, start, {9, 7}},
        {Path::SeqBezier3({8, 8}, {9, 8}, {10, 7}), CurveKind::Bezier3, start, {10, 7}},
        {Path::SeqEllipse(0, 0, pi / 2, 2, 1, {0, 0}), CurveKind::EllipticalArc, {2, 0}, {0, 1}},
        {Path::SeqNurbs({{{1, 1}, 1}, {{2, 2}, 1}, {{3, 1}, 1}}, {0, 0, 0, 1, 1, 1}), CurveKind::Nurbs, {1, 1}, {3, 1}},
        {Path::SeqPolyline({{8, 7}, {8, 8}}), CurveKind::Polyline, start, {8, 8}},
    };
    for (const Case& c : cases) {
        const AbsCurveVar curve = Path::CurveOf(c.segment, start);
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(curve.Kind(), c.kind) << kind;
        const Curve2D& k = curve.Curve();
        // Asks for StartParameter because a curve's range need not begin at 0; an arc runs over
        // its angles.
        EXPECT_NEAR(k.PointAt(k.StartParameter()).DistanceTo(c.curveStart), 0, 1e-12) << kind;
        EXPECT_NEAR(k.EndPoint().DistanceTo(c.end), 0, 1e-12) << kind;
        // The end worked out without a start point must agree with the end of the built curve.
        EXPECT_NEAR(Path::EndPointOf(c.segment).DistanceTo(c.end), 0, 1e-12) << kind;
        // Circles, elliptical arcs and NURBS do not depend on the point before them.
        if (c.kind == CurveKind::Circle || c.kind == CurveKind::EllipticalArc || c.kind == CurveKind::Nurbs) {
            // Compared exactly, since a different preceding point must not enter the calculation
            // at all.
            EXPECT_EQ(Path::CurveOf(c.segment, {-50, 3}).Curve().EndPoint(), k.EndPoint()) << kind;
        }
    }
}

TEST(SegmentCurvesTest, EndPointsOfSpecialSegments)
{
    // A negative first radius mirrors the ellipse: its end is (0, 1).
    const Path::SeqEllipse mirrored(0, 0, pi / 2, -2, 1, {0, 0});
    EXPECT_NEAR(mirrored.EndPoint().DistanceTo(P(0, 1)), 0, 1e-12);
    // A run without points ends at the origin, not where it starts.
    EXPECT_EQ(Path::SeqPolyline().EndPoint(), P(0, 0));

    try {
        // The segment itself accepts a whole turn; the error is raised when the Arc is built from
        // it.
        Path::CurveOf(Path::SeqArc({1, 0}, 2 * pi), {0, 0});
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "Arc: Angle >= 2 Pi. Creating circle is not possible.");
    }
    // With no curve inside, CurveOf throws but AsSeqCurve answers with a null pointer, which
    // callers have to check.
    EXPECT_THROW(Path::CurveOf(Path::Segment(), {0, 0}), Failure);
    EXPECT_EQ(Path::AsSeqCurve(Path::Segment()), nullptr);
}

TEST(SegmentCurvesTest, AddPolylineTwiceMakesOneRun)
{
    Path path;
    path.AddPolyline({{1, 0}, {1, 1}});
    path.AddPolyline({{0, 1}});
    ASSERT_EQ(path.SegmentCount(), 1u);
    // The second call extends the last run. The path's start (0, 0) is not among the run's points.
    EXPECT_EQ(std::get<Path::SeqPolyline>(path.Segments().front()).points, (std::vector<P>{{1, 0}, {1, 1}, {0, 1}}));
}

TEST(AbsCurveVarTest, KindsAndInterfaces)
{
    const Nurbs nurbs({{{0, 0}, 1}, {{1, 1}, 1}, {{2, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    // The order matters: each curve's index must equal the number of its CurveKind, and the checks
    // below pick out kinds by index.
    const AbsCurveVar curves[] = {
        AbsCurveVar(),
        Circle({0, 0}, {1, 0}, Direction::Positive),
        Bezier2({0, 0}, {1, 1}, {2, 0}),
        Bezier3({0, 0}, {1, 1}, {2, 1}, {3, 0}),
        Arc(1, {1, 0}, {0, 1}),
        EllipticalArc(0, 0, 1, 2, 1, {0, 0}),
        nurbs,
        ActiveNurbsSegment(0.5, nurbs),
        Polyline({0, 0}, {{1, 0}}),
        SimpleLine({0, 0}, {1, 0}),
    };
    for (int i = 0; i < 10; ++i) {
        const AbsCurveVar& curve = curves[i];
        EXPECT_EQ(static_cast<int>(curve.Kind()), i);
        EXPECT_EQ(curve.IsEmpty(), i == 0);
        // Smooth() gives null for the empty holder (0), the NURBS (6) and the polyline (8), but
        // not for the single active NURBS segment (7).
        const bool smooth = i != 0 && i != 6 && i != 8;
        EXPECT_EQ(curve.Smooth() != nullptr, smooth) << i;
        // Curve() throws on the empty holder, so its length cannot be asked for.
        if (i != 0) {
            EXPECT_GT(curve.Curve().Length(), 0) << i;
        }
    }
    // A copy holds an equal curve of the same kind.
    const AbsCurveVar copy = curves[6];
    EXPECT_EQ(std::get<Nurbs>(copy).ControlPoints(), nurbs.ControlPoints());
    try {
        curves[0].Curve();
        ADD_FAILURE() << "no error";
    } catch (const TypeError& e) {
        EXPECT_EQ(e.Message(), "AbsCurveVar: no curve stored");
    }
}

} // namespace
