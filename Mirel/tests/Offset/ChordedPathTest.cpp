// The pieces of a chorded path: the box of an arc piece holds the arc and
// every tie, and reaches no further than the arc's own extremes (by a
// nanometre's margin), for arcs off the origin of either sense, shorter and
// longer than a half turn, with ends on an axis direction or between; its
// inner ties lie on the arc, a step apart from the start. Every tie lies in
// the wedge an arc of less than three quarters of a turn holds from either
// end, a quarter of its sweep either way round the wedge's middle. The
// parts of a path of runs and arcs of both senses between parameters on
// its ties, just either side of them and between them are those of its
// tie path, alone and joined. Arcs of one sweep either way have the
// centres and radii they have alone. The pieces sit in the tie and length
// lists where the tie path has them, a repeated point with one entry. A
// path of few pieces is cut as Build cuts it, refused where Build refuses
// it, and one of more is told too many.
#include "OffsetTestSupport.h"

#include "Curves/Arc.h"
#include "Offset/ChordedPath.h"
#include "Offset/LoopDetection.h"
#include "Offset/TiePath.h"
#include "Offset/TieSubPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

struct ArcCase {
    const char* name;
    double startAngle; // of the start round the centre
    double sweep;
};

const ArcCase arcCases[] = {
    {"quarter from an axis", 0.0, pi / 2},
    {"quarter back from an axis", pi / 2, -pi / 2},
    {"short across the x axis", -0.3, 0.7},
    {"short clockwise across the y axis", 1.9, -0.6},
    {"within a quadrant", 0.2, 1.1},
    {"half turn from below", -pi / 2, pi},
    {"three quarters across three axes", 0.4, 1.5 * pi},
    {"long clockwise", 2.5, -1.7 * pi},
    {"almost a whole turn", 1.0, 1.95 * pi},
};

} // namespace

TEST(ChordedPathTest, ArcPiecesHoldTheirArcWithinTheirBoxes)
{
    const P centre(7.5, -3.25);
    const double radius = 4.75;
    for (const ArcCase& c : arcCases) {
        const P from = centre + radius * P(std::cos(c.startAngle), std::sin(c.startAngle));
        const double end = c.startAngle + c.sweep;
        const P to = centre + radius * P(std::cos(end), std::sin(end));
        Path path(from);
        path.AppendArc(Path::SeqArc(to, c.sweep));
        ChordedPath chorded;
        ASSERT_TRUE(chorded.Build(path, FineLinearizeOptions)) << c.name;
        ASSERT_EQ(chorded.Pieces().size(), 1u) << c.name;
        const ChordPiece& piece = chorded.Pieces().front();
        ASSERT_TRUE(piece.Bent()) << c.name;

        // The arc's own box, from many points along it.
        double left = from.x, right = from.x, bottom = from.y, top = from.y;
        for (int k = 1; k <= 20000; ++k) {
            const double a = c.startAngle + c.sweep * k / 20000;
            const P q = centre + radius * P(std::cos(a), std::sin(a));
            left = std::min(left, q.x);
            right = std::max(right, q.x);
            bottom = std::min(bottom, q.y);
            top = std::max(top, q.y);
        }
        const double slack = 1e-6;
        EXPECT_LE(piece.lower.x, left) << c.name;
        EXPECT_LE(piece.lower.y, bottom) << c.name;
        EXPECT_GE(piece.upper.x, right) << c.name;
        EXPECT_GE(piece.upper.y, top) << c.name;
        EXPECT_GT(piece.lower.x, left - slack) << c.name;
        EXPECT_GT(piece.lower.y, bottom - slack) << c.name;
        EXPECT_LT(piece.upper.x, right + slack) << c.name;
        EXPECT_LT(piece.upper.y, top + slack) << c.name;

        for (std::int32_t k = 0; k <= piece.chords; ++k) {
            const ChordPiece::Spot tie = piece.PointAt(k);
            const std::string where = std::string(c.name) + ", tie " + std::to_string(k);
            EXPECT_TRUE(tie.x >= piece.lower.x && tie.x <= piece.upper.x && tie.y >= piece.lower.y &&
                        tie.y <= piece.upper.y)
                << where;
            const double a = c.startAngle + piece.step * std::min(k, piece.chords);
            ExpectNear(P(tie.x, tie.y), centre + radius * P(std::cos(a), std::sin(a)), 1e-9, where);
        }

        const bool wedges = std::fabs(c.sweep) < 1.5 * pi;
        EXPECT_EQ(piece.startWedgeClear, wedges) << c.name;
        EXPECT_EQ(piece.endWedgeClear, wedges) << c.name;
        if (!wedges)
            continue;
        // The angle between the middle and the direction from the end to
        // each other tie.
        auto angleTo = [](const ChordPiece::Spot& middle, const ChordPiece::Spot& from, const ChordPiece::Spot& to) {
            const double x = to.x - from.x, y = to.y - from.y;
            return std::atan2(std::fabs(middle.x * y - middle.y * x), middle.x * x + middle.y * y);
        };
        for (std::int32_t k = 1; k <= piece.chords; ++k) {
            const std::string where = std::string(c.name) + ", tie " + std::to_string(k);
            EXPECT_LE(angleTo(piece.startWedge, piece.start, piece.PointAt(k)), std::fabs(c.sweep) / 4 + 1e-9)
                << where << " from the start";
            EXPECT_LE(angleTo(piece.endWedge, piece.end, piece.PointAt(piece.chords - k)),
                      std::fabs(c.sweep) / 4 + 1e-9)
                << where << " from the end";
        }
    }
}

