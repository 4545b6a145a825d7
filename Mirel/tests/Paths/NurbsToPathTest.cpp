// NURBS turned span by span into paths of straight pieces, arcs and Bezier
// pieces, and the box taken from that path.
#include "Paths/CurveConversion.h"

#include "ConversionTestSupport.h"
#include "Curves/AbsCurveVar.h"
#include "Curves/Circle.h"
#include "Curves/Nurbs.h"
#include "Geometry/ChordDistance.h"
#include "PathTestSupport.h"
#include "Paths/ConicNurbs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Halvorn;
using namespace PathTestSupport;
using namespace ConversionTestSupport;

namespace {

constexpr auto Line = Path::Kind::Polyline;
constexpr auto ArcKind = Path::Kind::Arc;
constexpr auto Cubic = Path::Kind::Bezier3;

struct ConversionCase {
    const char* name;
    std::function<Nurbs()> curve;
    Kinds kinds;
    // The points of the path's straight pieces, when they are pinned.
    std::vector<P> linePoints = {};
};

class NurbsToPathTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(NurbsToPathTest, ConvertsSpanBySpan)
{
    const ConversionCase& c = GetParam();
    const Nurbs curve = c.curve();
    const Path path = NurbsToPath(curve, FineLinearizeOptions, EqualAngleMethod);
    EXPECT_EQ(path.Start(), curve.StartPoint());
    EXPECT_EQ(KindsOf(path), c.kinds);
    if (!path.Segments().empty())
        ExpectNear(path.EndPoint(), curve.EndPoint(), 1e-12);
    if (!c.linePoints.empty()) {
        ASSERT_EQ(path.SegmentCount(), 1u);
        EXPECT_EQ(std::get<Path::SeqPolyline>(path.Segments().front()).points, c.linePoints);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsToPathTest,
    ::testing::Values(
        // Two control points for a quadratic: n - p - 1 = 2 spans would start
        // at p = 2, so there is none.
        ConversionCase{"no_span",
                       [] {
                           return Nurbs(UnitWeights({{1, 1}, {2, 2}}), {0, 0, 0, 1, 1});
                       },
                       {}},
        ConversionCase{"degree_one",
                       [] {
                           return Nurbs(UnitWeights({{0, 0}, {1, 0}, {1, 1}, {2, 1}}), {0, 0, 1, 2, 3, 3});
                       },
                       {Line},
                       {{1, 0}, {1, 1}, {2, 1}}},
        // Weights play no part in degree 1.
        ConversionCase{"rational_degree_one",
                       [] {
                           return Nurbs({{{0, 0}, 1}, {{1, 0}, 3}, {{1, 1}, 0.5}}, {0, 0, 1, 2, 2});
                       },
                       {Line},
                       {{1, 0}, {1, 1}}},
        // Full multiplicity at 1: the jump from (1,0) to (1,1) is bridged.
        ConversionCase{"jump",
                       [] {
                           return Nurbs(UnitWeights({{0, 0}, {1, 0}, {1, 1}, {2, 1}}), {0, 0, 1, 1, 2, 2});
                       },
                       {Line},
                       {{1, 0}, {1, 1}, {2, 1}}},
        // Degree 0: points, joined by the bridges between the spans.
        ConversionCase{"degree_zero",
                       [] {
                           return Nurbs(UnitWeights({{0, 0}, {1, 0}, {1, 1}}), {0, 1, 2, 3});
                       },
                       {Line},
                       {{1, 0}, {1, 1}}},
        ConversionCase{"cubic_pieces", ClampedCubic, {Cubic, Cubic}},
        ConversionCase{"cubic_pieces_descending", [] { return WithNegatedKnots(ClampedCubic()); }, {Cubic, Cubic}},
        // The middle control point 0.001 beside the chord: flat within 0.01.
        ConversionCase{"flat_quadratic",
                       [] {
                           return Nurbs(UnitWeights({{0, 0}, {5, 0.001}, {10, 0}}), {0, 0, 0, 1, 1, 1});
                       },
                       {Line},
                       {{10, 0}}},
        ConversionCase{"quarter_circle", [] { return QuarterConic(std::sqrt(0.5)); }, {ArcKind}},
        ConversionCase{"full_circle",
                       [] {
                           return ToNurbs(Circle({0, 0}, {5, 0}, Direction::Negative));
                       },
                       {ArcKind, ArcKind, ArcKind, ArcKind}},
        // A conic that leaves the circle: sampled, not an arc.
        ConversionCase{"off_the_circle", [] { return QuarterConic(0.7); }, {Line}},
        // Degree 4 is never a Bezier piece.
        ConversionCase{
            "quartic",
            [] {
                return Nurbs(UnitWeights({{0, 0}, {2, 4}, {4, -4}, {6, 4}, {8, 0}}), {0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
            },
            {Line}}),
    [](const auto& info) { return std::string(info.param.name); });

// A NURBS is linearised and bounded through the pieces of its path: the same
// points and box as the path gives, for curves whose straight runs come
// before, between and after curved pieces.
TEST(NurbsToPathTest, LinearisationAndBoxAreThoseOfThePath)
{
    const std::vector<Nurbs> curves{
        ClampedCubic(),
        QuarterConic(0.7),
        ToNurbs(Circle({0, 0}, {5, 0}, Direction::Negative)),
        Nurbs(UnitWeights({{0, 0}, {1, 0}, {1, 1}, {2, 1}}), {0, 0, 1, 1, 2, 2}),
        // Flat, curved, flat and curved cubic spans, then a rational one.
        Nurbs({{{0, 0}, 1},
               {{1, 0}, 1},
               {{2, 0}, 1},
               {{3, 0}, 1},
               {{4, 3}, 1},
               {{5, -3}, 1},
               {{6, 0}, 1},
               {{7, 0}, 1},
               {{8, 0}, 1},
               {{9, 2}, 2},
               {{10, 0}, 1}},
              {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8}),
    };
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (const LinearizeMethod method : {ProjectionBasedMethod, EqualAngleMethod}) {
            SCOPED_TRACE(::testing::Message() << "curve " << i << ", method " << method);
            const Path path = NurbsToPath(curves[i], StandardLinearizeOptions, method);
            EXPECT_EQ(curves[i].Linearize(StandardLinearizeOptions, method).Points(),
                      path.Linearize(StandardLinearizeOptions, method).Points());
            const Rect<double, 0u> box = NurbsBoundingBox(curves[i], StandardLinearizeOptions, method);
            const Rect<double, 0u> pathBox = path.BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
            EXPECT_EQ(box.first, pathBox.first);
            EXPECT_EQ(box.second, pathBox.second);
        }
    }
}

// The Bezier pieces of a polynomial curve are the curve itself, span by span.
TEST(NurbsToPathTest, BezierPiecesFollowTheCurve)
{
    for (const Nurbs& curve : {ClampedCubic(), WithNegatedKnots(ClampedCubic())}) {
        const Path path = NurbsToPath(curve, FineLinearizeOptions, EqualAngleMethod);
        ASSERT_EQ(path.SegmentCount(), 2u);
        const double a = curve.StartParameter(), h = (curve.EndParameter() - a) / 2;
        std::size_t k = 0;
        for (auto segment = path.Segments().begin(); segment != path.Segments().end(); ++segment, ++k) {
            const AbsCurveVar piece = path.SegmentCurve(segment);
            for (double s : {0.0, 0.25, 0.5, 0.8, 1.0})
                ExpectNear(piece.Curve().PointAt(s), curve.PointAt(a + h * (static_cast<double>(k) + s)), 1e-12);
        }
    }
}

// The arcs of a circle made NURBS are the circle's quarters.
TEST(NurbsToPathTest, ArcsOfACircle)
{
    const Nurbs circle = ToNurbs(Circle({1, 2}, {6, 2}, Direction::Negative));
    const Path path = NurbsToPath(circle, StandardLinearizeOptions, ProjectionBasedMethod);
    const P ends[] = {{1, -3}, {-4, 2}, {1, 7}, {6, 2}};
    std::size_t k = 0;
    for (const Path::Segment& segment : path.Segments()) {
        const auto& arc = std::get<Path::SeqArc>(segment);
        EXPECT_NEAR(arc.sweep, -pi / 2, 1e-9);
        ExpectNear(arc.end, ends[k++], 1e-12);
    }
    EXPECT_EQ(k, 4u);
}

// A tolerance of 3 mm takes a span 0.9 mm off its chord as a straight piece,
// one of 0.001 mm samples it.
TEST(NurbsToPathTest, RationalSpansFlatWithinTheTolerance)
{
    const Nurbs bump({{{0, 0}, 1}, {{5, 1.8}, 2}, {{10, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    LinearizeOptions coarse = StandardLinearizeOptions;
    coarse.tolerance = 3;
    const Path flat = NurbsToPath(bump, coarse, DerivationBasedMethod);
    ASSERT_EQ(KindsOf(flat), Kinds{Line});
    EXPECT_EQ(std::get<Path::SeqPolyline>(flat.Segments().front()).points, std::vector<P>{P(10, 0)});
    const Path sampled = NurbsToPath(bump, FineLinearizeOptions, DerivationBasedMethod);
    ASSERT_EQ(KindsOf(sampled), Kinds{Line});
    EXPECT_GT(std::get<Path::SeqPolyline>(sampled.Segments().front()).points.size(), 5u);
}

// Over a span whose weights differ a lot the curve crowds into a small part
// of the parameter, where the sampler's minimum step stops it: the straight
// pieces still keep within the tolerance.
TEST(NurbsToPathTest, StraightPiecesKeepTheToleranceWhereTheSpeedVaries)
{
    const Nurbs curve({{{0, 0}, 1}, {{30, 40}, 60}, {{60, -40}, 60}, {{90, 0}, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    for (LinearizeMethod method : {ProjectionBasedMethod, DerivationBasedMethod}) {
        const Path path = NurbsToPath(curve, StandardLinearizeOptions, method);
        ASSERT_EQ(KindsOf(path), Kinds{Line});
        const auto& points = std::get<Path::SeqPolyline>(path.Segments().front()).points;
        double farthest = 0;
        for (int j = 0; j <= 2000; ++j) {
            const P q = curve.PointAt(j / 2000.0);
            double best = DistanceToSegment(path.Start(), points.front(), q);
            for (std::size_t k = 1; k < points.size(); ++k)
                best = std::fmin(best, DistanceToSegment(points[k - 1], points[k], q));
            farthest = std::fmax(farthest, best);
        }
        EXPECT_LE(farthest, StandardLinearizeOptions.tolerance) << method;
    }
}

TEST(NurbsBoundingBoxTest, IsTheBoxOfTheConvertedPath)
{
    // Bezier pieces and arcs are bounded exactly.
    const Rect<double, 0u> quarter = NurbsBoundingBox(QuarterConic(std::sqrt(0.5)), StandardLinearizeOptions, 0);
    EXPECT_NEAR(quarter.Left(), 0, 1e-12);
    EXPECT_NEAR(quarter.Right(), 10, 1e-12);
    EXPECT_NEAR(quarter.Bottom(), 0, 1e-12);
    EXPECT_NEAR(quarter.Top(), 10, 1e-12);
    const Nurbs curve = ClampedCubic();
    const Rect<double, 0u> cubic = NurbsBoundingBox(curve, FineLinearizeOptions, 2);
    double top = 0;
    for (int j = 0; j <= 20000; ++j)
        top = std::fmax(top, curve.PointAt(j / 10000.0).y);
    EXPECT_NEAR(cubic.Top(), top, 1e-8);
    EXPECT_EQ(cubic.Left(), 0.0);
    EXPECT_EQ(cubic.Right(), 6.0);
    // A curve without a span: its start point.
    const Rect<double, 0u> none =
        NurbsBoundingBox(Nurbs(UnitWeights({{1, 1}, {2, 2}}), {0, 0, 0, 1, 1}), FineLinearizeOptions, 2);
    EXPECT_EQ(none.Left(), none.Right());
    EXPECT_EQ(none.Bottom(), none.Top());
}

} // namespace
