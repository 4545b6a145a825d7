/*
 * Checks Path::Reversed against outlines whose backward form is written out by hand, and then
 * against properties that hold for a longer path. The table cases compare whole paths with ==, so
 * the start point, the order of the segments and their numbers must match without tolerance. The
 * later tests cover knot values, a sampled walk in both directions, a gap before a circle and a
 * segment that holds no curve.
 */
#include "PathTestSupport.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// Goes through AppendAsIs, so a circle that starts away from the path's current end leaves a gap
// instead of being joined by a line.
Path Build(const P& start, std::initializer_list<Path::Segment> segments)
{
    Path path(start);
    for (const Path::Segment& segment : segments)
        path.AppendAsIs(segment);
    return path;
}

struct ReversalCase {
    const char* name;
    Path input;
    Path expected;
    // Whether reversing the expected path gives back the input exactly (an
    // elliptical arc's end point at pi is off the axis by rounding).
    bool exactBack = true;
};

class PathReversalTest : public ::testing::TestWithParam<ReversalCase> {};

TEST_P(PathReversalTest, RunsTheOutlineBackwards)
{
    const ReversalCase& c = GetParam();
    EXPECT_EQ(c.input.Reversed(), c.expected);
    if (c.exactBack) {
        EXPECT_EQ(c.expected.Reversed(), c.input);
    }
}