TEST(ChordedPathTest, PartsAreThoseOfTheTiePath)
{
    Path path(P(1.5, -0.75));
    path.LineTo(P(6.25, -0.75));
    path.AppendArc(Path::SeqArc(P(6.25, 3.5), 2.4));
    path.AppendArc(Path::SeqArc(P(2.0, 3.5), -1.1));
    path.LineTo(P(1.5, 1.25));
    path.LineTo(P(1.5, -0.75));
    ChordedPath chorded;
    ASSERT_TRUE(chorded.Build(path, FineLinearizeOptions));
    const TiePath tied(path, {EqualAngleMethod, FineLinearizeOptions});
    ASSERT_EQ(tied.ties.size(), chorded.TieCount());
    // Ties at and near the arcs' ends and inside them, a joint of two
    // runs' pieces and the path's ends; each value also just before and
    // after the tie and halfway to the next.
    const std::size_t first = chorded.Pieces()[1].firstTie, second = chorded.Pieces()[2].firstTie;
    const std::size_t last = chorded.TieCount() - 1;
    std::vector<double> values;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    for (const std::size_t g : {std::size_t{0}, std::size_t{1}, first, first + 1, first + 7, second - 1, second,
                                second + 2, last - 2, last}) {
        const double t = tied.ties[g].parameter;
        values.insert(values.end(), {t, std::nextafter(t, -infinity), std::nextafter(t, infinity)});
        if (g < last)
            values.push_back(0.5 * (t + tied.ties[g + 1].parameter));
    }
    for (const double lo : values) {
        for (const double hi : values) {
            if (!(lo < hi) || lo < 0.0 || hi > path.EndParameter())
                continue;
            SCOPED_TRACE("from " + std::to_string(lo) + " to " + std::to_string(hi));
            const Interval part(lo, hi);
            ExpectPathNear(chorded.SubPath(part, 1e-10), TieSubPath(tied, part, 1e-10));
        }
    }
    // values[4 * i + j] for the i-th tie above: j = 0 its parameter, 1 just
    // before, 2 just after, 3 halfway to the next.
    auto after = [](double t) { return std::nextafter(t, infinity); };
    const std::vector<std::vector<Interval>> joins{
        {Interval(values[3], values[9]), Interval(values[14], values[22]), Interval(values[27], values[33])},
        // One tie inside (at an arc's start, inside it, before and at a
        // joint), each next part from where the one before ended or from
        // inside the chord it ended in.
        {Interval(values[13], values[15]), Interval(values[17], values[19]), Interval(after(values[19]), values[21]),
         Interval(values[21], values[23]), Interval(values[25], values[27])},
        // A part lower than the one before.
        {Interval(values[24], values[30]), Interval(values[5], values[13])},
    };
    for (const std::vector<Interval>& parts : joins) {
        SCOPED_TRACE("joined from " + std::to_string(parts.front().Lower()));
        ExpectPathNear(chorded.JoinSubPaths(parts, 1e-10), JoinTieSubPaths(tied, parts, 1e-10));
    }
}

