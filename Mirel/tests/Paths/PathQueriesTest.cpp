#include "PathTestSupport.h"

#include "Curves/Arc.h"
#include "Paths/PathQueries.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

void ExpectOutside(const Path& path, double t)
{
    try {
        path.PointAt(t);
        ADD_FAILURE() << "no error at " << t;
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "Path::XY parameter outside path") << t;
    }
}

TEST(PathQueriesTest, PointAtWalksTheSegments)
{
    const Path path = LineArcLine();
    struct Case {
        double t;
        P expected;
    };
    const Case cases[] = {
        {0, {0, 0}},    {0.25, {2.5, 0}}, {1, {10, 0}},                 // the start of the second segment
        {1.5, {15, 5}}, {2, {10, 10}},    {2.5, {5, 10}}, {3, {0, 10}}, // N: the end of the last curve
    };
    for (const Case& c : cases)
        ExpectNear(path.PointAt(c.t), c.expected, 1e-12, std::to_string(c.t).c_str());

    const Path::SegmentPosition last = path.XY(3);
    EXPECT_EQ(last.local, 1.0);
    EXPECT_EQ(last.start, P(10, 10));
    EXPECT_EQ(last.segment, &path.Segments().back());

    for (double t : {3.0000001, -0.5, std::nan("")})
        ExpectOutside(path, t);
    ExpectOutside(Path(P(1, 1)), 0);
}

TEST(PathQueriesTest, PointAtMapsOntoTheCurvesOwnRange)
{
    // An arc whose own parameter is the angle from 3 pi / 2 to 5 pi / 2.
    Path path(P(0, -1));
    path.AppendArc(Path::SeqArc({0, 1}, pi));
    ExpectNear(path.PointAt(0.5), P(1, 0), 1e-12);
    EXPECT_EQ(path.StartParameter(), 0.0);
    EXPECT_EQ(path.EndParameter(), 1.0);
}

TEST(PathQueriesTest, EndPointIsTheLastSegmentsEnd)
{
    // The path ends in each kind after other segments; a run without points
    // ends at the origin, as its segment does.
    const Path::Segment lasts[] = {
        Path::SeqArc({6.5, -2.25}, 1.3),
        Path::SeqPolyline({{7.25, 3.5}, {-1.5, 8.75}}),
        Path::SeqPolyline(),
        Path::SeqCircle({2.5, 4.5}, {3.75, 1.25}, Direction::Negative),
    };
    for (const Path::Segment& last : lasts) {
        Path path(P(0.75, -4.5));
        path.LineTo({3.25, 5.5});
        path.AppendArc(Path::SeqArc({-2.5, 1.75}, -0.7));
        path.AppendAsIs(last);
        EXPECT_EQ(path.EndPoint(), Path::EndPointOf(last)) << last.index();
    }
    EXPECT_EQ(Path::EndPointOf(lasts[2]), P(0, 0));
    EXPECT_EQ(Path(P(-3.5, 2.25)).EndPoint(), P(-3.5, 2.25));
}

TEST(PathQueriesTest, LengthCountsTheGapBeforeSelfContainedSegments)
{
    Path path;
    path.LineTo({10, 0});
    path.AppendAsIs(Path::SeqCircle({19, 0}, {20, 0}, Direction::Positive));
    EXPECT_NEAR(path.Length(), 10 + 10 + 2 * pi, 1e-12);
    EXPECT_EQ(Path().Length(), 0.0);

    // Chained segments have no gap: line 10, half circle of radius 5, line 10.
    EXPECT_NEAR(LineArcLine().Length(), 20 + 5 * pi, 1e-12);
}

