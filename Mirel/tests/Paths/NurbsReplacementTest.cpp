// Paths with their NURBS segments replaced by straight pieces, arcs and
// Bezier pieces.
#include "Paths/CurveConversion.h"

#include "ConversionTestSupport.h"
#include "Curves/AbsCurveVar.h"
#include "Curves/Circle.h"
#include "PathTestSupport.h"
#include "Paths/ConicNurbs.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace Halvorn;
using namespace PathTestSupport;
using namespace ConversionTestSupport;

namespace {

// Carries over all control points, the first included, so the segment knows its own start even
// where the path before it ends elsewhere.
Path::SeqNurbs AsSegment(const Nurbs& curve)
{
    return Path::SeqNurbs(curve.ControlPoints(), curve.Knots());
}

TEST(NurbsReplacementTest, ReplacesEveryNurbsAndKeepsTheRest)
{
    const Path mixed = MixedPath();
    const Path replaced = ReplaceNurbs(mixed, FineLinearizeOptions, EqualAngleMethod);
    // The rational quadratic of the mixed path is sampled into a straight run.
    const Kinds kinds{Path::Kind::Polyline, Path::Kind::Arc,      Path::Kind::Bezier2, Path::Kind::Bezier3,
                      Path::Kind::Ellipse,  Path::Kind::Polyline, Path::Kind::Circle,  Path::Kind::Polyline};
    EXPECT_EQ(KindsOf(mixed)[5], Path::Kind::Nurbs);
    EXPECT_EQ(KindsOf(replaced), kinds);
    EXPECT_EQ(replaced.Start(), mixed.Start());
    EXPECT_EQ(replaced.EndPoint(), mixed.EndPoint());
    // Every segment but the NURBS comes through unchanged.
    auto from = mixed.Segments().begin();
    auto to = replaced.Segments().begin();
    // The two lists are walked in step with only the first one's end as the limit. That works
    // because the NURBS at index 5 becomes exactly one run here: its neighbours, an ellipse and a
    // circle, give it nothing to merge with.
    for (; from != mixed.Segments().end(); ++from, ++to) {
        if (Path::KindOf(*from) != Path::Kind::Nurbs) {
            EXPECT_EQ(*from, *to);
        }
    }
    // The straight run lies on the NURBS from its start to its end.
    const Nurbs nurbs = std::get<Nurbs>(mixed.SegmentCurve(std::next(mixed.Segments().begin(), 5)));
    // A run stores the points after its start, so its last point is the end of the NURBS.
    const auto& run = std::get<Path::SeqPolyline>(*std::next(replaced.Segments().begin(), 5)).points;
    ExpectNear(run.back(), nurbs.EndPoint(), 1e-12);
    std::vector<P> dense;
    // The distance to the nearest sample is never less than the distance to the curve, so the
    // samples must lie close together for the 1e-3 limit below to be met by points that are on the
    // curve.
    for (int j = 0; j <= 4000; ++j)
        dense.push_back(nurbs.PointAt(j / 4000.0));
    for (const P& p : run) {
        double nearest = 1e9;
        for (const P& q : dense)
            nearest = std::fmin(nearest, p.DistanceTo(q));
        EXPECT_LT(nearest, 1e-3);
    }
}

TEST(NurbsReplacementTest, MergesStraightRuns)
{
    // Straight runs merge, also with the straight pieces of a replaced NURBS.
    Path path(P(0, 0));
    path.AppendAsIs(Path::SeqPolyline({{1, 0}}));
    path.AppendAsIs(Path::SeqPolyline({{2, 0}, {2, 1}}));
    // Five knots for three control points make degree 5 - 3 - 1 = 1, so the two spans are
    // straight. The curve starts at (2, 1), where the run before it ends, and that point must not
    // appear twice in the merged run.
    path.AppendAsIs(AsSegment(Nurbs(UnitWeights({{2, 1}, {3, 1}, {3, 2}}), {0, 0, 1, 2, 2})));
    path.AppendAsIs(Path::SeqPolyline({{4, 2}}));
    path.AppendArc(Path::SeqArc({6, 2}, pi));
    const Path replaced = ReplaceNurbs(path, StandardLinearizeOptions, EqualAngleMethod);
    // Stops the test on a mismatch, since the lookups below need a run in front and an arc at the
    // back.
    ASSERT_EQ(KindsOf(replaced), (Kinds{Path::Kind::Polyline, Path::Kind::Arc}));
    EXPECT_EQ(std::get<Path::SeqPolyline>(replaced.Segments().front()).points,
              (std::vector<P>{{1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {4, 2}}));
    EXPECT_EQ(std::get<Path::SeqArc>(replaced.Segments().back()), Path::SeqArc({6, 2}, pi));
}

TEST(NurbsReplacementTest, NurbsWithoutASpanContributesNothing)
{
    Path path(P(0, 0));
    path.LineTo({5, 0});
    // Two control points with five knots make degree 2, which needs at least three points, so
    // there is no span to convert. The next segment has no knots at all. Neither may leave a
    // bridge to (7, 7), so the run still ends at (5, 0), where the arc has to begin.
    path.AppendAsIs(AsSegment(Nurbs(UnitWeights({{7, 7}, {8, 8}}), {0, 0, 0, 1, 1})));
    path.AppendAsIs(Path::SeqNurbs(UnitWeights({{7, 7}, {8, 8}}), {}));
    path.AppendArc(Path::SeqArc({5, 4}, pi));
    const Path replaced = ReplaceNurbs(path, StandardLinearizeOptions, EqualAngleMethod);
    ASSERT_EQ(KindsOf(replaced), (Kinds{Path::Kind::Polyline, Path::Kind::Arc}));
    EXPECT_EQ(std::get<Path::SeqPolyline>(replaced.Segments().front()).points, std::vector<P>{P(5, 0)});
}

// A NURBS that begins away from the previous end is reached by a straight
// piece, so its pieces keep their place.
TEST(NurbsReplacementTest, BridgesToANurbsThatBeginsElsewhere)
{
    // The quarter arc ends at (10, 0) and the cubic begins at (0, 0), so a run of one point has to
    // lead there. Without it the first Bezier piece would take (10, 0) as its start and have
    // another shape.
    Path path(P(0, 0));
    path.AppendArc(Path::SeqArc({10, 0}, pi / 2));
    path.AppendAsIs(AsSegment(ClampedCubic()));
    const Path replaced = ReplaceNurbs(path, FineLinearizeOptions, EqualAngleMethod);
    ASSERT_EQ(KindsOf(replaced),
              (Kinds{Path::Kind::Arc, Path::Kind::Polyline, Path::Kind::Bezier3, Path::Kind::Bezier3}));
    EXPECT_EQ(std::get<Path::SeqPolyline>(*std::next(replaced.Segments().begin())).points, std::vector<P>{P(0, 0)});
    // Index 2 is the piece for the first span, which covers the parameters 0 to 1 of the cubic.
    // Its local 0.5 is therefore also 0.5 on the whole curve.
    const AbsCurveVar first = replaced.SegmentCurve(std::next(replaced.Segments().begin(), 2));
    ExpectNear(first.Curve().PointAt(0.5), ClampedCubic().PointAt(0.5), 1e-12);
}

TEST(NurbsReplacementTest, CircleMadeNurbsBecomesArcs)
{
    const Circle circle({0, 0}, {3, 0}, Direction::Positive);
    Path path(P(3, 0));
    // The NURBS begins at (3, 0), which is the start of the path, so no joining piece comes before
    // the arcs.
    path.AppendSegment(AsSegment(ToNurbs(circle)));
    const Path replaced = ReplaceNurbs(path, StandardLinearizeOptions, ProjectionBasedMethod);
    EXPECT_EQ(KindsOf(replaced), Kinds(4, Path::Kind::Arc));
    // Four quarters of radius 3 are 1.5 pi long each, 6 pi together.
    EXPECT_NEAR(replaced.Length(), 6 * pi, 1e-9);
}

} // namespace
