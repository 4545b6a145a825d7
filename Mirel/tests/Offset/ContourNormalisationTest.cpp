/*
 * Checks the passes that bring a contour into a normal form: fusing arcs of one circle, joining
 * straight segments and dropping collinear points, and choosing the segment a closed contour
 * starts with. It also checks the tally of curves by kind. Two builders make inputs in which every
 * arc or straight piece is a segment of its own, so that the passes have something to fuse.
 * Results are compared exactly where a point has to be carried over unchanged, and within a small
 * margin where it is computed.
 */
#include "Curves/AbsCurveVar.h"
#include "Offset/ShapeMatching.h"
#include "Support/Goof.h"

#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Halvorn;
using ShapeTestSupport::Matching;
using ShapeTestSupport::OnCircle;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

// Arcs of the circle one after the other from the angle a0, each of the
// given sweep.
Path Arcs(const P& centre, double r, double a0, const std::vector<double>& sweeps)
{
    Path path(OnCircle(centre, r, a0));
    double a = a0;
    for (const double sweep : sweeps) {
        // The angle is summed and not wrapped, so a full turn ends at a0 + 2 pi, and its end point
        // can miss the start by rounding. A negative sweep runs clockwise.
        a += sweep;
        path.AppendArc(Path::SeqArc(OnCircle(centre, r, a), sweep));
    }
    return path;
}

// A path of separate straight segments through the points.
Path Lines(const std::vector<P>& points)
{
    Path path(points.front());
    // Point 0 is already the path's start. Each later point becomes a run of one point, so n
    // points give n - 1 segments.
    for (std::size_t i = 1; i < points.size(); ++i)
        path.AppendAsIs(Path::SeqPolyline({points[i]}));
    return path;
}

// The reference is into the path's own segments, so the path must outlive it. std::get throws if
// the segment is not a straight run.
const Path::SeqPolyline& OnlyRun(const Path& path)
{
    EXPECT_EQ(path.SegmentCount(), 1u);
    return std::get<Path::SeqPolyline>(path.Segments().front());
}

TEST(ContourNormalisationTest, ArcsOfAFullTurnBecomeOneCircleEitherWayRound)
{
    const ShapeMatching m = Matching();
    struct Case {
        const char* name;
        std::vector<double> sweeps;
        Direction direction;
    };
    const Case cases[] = {
        {"four counter-clockwise quarters", {pi / 2, pi / 2, pi / 2, pi / 2}, Direction::Positive},
        {"four clockwise quarters", {-pi / 2, -pi / 2, -pi / 2, -pi / 2}, Direction::Negative},
        {"two halves", {pi, pi}, Direction::Positive},
        {"three clockwise thirds", {-2 * pi / 3, -2 * pi / 3, -2 * pi / 3}, Direction::Negative},
    };
    for (const Case& c : cases) {
        const Path arcs = Arcs({3, 4}, 5, 0.3, c.sweeps);
        const Path merged = m.MergeArcs(arcs, m.positionTolerance);
        ASSERT_EQ(merged.SegmentCount(), 1u) << c.name;
        const auto& circle = std::get<Path::SeqCircle>(merged.Segments().front());
        EXPECT_NEAR(circle.centre.x, 3, 1e-9) << c.name;
        EXPECT_NEAR(circle.centre.y, 4, 1e-9) << c.name;
        // Compared exactly: the circle has to pass through the original start point, not one
        // recomputed from centre and radius.
        EXPECT_EQ(circle.point, arcs.Start()) << c.name;
        EXPECT_EQ(circle.direction, c.direction) << c.name;
    }
}