TEST(PathQueriesTest, LengthOfAnArcIsTheArcsOwn)
{
    // Every case the arc tells apart: a plain sweep either way, almost a
    // whole turn, almost a half turn, a sweep measured by its chord, a tiny
    // chord, ends that coincide.
    struct Case {
        P start, end;
        double sweep;
    };
    const Case cases[] = {
        {{1.5, -2.25}, {7.75, 3.5}, 1.2},
        {{1.5, -2.25}, {7.75, 3.5}, -2.6},
        {{-4.5, 6.25}, {-4.25, 6.0}, 6.28},
        {{3.5, 1.25}, {-6.5, 2.75}, pi - 5e-8},
        {{3.5, 1.25}, {-6.5, 2.75}, -4e-8},
        {{2.5, 7.5}, {2.5 + 6e-8, 7.5 - 3e-8}, 2.2},
        {{5.5, -1.5}, {5.5 + 4e-13, -1.5}, 3.9},
        // Chords not tiny in only one of x and y.
        {{2.5, 7.5}, {2.5 + 3e-7, 7.5 - 4e-8}, 2.2},
        {{2.5, 7.5}, {2.5 - 5e-8, 7.5 + 2e-7}, -1.7},
    };
    for (const Case& c : cases) {
        Path path(c.start);
        path.AppendArc(Path::SeqArc(c.end, c.sweep));
        const double expected = Arc(c.sweep, c.start, c.end).Length();
        EXPECT_NEAR(path.Length(), expected, 1e-12 * (1e-3 + expected)) << c.sweep;
        EXPECT_GT(path.Length(), 0.0) << c.sweep;
    }

    Path whole(P(1.5, 2.5));
    whole.AppendArc(Path::SeqArc({3.5, 4.5}, 2.0 * pi));
    EXPECT_THROW(whole.Length(), Error);
}

// The sine of half a quarter turn is worked out once: an arc of a quarter
// turn either way is as long as the library's sine of its own half turn
// gives, to the last bit, over chords that differ.
TEST(PathQueriesTest, LengthOfAQuarterTurnTakesTheLibrarysSine)
{
    const P ends[] = {{3.5, 1.25}, {-2.75, 4.5}, {0.5, -6.25}};
    for (const double sweep : {pi / 2, -pi / 2}) {
        for (const P& end : ends) {
            const P start(0.75, -0.5);
            Path path(start);
            path.AppendArc(Path::SeqArc(end, sweep));
            // Through a volatile, so that the compiler does not work the sine out.
            volatile double half = std::fabs(sweep) / 2.0;
            const double sine = std::sin(half);
            const double chord =
                std::sqrt((end.x - start.x) * (end.x - start.x) + (end.y - start.y) * (end.y - start.y));
            EXPECT_EQ(path.Length(), std::fabs(sweep) * chord / (2.0 * sine)) << sweep << " " << end;
        }
    }
}

// An arc's length is the same to the last bit whatever arcs come before it:
// turns that repeat, once and twice back, either way, and between runs,
// over chords that all differ.
TEST(PathQueriesTest, LengthOfArcsThatTurnAlikeIsEachArcsOwn)
{
    struct Piece {
        P end;
        double sweep; // 0 for a line
    };
    const Piece pieces[] = {
        {{4.5, 1.25}, 0.7}, {{6.0, 5.5}, -1.3}, {{3.25, 8.0}, 0.7},    {{-1.5, 7.75}, -0.7},
        {{-2.0, 4.5}, 0.0}, {{-4.0, 1.5}, 2.2}, {{-1.75, -2.5}, -1.3}, {{1.0, -3.0}, 0.7},
        {{2.5, -1.0}, 2.2}, {{3.0, 0.5}, 0.0},  {{0.5, 0.25}, -0.7},
    };
    Path path(P(0.5, -0.75));
    double expected = 0.0;
    P from = path.Start();
    for (const Piece& piece : pieces) {
        Path alone(from);
        if (piece.sweep == 0.0) {
            path.LineTo(piece.end);
            alone.LineTo(piece.end);
        } else {
            path.AppendArc(Path::SeqArc(piece.end, piece.sweep));
            alone.AppendArc(Path::SeqArc(piece.end, piece.sweep));
        }
        expected += alone.Length();
        from = piece.end;
    }
    EXPECT_EQ(path.Length(), expected);
    EXPECT_EQ(path.LengthUpTo(1e6), expected);
}

