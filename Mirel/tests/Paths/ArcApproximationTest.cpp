// Paths reduced to lines and arcs, and NURBS reduced span by span.
#include "Paths/CurveConversion.h"

#include "ConversionTestSupport.h"
#include "Curves/AbsCurveVar.h"
#include "Curves/Circle.h"
#include "PathTestSupport.h"
#include "Paths/ConicNurbs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>

using namespace Halvorn;
using namespace PathTestSupport;
using namespace ConversionTestSupport;

namespace {

LinearizeSettings Settings(double tolerance)
{
    LinearizeSettings settings{EqualAngleMethod, FineLinearizeOptions};
    settings.options.tolerance = tolerance;
    return settings;
}

Path::SeqNurbs AsSegment(const Nurbs& curve)
{
    return Path::SeqNurbs(curve.ControlPoints(), curve.Knots());
}

// A quadratic of four spans on {0,0,0,1,2,3,4,4,4}: the weights 2 of the
// first and the fifth control point leave only the second span polynomial;
// the rational spans are no arcs and far from flat.
Nurbs MixedQuadratic()
{
    return Nurbs({{{0, 0}, 2}, {{2, 4}, 1}, {{4, -2}, 1}, {{6, 3}, 1}, {{8, -3}, 2}, {{10, 0}, 1}},
                 {0, 0, 0, 1, 2, 3, 4, 4, 4});
}

TEST(ReduceNurbsTest, KeepsTheSpansThatAreNoLineBezierOrArcAsNurbsPieces)
{
    const Nurbs curve = MixedQuadratic();
    const Path reduced = ReduceNurbs(curve, Settings(0.01));
    ASSERT_EQ(KindsOf(reduced), (Kinds{Path::Kind::Nurbs, Path::Kind::Bezier2, Path::Kind::Nurbs}));
    EXPECT_EQ(reduced.Start(), curve.StartPoint());
    // Each piece is the curve over its own spans, in the curve's parameter.
    const auto first = std::get<Nurbs>(reduced.SegmentCurve(reduced.Segments().begin()));
    const auto middle = reduced.SegmentCurve(std::next(reduced.Segments().begin()));
    const auto last = std::get<Nurbs>(reduced.SegmentCurve(std::prev(reduced.Segments().end())));
    EXPECT_TRUE(first.IsClamped());
    EXPECT_EQ(first.StartParameter(), 0.0);
    EXPECT_EQ(first.EndParameter(), 1.0);
    EXPECT_EQ(last.StartParameter(), 2.0);
    EXPECT_EQ(last.EndParameter(), 4.0);
    for (double s : {0.0, 0.3, 0.5, 1.0}) {
        ExpectNear(first.PointAt(s), curve.PointAt(s), 1e-12);
        ExpectNear(middle.Curve().PointAt(s), curve.PointAt(1 + s), 1e-12);
        ExpectNear(last.PointAt(2 + 2 * s), curve.PointAt(2 + 2 * s), 1e-12);
    }
}

// Descending knots give the same pieces (the pending runs are cut from the
// curve with its knots made ascending).
TEST(ReduceNurbsTest, DescendingKnotsGiveTheSamePieces)
{
    EXPECT_EQ(ReduceNurbs(WithNegatedKnots(MixedQuadratic()), Settings(0.01)),
              ReduceNurbs(MixedQuadratic(), Settings(0.01)));
}

TEST(ReduceNurbsTest, ArcsAndSpansThatCannotBeReduced)
{
    const Path circle = ReduceNurbs(ToNurbs(Circle({0, 0}, {2, 0}, Direction::Positive)), Settings(0.01));
    EXPECT_EQ(KindsOf(circle), Kinds(4, Path::Kind::Arc));
    EXPECT_NEAR(circle.Length(), 4 * pi, 1e-9);
    // Nothing reduced: the span itself, not tested again.
    const Nurbs conic = QuarterConic(0.7);
    const Path kept = ReduceNurbs(conic, Settings(0.01));
    ASSERT_EQ(KindsOf(kept), Kinds{Path::Kind::Nurbs});
    EXPECT_EQ(std::get<Path::SeqNurbs>(kept.Segments().front()), AsSegment(conic));
}

struct ApproximationCase {
    const char* name;
    std::function<Path()> path;
    double tolerance;
    Kinds kinds;
    // The points of the first segment when it is a straight run and they are pinned.
    std::vector<P> firstRun = {};
};

class ApproximateByArcsTest : public ::testing::TestWithParam<ApproximationCase> {};

TEST_P(ApproximateByArcsTest, ReducesToLinesAndArcs)
{
    const ApproximationCase& c = GetParam();
    const Path path = c.path();
    const Path result = ApproximateByArcs(path, Settings(c.tolerance));
    EXPECT_EQ(result.Start(), path.Start());
    EXPECT_EQ(KindsOf(result), c.kinds);
    if (!path.Segments().empty())
        ExpectNear(result.EndPoint(), path.EndPoint(), c.tolerance / 2);
    if (!c.firstRun.empty()) {
        ASSERT_FALSE(result.Segments().empty());
        EXPECT_EQ(std::get<Path::SeqPolyline>(result.Segments().front()).points, c.firstRun);
    }
}

// A line, one curve and a line along the x axis.
Path Between(const Path::Segment& segment, const P& from, const P& to)
{
    Path path(P(0, 0));
    path.LineTo(from);
    path.AppendSegment(segment);
    path.LineTo(to);
    return path;
}

// The arc from (10, 0) to (20, 0) whose middle lies the height above the chord.
Path::SeqArc ArcOfHeight(double height)
{
    return Path::SeqArc({20, 0}, -4 * std::atan(2 * height / 10));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApproximateByArcsTest,
    ::testing::Values(
        ApproximationCase{"empty", [] { return Path(P(1, 2)); }, 0.01, {}},
        // A square of 1 micrometre: its run lies within K of its (closed) chord;
        // what remains is one straight piece to the end point.
        ApproximationCase{"everything_collapses",
                          [] {
                              Path path(P(3, 3));
                              path.AddPolyline({{3.001, 3}, {3.001, 3.001}, {3, 3.001}, {3, 3}});
                              return path;
                          },
                          0.01,
                          {Path::Kind::Polyline},
                          {{3, 3}}},
        // Points within K = 0.005 of the chord are simplified away.
        ApproximationCase{"straight_run_simplified",
                          [] {
                              Path path(P(0, 0));
                              path.AddPolyline({{1, 0.001}, {2, 0}, {3, -0.004}, {4, 0}});
                              return path;
                          },
                          0.01,
                          {Path::Kind::Polyline},
                          {{4, 0}}},
        // A circle is as far from its chord as its diameter.
        ApproximationCase{
            "small_circle_becomes_a_line",
            [] {
                return Between(Path::SeqCircle({10, 0.002}, {10, 0}, Direction::Positive), {10, 0}, {20, 0});
            },
            0.01,
            {Path::Kind::Polyline},
            {{20, 0}}},
        ApproximationCase{
            "circle_kept",
            [] {
                return Between(Path::SeqCircle({10, 0.003}, {10, 0}, Direction::Positive), {10, 0}, {20, 0});
            },
            0.01,
            {Path::Kind::Polyline, Path::Kind::Circle, Path::Kind::Polyline},
            {{10, 0}}},
        ApproximationCase{"flat_arc_becomes_a_line",
                          [] {
                              return Between(ArcOfHeight(0.004), {10, 0}, {30, 0});
                          },
                          0.01,
                          {Path::Kind::Polyline},
                          {{30, 0}}},
        ApproximationCase{"arc_kept",
                          [] {
                              return Between(ArcOfHeight(0.006), {10, 0}, {30, 0});
                          },
                          0.01,
                          {Path::Kind::Polyline, Path::Kind::Arc, Path::Kind::Polyline},
                          {{10, 0}}},
        ApproximationCase{"flat_bezier_becomes_a_line",
                          [] {
                              return Between(Path::SeqBezier3({13, 0.004}, {17, -0.004}, {20, 0}), {10, 0}, {30, 0});
                          },
                          0.01,
                          {Path::Kind::Polyline},
                          {{30, 0}}},
        ApproximationCase{"bezier_kept",
                          [] {
                              return Between(Path::SeqBezier3({13, 1}, {17, -1}, {20, 0}), {10, 0}, {30, 0});
                          },
                          0.01,
                          {Path::Kind::Polyline, Path::Kind::Bezier3, Path::Kind::Polyline},
                          {{10, 0}}},
        ApproximationCase{"nurbs_circle_becomes_arcs",
                          [] {
                              Path path(P(2, 0));
                              path.AppendSegment(AsSegment(ToNurbs(Circle({0, 0}, {2, 0}, Direction::Negative))));
                              return path;
                          },
                          0.01, Kinds(4, Path::Kind::Arc)},
        ApproximationCase{"nurbs_reduced_in_part",
                          [] {
                              Path path(P(0, 0));
                              path.AppendSegment(AsSegment(MixedQuadratic()));
                              return path;
                          },
                          0.02,
                          {Path::Kind::Nurbs, Path::Kind::Bezier2, Path::Kind::Nurbs}},
        // The cubic lies farther than K from its chord: its two spans become
        // Bezier pieces.
        ApproximationCase{"polynomial_nurbs_becomes_beziers",
                          [] {
                              Path path(P(0, 0));
                              path.AppendSegment(AsSegment(ClampedCubic()));
                              return path;
                          },
                          0.01,
                          {Path::Kind::Bezier3, Path::Kind::Bezier3}},
        ApproximationCase{"nurbs_without_a_span_contributes_nothing",
                          [] {
                              Path path(P(0, 0));
                              path.LineTo({5, 0});
                              path.AppendAsIs(Path::SeqNurbs(UnitWeights({{7, 7}, {8, 8}}), {}));
                              path.LineTo({10, 0});
                              return path;
                          },
                          0.01,
                          {Path::Kind::Polyline},
                          {{10, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reduced pieces of a NURBS that begins away from the previous end keep
// their place: a straight piece leads to its start.
TEST(ApproximateByArcsTest, BridgesToANurbsThatBeginsElsewhere)
{
    Path path(P(0, 0));
    path.AppendArc(Path::SeqArc({10, 0}, pi / 2));
    path.AppendAsIs(AsSegment(ClampedCubic()));
    const Path result = ApproximateByArcs(path, Settings(0.01));
    ASSERT_EQ(KindsOf(result),
              (Kinds{Path::Kind::Arc, Path::Kind::Polyline, Path::Kind::Bezier3, Path::Kind::Bezier3}));
    const AbsCurveVar first = result.SegmentCurve(std::next(result.Segments().begin(), 2));
    ExpectNear(first.Curve().PointAt(0.5), ClampedCubic().PointAt(0.5), 1e-12);
}

} // namespace