TEST(ContourNormalisationTest, ArcsOfOneCentreMergeOthersStay)
{
    const ShapeMatching m = Matching();
    const Path two = Arcs({0, 0}, 5, 0, {pi / 6, pi / 6});
    const Path merged = m.MergeArcs(two, m.positionTolerance);
    ASSERT_EQ(merged.SegmentCount(), 1u);
    const auto& arc = std::get<Path::SeqArc>(merged.Segments().front());
    // The sweeps add up, pi / 6 + pi / 6, while the end point below is taken over exactly from the
    // second arc.
    EXPECT_NEAR(arc.sweep, pi / 3, 1e-12);
    EXPECT_EQ(merged.Start(), two.Start());
    EXPECT_EQ(arc.end, two.EndPoint());

    // The second arc about a centre 0.05 mm away.
    Path apart = Arcs({0, 0}, 5, 0, {pi / 6});
    const P c2{0.05, 0};
    const P from = apart.EndPoint();
    // Radius and angle are measured again from c2, so that the second arc begins exactly where the
    // first ends, with a radius of about 4.957 instead of 5. The path has no gap, and only the
    // different circle can keep the arcs apart.
    const double a = std::atan2(from.y - c2.y, from.x - c2.x);
    apart.AppendArc(Path::SeqArc(OnCircle(c2, std::hypot(from.x - c2.x, from.y - c2.y), a + pi / 6), pi / 6));
    EXPECT_EQ(m.MergeArcs(apart, m.positionTolerance), apart);
}

TEST(ContourNormalisationTest, ArcsMergeAcrossTheStartOfAClosedContour)
{
    const ShapeMatching m = Matching();
    // A slot whose outline starts in the middle of its right-hand arc.
    const P right{10, 0};
    Path slot = Arcs(right, 2, 0, {pi / 2});
    slot.LineTo({0, 2});
    slot.AppendArc(Path::SeqArc({0, -2}, pi));
    slot.LineTo({10, -2});
    slot.AppendArc(Path::SeqArc(OnCircle(right, 2, 0), pi / 2));
    const Path merged = m.MergeArcs(slot, m.positionTolerance);
    // Five segments go in. The last quarter, (10, -2) to (12, 0), and the first, (12, 0) to (10,
    // 2), become one half circle, so the start moves back from (12, 0) to (10, -2) and the lower
    // line is now the last segment.
    ASSERT_EQ(merged.SegmentCount(), 4u);
    const auto& first = std::get<Path::SeqArc>(merged.Segments().front());
    EXPECT_NEAR(first.sweep, pi, 1e-12);
    EXPECT_NEAR(merged.Start().x, 10, 1e-12);
    EXPECT_NEAR(merged.Start().y, -2, 1e-12);
    EXPECT_NEAR(first.end.x, 10, 1e-12);
    EXPECT_NEAR(first.end.y, 2, 1e-12);
    EXPECT_TRUE(std::holds_alternative<Path::SeqPolyline>(merged.Segments().back()));
    EXPECT_NEAR(Length(merged.EndPoint() - merged.Start()), 0.0, 1e-12);
}

TEST(ContourNormalisationTest, StraightRunsJoinAndLoseCollinearPoints)
{
    const ShapeMatching m = Matching();
    struct Case {
        const char* name;
        std::vector<P> points;
        P start;
        // The points after the start; the last one repeats the start because the contour is
        // closed.
        std::vector<P> run;
    };
    // The last two cases enclose the limit for a collinear point: on a side 40 long, one that is
    // 0.0005 off is dropped and one that is 0.002 off stays.
    const Case cases[] = {
        {"four sides from a corner",
         {{0, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}},
         {0, 0},
         {{40, 0}, {40, 20}, {0, 20}, {0, 0}}},
        {"five segments from the middle of a side",
         {{20, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}, {20, 0}},
         {40, 0},
         {{40, 20}, {0, 20}, {0, 0}, {40, 0}}},
        // The point after the start lies on the side as well: the run must
        // still close where it begins.
        {"a side split twice around the start",
         {{20, 0}, {30, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}, {20, 0}},
         {40, 0},
         {{40, 20}, {0, 20}, {0, 0}, {40, 0}}},
        {"a point 0.0005 mm off its side",
         {{0, 0}, {20, 0.0005}, {40, 0}, {40, 20}, {0, 20}, {0, 0}},
         {0, 0},
         {{40, 0}, {40, 20}, {0, 20}, {0, 0}}},
        {"a point 0.002 mm off its side",
         {{0, 0}, {20, 0.002}, {40, 0}, {40, 20}, {0, 20}, {0, 0}},
         {0, 0},
         {{20, 0.002}, {40, 0}, {40, 20}, {0, 20}, {0, 0}}},
    };
    for (const Case& c : cases) {
        // Joining comes first: it makes one run of the separate segments, and a point can only be
        // dropped between neighbours within a run.
        const Path joined = m.JoinStraightRuns(Lines(c.points));
        const Path simple = m.SimplifyStraightRuns(joined);
        EXPECT_EQ(simple.Start(), c.start) << c.name;
        EXPECT_EQ(OnlyRun(simple).points, c.run) << c.name;
    }
}