// The length without a limit is the unlimited sum to the last bit, in the
// same order, over runs of several points, an empty run, arcs either way,
// a curve of another kind and a circle with a gap before it.
TEST(PathQueriesTest, LengthIsTheSumWithoutALimit)
{
    Path path(P(0.5, -0.75));
    path.LineTo({3.25, 1.5});
    path.LineTo({4.75, 6.125});
    path.LineTo({2.5, 9.0});
    path.AppendArc(Path::SeqArc({-3.5, 7.25}, 1.1));
    path.AppendAsIs(Path::SeqPolyline());
    path.AppendArc(Path::SeqArc({-6.0, 2.5}, -0.4));
    path.AppendAsIs(Path::SeqBezier2({-7.5, -1.25}, {-2.75, -4.5}));
    path.LineTo({1.0, -5.5});
    path.AppendAsIs(Path::SeqCircle({6.5, -3.0}, {8.0, -3.5}, Direction::Negative));
    path.LineTo({9.5, 0.25});
    const double limitless = path.LengthWithOptions(-1.0);
    EXPECT_EQ(path.Length(), limitless);
    EXPECT_EQ(path.LengthUpTo(1e6), limitless);
    EXPECT_GT(limitless, 50.0);
}

TEST(PathQueriesTest, LengthUpToStopsOnceTheLimitIsExceeded)
{
    Path threes;
    for (double x : {3, 6, 9})
        threes.LineTo({x, 0});
    struct Case {
        double limit;
        double expected;
    };
    for (const Case& c : {Case{5, 6}, Case{0, 9}, Case{-1, 9}, Case{9, 9}, Case{100, 9}, Case{2.9, 3}})
        EXPECT_EQ(threes.LengthUpTo(c.limit), c.expected) << c.limit;

    // A curve is measured with the rest of the limit; the gap is added first.
    Path circle;
    circle.LineTo({10, 0});
    circle.AppendAsIs(Path::SeqCircle({19, 0}, {20, 0}, Direction::Positive));
    circle.LineTo({30, 0});
    EXPECT_NEAR(circle.LengthUpTo(15), 20 + 2 * pi, 1e-12);
    EXPECT_EQ(circle.LengthUpTo(15), circle.LengthWithOptions(15));
}

TEST(PathQueriesTest, ChordDeviation)
{
    EXPECT_EQ(Path().ChordDeviation(0.1, {}, false), 1.0);
    Path straight;
    straight.LineTo({10, 0});
    EXPECT_EQ(straight.ChordDeviation(0.1, {}, false), 0.0);
    EXPECT_TRUE(straight.IsFlat(0));

    // A corner at (5, 3) over the chord (0,0)-(10,0).
    Path corner;
    corner.LineTo({5, 3});
    corner.AppendSegment(Path::SeqBezier2({7.5, 1.5}, {10, 0})); // straight
    EXPECT_NEAR(corner.ChordDeviation(0.1, {EqualAngleMethod, FineLinearizeOptions}, false), 3.0, 1e-12);
    EXPECT_FALSE(corner.IsFlat(2.9));
    EXPECT_TRUE(corner.IsFlat(3.0));
}