// A segment stores its end but not its start, so reversing shifts the points by one: start (0, 0)
// with run (1, 0), (1, 1) becomes start (1, 1) with run (1, 0), (0, 0). Arc sweeps change sign,
// ellipse angles swap, and NURBS weights travel with their control points. In emptyRun the result
// starts at (1, 0), the last point reached, although an empty run's own end point is the origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathReversalTest,
    ::testing::Values(
        ReversalCase{"polyline", Build({0, 0}, {Path::SeqPolyline({{1, 0}, {1, 1}})}),
                     Build({1, 1}, {Path::SeqPolyline({{1, 0}, {0, 0}})})},
        ReversalCase{"longRun", Build({0.5, -1}, {Path::SeqPolyline({{3, -1}, {3, 2.5}, {-1.5, 2.5}})}),
                     Build({-1.5, 2.5}, {Path::SeqPolyline({{3, 2.5}, {3, -1}, {0.5, -1}})})},
        ReversalCase{"polylineAndArc", Build({0, 0}, {Path::SeqPolyline({{10, 0}}), Path::SeqArc({10, 10}, pi / 2)}),
                     Build({10, 10}, {Path::SeqArc({10, 0}, -pi / 2), Path::SeqPolyline({{0, 0}})})},
        ReversalCase{"beziers",
                     Build({0, 0}, {Path::SeqBezier2({1, 1}, {2, 0}), Path::SeqBezier3({3, 1}, {4, 1}, {5, 0})}),
                     Build({5, 0}, {Path::SeqBezier3({4, 1}, {3, 1}, {2, 0}), Path::SeqBezier2({1, 1}, {0, 0})})},
        ReversalCase{"circle", Build({1, 0}, {Path::SeqCircle({0, 0}, {1, 0}, Direction::Positive)}),
                     Build({1, 0}, {Path::SeqCircle({0, 0}, {1, 0}, Direction::Negative)})},
        ReversalCase{"ellipse", Build({-2, 0}, {Path::SeqEllipse(0, pi, 0, 2, 1, {0, 0})}),
                     Build({2, 0}, {Path::SeqEllipse(0, 0, pi, 2, 1, {0, 0})}), false},
        ReversalCase{"nurbs",
                     Build({0, 0}, {Path::SeqNurbs({{{0, 0}, 1}, {{1, 1}, 0.5}, {{2, 0}, 1}, {{3, 0}, 2}},
                                                   {0, 0, 0, 1, 3, 3, 3})}),
                     Build({3, 0}, {Path::SeqNurbs({{{3, 0}, 2}, {{2, 0}, 1}, {{1, 1}, 0.5}, {{0, 0}, 1}},
                                                   {0, 0, 0, 2, 3, 3, 3})})},
        ReversalCase{"emptyRun", Build({0, 0}, {Path::SeqPolyline({{1, 0}}), Path::SeqPolyline()}),
                     Build({1, 0}, {Path::SeqPolyline(), Path::SeqPolyline({{0, 0}})})},
        ReversalCase{"noSegments", Path(P(4, 2)), Path(P(4, 2))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathReversalTest, KnotsRunFromZeroUp)
{
    struct Case {
        std::vector<double> knots;
        std::vector<double> reversed;
    };
    // Each reversed knot is the last knot minus the one at the mirrored place: {5, 6, 8} gives 8 -
    // 8, 8 - 6, 8 - 5, which is {0, 2, 3}. Lists of one knot or none must work too.
    const Case cases[] = {
        {{0, 0, 0, 1, 2, 2, 2}, {0, 0, 0, 1, 2, 2, 2}},
        {{0, 0, 1, 3, 3}, {0, 0, 2, 3, 3}},
        {{5, 6, 8}, {0, 2, 3}},
        {{7}, {0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Path path;
        path.AppendAsIs(Path::SeqNurbs({}, c.knots));
        EXPECT_EQ(std::get<Path::SeqNurbs>(path.Reversed().Segments().front()).knots, c.reversed);
    }
}

TEST(PathReversalTest, ReversedTwiceIsTheSamePathAndEveryPointIsMet)
{
    const Path path = MixedPath();
    const Path reversed = path.Reversed();
    EXPECT_EQ(reversed.Reversed(), path);
    EXPECT_EQ(reversed.SegmentCount(), path.SegmentCount());
    ExpectNear(reversed.Start(), path.EndPoint(), 1e-12);
    ExpectNear(reversed.EndPoint(), path.Start(), 1e-12);
    EXPECT_NEAR(reversed.Length(), path.Length(), 1e-9);
    // The reversed path at N - t is the path at t.
    const double n = path.EndParameter();
    // The step of 1/16 is exact in binary, so t meets every segment joint and n itself without
    // rounding drift.
    for (double t = 0; t <= n; t += 0.0625)
        ExpectNear(reversed.PointAt(n - t), path.PointAt(t), 1e-9, std::to_string(t).c_str());
}

TEST(PathReversalTest, AGapBeforeACircleStaysAStraightJump)
{
    // (0,0) -> (10,0), a gap to the circle at (20,0), then up to (20,5).
    const Path path =
        Build({0, 0}, {Path::SeqPolyline({{10, 0}}), Path::SeqCircle({19, 0}, {20, 0}, Direction::Positive),
                       Path::SeqPolyline({{20, 5}})});
    const Path reversed = path.Reversed();
    // Three segments become four. The circle starts and ends at (20, 0), so the way back needs a
    // run of its own to (10, 0) where the input only had a gap.
    EXPECT_EQ(reversed,
              Build({20, 5}, {Path::SeqPolyline({{20, 0}}), Path::SeqCircle({19, 0}, {20, 0}, Direction::Negative),
                              Path::SeqPolyline({{10, 0}}), Path::SeqPolyline({{0, 0}})}));
    // Both lengths are 25 + 2 pi: the input counts the 10 of the gap, the reversed path the same
    // 10 as a line.
    EXPECT_NEAR(reversed.Length(), path.Length(), 1e-12);
}

TEST(PathReversalTest, RefusesAnEmptySegment)
{
    Path path;
    path.LineTo({1, 0});
    // Appending a segment without a curve is accepted; the error comes only when the path is
    // reversed.
    path.AppendAsIs(Path::Segment());
    try {
        path.Reversed();
        ADD_FAILURE() << "no error";
    } catch (const Failure& e) {
        EXPECT_EQ(e.Message(), "Path::Reversed: unknown curve variant");
    }
}

} // namespace