// The arcs of a path turning alike one way and the other, with a straight
// piece and arcs of other sweeps between, have the centre and radius each
// arc has alone.
TEST(ChordedPathTest, ArcsOfEqualSweepsHaveTheirOwnCentres)
{
    struct Turn {
        P to;
        double sweep;
    };
    const Turn turns[] = {
        {P(9.5, -0.25), 1.3},  {P(11.75, 4.5), -1.3}, {P(8.25, 7.75), 0.45},
        {P(4.0, 9.5), 1.3},    {P(1.25, 6.0), -0.45}, {P(-2.5, 6.5), 2.7},
        {P(-4.25, 1.0), -1.3}, {P(-3.0, -2.75), 1.3}, {P(-0.5, -4.25), -2.7},
    };
    Path path(P(1.5, -0.75));
    path.LineTo(P(6.25, -1.5));
    P from(6.25, -1.5);
    for (const Turn& t : turns)
        path.AppendArc(Path::SeqArc(t.to, t.sweep));
    ChordedPath chorded;
    ASSERT_TRUE(chorded.Build(path, FineLinearizeOptions));
    ASSERT_EQ(chorded.Pieces().size(), std::size(turns) + 1);
    for (std::size_t k = 0; k < std::size(turns); ++k) {
        SCOPED_TRACE(k);
        const ChordPiece& piece = chorded.Pieces()[k + 1];
        ASSERT_TRUE(piece.Bent());
        const P centre = ArcCenterFromChord(from, turns[k].to, turns[k].sweep);
        EXPECT_EQ(piece.centre.x, centre.x);
        EXPECT_EQ(piece.centre.y, centre.y);
        EXPECT_NEAR(piece.radius, Arc(turns[k].sweep, from, turns[k].to).Radius(), 1e-12);
        from = turns[k].to;
    }
}

// The pieces of a path of runs with a repeated point, bent arcs either way
// and a flat one sit in the tie list and the length list where the tie
// path has them: each piece's start is its first tie and the entry its
// length position names, whose length is the one up to the piece, and the
// repeated point has one entry. The reach is that of the pieces' boxes.
TEST(ChordedPathTest, PiecesSitInTheTieAndLengthLists)
{
    Path path(P(0.5, -1.25));
    path.LineTo(P(4.75, -1.5));
    path.Segments().push_back(Path::SeqPolyline(std::vector<P>{P(4.75, -1.5), P(5.25, -0.75)}));
    path.AppendArc(Path::SeqArc(P(4.5, 2.5), 2.1));
    path.AppendArc(Path::SeqArc(P(4.0, 2.75), 1e-3));
    path.AppendArc(Path::SeqArc(P(1.0, 3.25), -0.8));
    path.LineTo(P(0.5, -1.25));
    ChordedPath chorded;
    ASSERT_TRUE(chorded.Build(path, FineLinearizeOptions));
    const LoopDetection::TiePathLengthSum sum(TiePath(path, {EqualAngleMethod, FineLinearizeOptions}));
    ASSERT_EQ(chorded.TieCount(), sum.ties.size());
    ASSERT_EQ(chorded.EntryCount(), sum.lengths.size());
    EXPECT_EQ(chorded.EntryCount(), chorded.TieCount() - 1);
    double reach = 0.0;
    for (const ChordPiece& piece : chorded.Pieces()) {
        SCOPED_TRACE(piece.firstTie);
        const P start(piece.start.x, piece.start.y);
        EXPECT_TRUE(sum.ties[piece.firstTie].point == start);
        const LoopDetection::LengthEntry& entry = sum.lengths[piece.firstEntry];
        EXPECT_TRUE(entry.point == start);
        EXPECT_NEAR(entry.length, piece.length0, 1e-12);
        reach = std::max({reach, std::fabs(piece.lower.x), std::fabs(piece.lower.y), std::fabs(piece.upper.x),
                          std::fabs(piece.upper.y)});
    }
    EXPECT_NEAR(chorded.TotalLength(), sum.TotalLength(), 1e-12);
    EXPECT_EQ(chorded.Reach(), reach);
}

// A path Build cannot cut gives no pieces: an arc of a whole turn or more
// either way, an arc whose ends are one point, a run without points, also
// after a run it has cut already.
TEST(ChordedPathTest, PathsItCannotCutGiveNoPieces)
{
    struct Refused {
        const char* name;
        Path path;
    };
    auto afterRun = [](Path::Segment segment) {
        Path path(P(-2.5, 1.75));
        path.LineTo(P(3.25, 4.5));
        path.Segments().push_back(std::move(segment));
        return path;
    };
    Path empty(P(1.5, -0.5));
    Path wholeTurn(P(1.5, -0.5));
    wholeTurn.AppendArc(Path::SeqArc(P(6.25, 2.75), 2.0 * pi));
    Path beyondClockwise(P(1.5, -0.5));
    beyondClockwise.AppendArc(Path::SeqArc(P(6.25, 2.75), -2.3 * pi));
    const Refused cases[] = {
        {"no segment", empty},
        {"a whole turn", wholeTurn},
        {"more than a whole turn clockwise", beyondClockwise},
        {"a whole turn after a run", afterRun(Path::SeqArc(P(-1.0, 7.5), 2.1 * pi))},
        {"an arc back to its start after a run", afterRun(Path::SeqArc(P(3.25, 4.5), 0.8))},
        {"a run without points after a run", afterRun(Path::SeqPolyline(std::vector<P>{}))},
    };
    for (const Refused& c : cases) {
        ChordedPath chorded;
        EXPECT_FALSE(chorded.Build(c.path, FineLinearizeOptions)) << c.name;
        EXPECT_TRUE(chorded.Pieces().empty()) << c.name;
        EXPECT_EQ(chorded.SegmentCount(), 0u) << c.name;
    }
}