TEST(PathQueriesTest, BoundingBoxAlwaysHoldsTheStartPoint)
{
    Path path;
    path.AppendAsIs(Path::SeqCircle({5, 5}, {6, 5}, Direction::Positive));
    for (const Rect<double, 0u>& box : {path.BoundingBox(), path.BoundingBoxWithOptions(FineLinearizeOptions, 2)}) {
        EXPECT_EQ(box.Left(), 0);
        EXPECT_EQ(box.Bottom(), 0);
        EXPECT_EQ(box.Right(), 6);
        EXPECT_EQ(box.Top(), 6);
    }

    const Rect<double, 0u> arcBox = LineArcLine().BoundingBox();
    EXPECT_EQ(arcBox.Left(), 0);
    EXPECT_EQ(arcBox.Bottom(), 0);
    EXPECT_NEAR(arcBox.Right(), 15, 1e-12);
    EXPECT_EQ(arcBox.Top(), 10);

    EXPECT_TRUE(ListBoundingBoxDefault({}).IsEmpty());
    const std::vector<Path> paths{LineArcLine(), Path(Rect<double, 0u>({-5, 20}, {-4, 21}))};
    const Rect<double, 0u> all = ListBoundingBox(paths, FineLinearizeOptions, 2);
    EXPECT_EQ(all.Left(), -5);
    EXPECT_EQ(all.Top(), 21);
    EXPECT_NEAR(all.Right(), 15, 1e-12);
    EXPECT_EQ(ListBoundingBoxDefault(paths).Bottom(), 0);
}

TEST(PathQueriesTest, BoundingBoxTakesEveryPointOfTheStraightRuns)
{
    // The runs reach beyond the arc on every side but the top.
    Path path(P(0, 0));
    path.LineTo({-7, 3});
    path.LineTo({4, -6});
    path.AppendArc(Path::SeqArc({4, 4}, pi));
    path.AddPolyline({{20, 2}, {6, 1}});
    for (const Rect<double, 0u>& box : {path.BoundingBox(), path.BoundingBoxWithOptions(FineLinearizeOptions, 2)}) {
        EXPECT_EQ(box.Left(), -7);
        EXPECT_EQ(box.Bottom(), -6);
        EXPECT_EQ(box.Right(), 20);
        EXPECT_NEAR(box.Top(), 4, 1e-9);
    }
}

TEST(PathQueriesTest, LinearizeRunsThroughEverySegmentEnd)
{
    const Path path = MixedPath();
    const Polyline line = path.Linearize(FineLinearizeOptions, 2);
    EXPECT_EQ(line.Start(), path.Start());
    EXPECT_EQ(line.EndPoint(), path.EndPoint());
    for (double t = 0; t <= path.EndParameter(); t += 1) {
        const P end = path.PointAt(t);
        double nearest = 1e9;
        for (const P& p : line)
            nearest = std::fmin(nearest, p.DistanceTo(end));
        EXPECT_LT(nearest, 1e-9) << t;
    }
    EXPECT_TRUE(Path(P(2, 2)).Linearize(FineLinearizeOptions, 2).Points().empty());
}

TEST(PathQueriesTest, LinearizeWithParametersLabelsEachSegmentByItsShare)
{
    const Path path = LineArcLine();
    const CurveSamples samples =
        path.LinearizeWithParameters({false, Interval(10, 16)}, {EqualAngleMethod, FineLinearizeOptions});
    ASSERT_GE(samples.size(), 4u);
    EXPECT_EQ(samples.front().parameter, 10);
    EXPECT_EQ(samples.front().point, P(0, 0));
    EXPECT_EQ(samples.back().parameter, 16);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        EXPECT_GT(samples[i].parameter, samples[i - 1].parameter) << i;
        // Label 10 + 2 t is path parameter t.
        ExpectNear(samples[i].point, path.PointAt((samples[i].parameter - 10) / 2), 1e-9);
    }

    const CurveSamples whole = path.LinearizeWithParameters({}, {EqualAngleMethod, FineLinearizeOptions});
    EXPECT_EQ(whole.back().parameter, 3);

    const CurveSamples lone = Path(P(1, 2)).LinearizeWithParameters({false, Interval(4, 5)}, {});
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0].parameter, 4);
    EXPECT_EQ(Path(P(1, 2)).LinearizeWithParameters({}, {})[0].parameter, 0);
}