TEST(ContourNormalisationTest, ASlotKeepsItsSegmentsAndStartsWithAnArc)
{
    const ShapeMatching m = Matching();
    Path slot(P(0, -2));
    slot.LineTo({10, -2});
    slot.AppendArc(Path::SeqArc({10, 2}, pi));
    slot.LineTo({0, 2});
    slot.AppendArc(Path::SeqArc({0, -2}, pi));
    const Path joined = m.JoinStraightRuns(slot);
    // The contour is turned by one segment: the line from (0, -2) to (10, -2) goes from the front
    // to the back, which leaves arc, line, arc, line, still closed at (10, -2).
    ASSERT_EQ(joined.SegmentCount(), 4u);
    EXPECT_TRUE(std::holds_alternative<Path::SeqArc>(joined.Segments().front()));
    EXPECT_EQ(joined.Start(), P(10, -2));
    EXPECT_EQ(joined.EndPoint(), P(10, -2));

    // Without straight runs nothing changes.
    const Path circle = Arcs({0, 0}, 1, 0, {pi, pi / 2});
    // The two arcs share a circle but stay separate, as fusing them is left to MergeArcs.
    EXPECT_EQ(m.JoinStraightRuns(circle), circle);
}

TEST(ContourNormalisationTest, StartAtNearestSegmentRotatesTheContour)
{
    const Path square = Lines({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    // The top side is 1 away from (9, 11), the right side sqrt(2), so the contour starts where the
    // top side begins, at (10, 10).
    const Path turned = ShapeMatching::StartAtNearestSegment(square, {9, 11});
    EXPECT_EQ(turned.Start(), P(10, 10));
    EXPECT_EQ(turned.SegmentCount(), 4u);
    EXPECT_EQ(turned.EndPoint(), P(10, 10));
    // The corner (0, 0) is nearest here and belongs to both the first and the last side; the first
    // one wins, so nothing is turned.
    EXPECT_EQ(ShapeMatching::StartAtNearestSegment(square, {-1, -1}), square);
}

TEST(ContourNormalisationTest, CountCurvesAddsUp)
{
    Path path(P(0, 0));
    path.LineTo({10, 0});
    path.AppendArc(Path::SeqArc({10, 10}, pi / 2));
    CurveCounts counts;
    CountCurves(path, counts);
    // A LineTo counts as a polyline, which is why lines is among the counts that stay 0 below.
    EXPECT_EQ(counts.polylines, 1);
    EXPECT_EQ(counts.arcs, 1);
    EXPECT_EQ(counts.segments, 2);
    EXPECT_EQ(counts.paths, 1);
    EXPECT_EQ(counts.nurbs + counts.lines + counts.ellipticalArcs + counts.bezier2 + counts.bezier3 + counts.circles,
              0);
    EXPECT_EQ(counts.path, &path);
    // Counting adds to what is already there, so a second call with the same path doubles the
    // numbers.
    CountCurves(path, counts);
    EXPECT_EQ(counts.polylines, 2);
    EXPECT_EQ(counts.arcs, 2);
    EXPECT_EQ(counts.segments, 4);
    EXPECT_EQ(counts.paths, 2);
}

} // namespace