// Cut with a most number of pieces, a path of straight runs and arcs up to
// that many pieces gets the pieces Build gives it; a path Build refuses is
// refused; and one that comes to more (in a run, at an arc, before a
// segment of another kind) is too many and has no pieces.
TEST(ChordedPathTest, FewPiecesAreCutInOneWalk)
{
    constexpr std::size_t most = 5;
    using Cut = ChordedPath::Cut;
    struct Case {
        const char* name;
        Path path;
        Cut cut;
        // Whether Build cuts it.
        bool builds;
    };
    auto runOf = [](std::size_t points) {
        Path path(P(-1.5, 0.25));
        std::vector<P> run;
        for (std::size_t k = 1; k <= points; ++k)
            run.push_back(P(-1.5 + 1.25 * static_cast<double>(k), 0.25 + 0.75 * static_cast<double>(k % 2)));
        path.Segments().push_back(Path::SeqPolyline(std::move(run)));
        return path;
    };
    auto withArc = [](Path path, double sweep) {
        const P end = path.EndPoint();
        path.AppendArc(Path::SeqArc(P(end.x - 2.5, end.y + 3.75), sweep));
        return path;
    };
    Path bezierAfter = runOf(most);
    bezierAfter.Segments().push_back(Path::SeqBezier3(P(3.5, 4.25), P(1.0, 5.5), P(-0.5, 2.75)));
    Path arcBack = runOf(2);
    arcBack.AppendArc(Path::SeqArc(arcBack.EndPoint(), 0.9));
    const Case cases[] = {
        {"a run and an arc", withArc(runOf(3), 1.3), Cut::built, true},
        {"as many as the most", withArc(runOf(most - 1), -2.2), Cut::built, true},
        {"a run of as many", runOf(most), Cut::built, true},
        {"no segment", Path(P(2.5, -1.75)), Cut::refused, false},
        {"an arc back to its start", arcBack, Cut::refused, false},
        {"a whole turn", withArc(runOf(2), 2.0 * pi), Cut::refused, false},
        {"a run of one more", runOf(most + 1), Cut::tooMany, true},
        {"an arc after as many", withArc(runOf(most), 0.7), Cut::tooMany, true},
        {"a Bezier after one more",
         [&] {
             Path path = withArc(runOf(most), 0.7);
             path.Segments().push_back(Path::SeqBezier3(P(3.5, 4.25), P(1.0, 5.5), P(-0.5, 2.75)));
             return path;
         }(),
         Cut::tooMany, false},
        {"a Bezier after as many", bezierAfter, Cut::refused, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChordedPath few, whole;
        ASSERT_EQ(few.BuildFew(c.path, FineLinearizeOptions, most), c.cut);
        ASSERT_EQ(whole.Build(c.path, FineLinearizeOptions), c.builds);
        if (c.cut != Cut::built) {
            EXPECT_TRUE(few.Pieces().empty());
            EXPECT_EQ(few.SegmentCount(), 0u);
            continue;
        }
        ASSERT_EQ(few.Pieces().size(), whole.Pieces().size());
        EXPECT_EQ(few.TieCount(), whole.TieCount());
        EXPECT_EQ(few.EntryCount(), whole.EntryCount());
        EXPECT_EQ(few.Reach(), whole.Reach());
        EXPECT_EQ(few.TotalLength(), whole.TotalLength());
        for (std::size_t i = 0; i < few.Pieces().size(); ++i) {
            SCOPED_TRACE(i);
            const ChordPiece &a = few.Pieces()[i], &b = whole.Pieces()[i];
            const double fa[] = {a.start.x,  a.start.y,  a.end.x,   a.end.y,  a.p0,      a.p1,
                                 a.centre.x, a.centre.y, a.radius,  a.step,   a.length0, a.chordLength,
                                 a.lower.x,  a.lower.y,  a.upper.x, a.upper.y};
            const double fb[] = {b.start.x,  b.start.y,  b.end.x,   b.end.y,  b.p0,      b.p1,
                                 b.centre.x, b.centre.y, b.radius,  b.step,   b.length0, b.chordLength,
                                 b.lower.x,  b.lower.y,  b.upper.x, b.upper.y};
            for (std::size_t f = 0; f < std::size(fa); ++f)
                EXPECT_EQ(fa[f], fb[f]) << "field " << f;
            EXPECT_EQ(a.chords, b.chords);
            EXPECT_EQ(a.firstEntry, b.firstEntry);
            EXPECT_EQ(a.arc, b.arc);
        }
    }
}