TEST(PathQueriesTest, CurveListsAndBack)
{
    const Path path = MixedPath();
    const CurveList curves = ToCurveList(path);
    const std::vector<CurveKind> kinds{CurveKind::Polyline, CurveKind::Arc,           CurveKind::Bezier2,
                                       CurveKind::Bezier3,  CurveKind::EllipticalArc, CurveKind::Nurbs,
                                       CurveKind::Circle,   CurveKind::Polyline};
    ASSERT_EQ(curves.size(), kinds.size());
    for (std::size_t i = 0; i < curves.size(); ++i)
        EXPECT_EQ(curves[i].Kind(), kinds[i]) << i;
    EXPECT_TRUE(ToCurveList(Path()).empty());

    // Each curve made into a path and appended segment by segment gives the
    // same path again.
    Path rebuilt(curves.front());
    for (std::size_t i = 1; i < curves.size(); ++i)
        rebuilt.AppendSegment(Path(curves[i]).Segments().front());
    EXPECT_EQ(rebuilt.SegmentCount(), path.SegmentCount());
    for (double t = 0; t <= path.EndParameter(); t += 0.125)
        ExpectNear(rebuilt.PointAt(t), path.PointAt(t), 1e-12);

    // The curve of a segment starts at the previous segment's own end.
    const AbsCurveVar second = path.SegmentCurve(std::next(path.Segments().begin()));
    EXPECT_EQ(std::get<Arc>(second).StartPoint(), P(10, 0));
    EXPECT_EQ(path.FirstCurve().Kind(), CurveKind::Polyline);
    const Circle none = std::get<Circle>(Path().FirstCurve());
    EXPECT_EQ(none.Center(), P(0, 0));
    EXPECT_EQ(none.Radius(), 0);
}

TEST(PathQueriesTest, LinearizeKeepingArcs)
{
    const Path path = MixedPath();
    const Path kept = path.LinearizeKeepingArcs(FineLinearizeOptions, 2);
    EXPECT_EQ(kept.Start(), path.Start());
    // Line, arc, then everything else as one straight run.
    ASSERT_EQ(kept.SegmentCount(), 3u);
    EXPECT_EQ(Path::KindOf(*std::next(kept.Segments().begin())), Path::Kind::Arc);
    EXPECT_EQ(Path::KindOf(kept.Segments().back()), Path::Kind::Polyline);
    ExpectNear(kept.EndPoint(), path.EndPoint(), 1e-12);
    EXPECT_NEAR(kept.Length(), path.Length(), 0.01 * path.Length());
}

TEST(PathQueriesTest, CurvesCrossAxisParallel)
{
    const SimpleLine vertical({0, -1}, {0, 1});
    struct Case {
        SimpleLine other;
        bool crosses;
    };
    const Case cases[] = {
        {SimpleLine({-1, 0}, {1, 0}), true},   {SimpleLine({1, 0.5}, {-1, 0.5}), true},
        {SimpleLine({0, 0}, {1, 0}), false},   // touching at an end
        {SimpleLine({-1, 1}, {1, 1}), false},  // at the vertical's end
        {SimpleLine({-1, -1}, {1, 1}), false}, // not axis-parallel
        {SimpleLine({0, -2}, {0, 2}), false},  // parallel
    };
    for (const Case& c : cases) {
        P crossing(9, 9);
        EXPECT_EQ(CurvesCrossAxisParallel(vertical, c.other, crossing), c.crosses);
        EXPECT_EQ(CurvesCrossAxisParallel(c.other, vertical, crossing), c.crosses);
        EXPECT_EQ(crossing, c.crosses ? P(0, c.other.StartPoint().y) : P(9, 9));
    }
    // Curves that are more than one straight piece never count.
    P crossing;
    EXPECT_FALSE(
        CurvesCrossAxisParallel(Polyline({0, -1}, {{0, 0}, {0, 1}}), SimpleLine({-1, 0.5}, {1, 0.5}), crossing));
}

} // namespace
