// The two ways the loop analysis tells that no loop can exist without
// listing its meetings: a convex outline (OutlineTurnsOnceOneWay), and a
// search of the pieces that compares arcs of one circle with too many
// chords only where their sweeps meet, and so tells only whether any
// chords meet (ChordSearch::alongCircles), finding none. A table of offsets
// where they apply and of the nearest ones where they must not; wherever
// one applies, the sweep over the whole linearisation finds no loop
// either, and the analysis gives what the sweep's analysis gives.
#include "OffsetTestSupport.h"

#include "Offset/ChordMeetings.h"
#include "Offset/ChordedPath.h"
#include "Offset/LoopDetection.h"
#include "Offset/OffsetPath.h"
#include "Offset/PiecesApart.h"
#include "Paths/RoundedRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

// A closed contour of vertices (x, y, bulge): the bulge gives the arc to
// the next vertex, tan of a quarter of its sweep, 0 a straight piece.
struct Vertex {
    double x, y, bulge;
};

Path FromBulges(const std::vector<Vertex>& vertices)
{
    Path path(P(vertices.front().x, vertices.front().y));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& next = vertices[(i + 1) % vertices.size()];
        if (vertices[i].bulge == 0.0)
            path.LineTo({next.x, next.y});
        else
            path.AppendArc(Path::SeqArc({next.x, next.y}, 4.0 * std::atan(vertices[i].bulge)));
    }
    return path;
}

// The circle of radius 40 as two half circles: its offsets join their
// halves by straight pieces of about a rounding's length.
Path TwoHalfCircles()
{
    return FromBulges({{-40, 0, 1}, {40, 0, 1}});
}

// A 40 x 20 rectangle with a notch 2 wide and 10 deep in its top side,
// square-bottomed or round-bottomed.
Path Notched(bool round)
{
    if (round)
        return FromBulges(
            {{0, 0, 0}, {40, 0, 0}, {40, 20, 0}, {21, 20, 0}, {21, 10, -1}, {19, 10, 0}, {19, 20, 0}, {0, 20, 0}});
    return FromBulges(
        {{0, 0, 0}, {40, 0, 0}, {40, 20, 0}, {21, 20, 0}, {21, 10, 0}, {19, 10, 0}, {19, 20, 0}, {0, 20, 0}});
}

Path Closed(Path path)
{
    if (!(path.EndPoint() == path.Start()))
        path.LineTo(path.Start());
    return path;
}

TEST(LoopShortcutsTest, NoLoopIsToldOnlyWhereNoneCanExist)
{
    struct Case {
        const char* name;
        Path contour;
        double d;
        // The convex outline applies; what the search of the pieces tells;
        // whether it finds no chords meeting.
        bool convex;
        ChordSearch search;
        bool meetNowhere;
    };
    constexpr ChordSearch told = ChordSearch::told, alongCircles = ChordSearch::alongCircles;
    const Path square(Rect<double, 0u>({0, 0}, {20, 20}));
    const Path rounded = RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5));
    const Case cases[] = {
        {"square grown", square, 3, true, told, true},
        {"square shrunk: loops at the corners", square, -3, false, told, false},
        {"square shrunk until it vanishes and turns inside out", square, -15, false, told, false},
        {"two half circles grown", TwoHalfCircles(), 5, false, alongCircles, true},
        {"two half circles shrunk", TwoHalfCircles(), -5, false, alongCircles, true},
        {"two half circles shrunk nearly to their centre", TwoHalfCircles(), -39.9, false, told, true},
        {"a circle twice round as four half circles, grown: they lie on top of each other",
         FromBulges({{-40, 0, 1}, {40, 0, 1}, {-40, 0, 1}, {40, 0, 1}}), 1, false, alongCircles, false},
        {"rounded rectangle grown: its pieces meet at their ends without a joint", rounded, 2, true, told, true},
        {"rounded rectangle shrunk beyond its radius", rounded, -6, false, told, false},
        {"notch grown by less than half its width", Notched(false), 0.5, false, told, false},
        {"notch grown by more than half its width", Notched(false), 1.5, false, told, false},
        {"round notch grown by more than its radius", Notched(true), 1.5, false, told, false},
    };
    for (const Case& c : cases) {
        const std::string where = c.name;
        Path source = c.contour;
        const Path raw = Offset(source, c.d, OffsetType::Contour, PathByDistanceTolerance);
        const Path work = Closed(raw);
        EXPECT_EQ(OutlineTurnsOnceOneWay(work), c.convex) << where;
        ChordedPath pieces;
        ASSERT_TRUE(pieces.Build(work, FineLinearizeOptions)) << where;
        std::vector<ChordMeeting> meetings;
        EXPECT_EQ(SearchChordMeetings(pieces, true, meetings), c.search) << where;
        EXPECT_EQ(meetings.empty(), c.meetNowhere) << where;

        // Where no loop is told, the sweep finds none; where one may exist,
        // the sweep finds loops. Either way the analysis answers as the
        // sweep's does, and a path found clear is rebuilt as the sweep's
        // analysis rebuilds it.
        const LoopDetection whole(raw, true, FineLinearizeOptions, true);
        const LoopDetection analysed(raw, true, FineLinearizeOptions);
        const bool none = c.convex || c.meetNowhere;
        EXPECT_EQ(whole.HasLoop(0.0), !none) << where;
        EXPECT_EQ(analysed.HasLoop(0.0), !none) << where;
        EXPECT_EQ(analysed.IsDegenerate(), whole.IsDegenerate()) << where;
        EXPECT_EQ(analysed.Loops().size(), whole.Loops().size()) << where;
        const double half = raw.Length() / 2;
        if (c.search == alongCircles && c.meetNowhere) {
            EXPECT_TRUE(analysed.RemoveLoops(half) == whole.RemoveLoops(half)) << where;
            EXPECT_TRUE(analysed.CollectLoops({1, 1e-6, 1e-5}).second == whole.CollectLoops({1, 1e-6, 1e-5}).second)
                << where;
        }
    }
}

// Two arcs of one circle of radius 40 whose sweeps overlap in the middle of
// the first: the first from 0.3 to pi, the second from 2.0 back to 1.2,
// reached and left by radial lines from outside. Only their chords meet,
// crossing each other where both sweep, and there are too many of them to
// compare all; the search compares the overlap alone and finds them.
TEST(LoopShortcutsTest, ArcsOfOneCircleMeetWhereTheirSweepsOverlap)
{
    const auto at = [](double angle, double radius) { return P(radius * std::cos(angle), radius * std::sin(angle)); };
    Path path(at(0.3, 40));
    path.AppendArc(Path::SeqArc(at(pi, 40), pi - 0.3));
    for (const P& p : std::vector<P>{P(-50, 0), P(-50, 50), at(2.0, 50), at(2.0, 40)})
        path.LineTo(p);
    path.AppendArc(Path::SeqArc(at(1.2, 40), -0.8));
    for (const P& p : std::vector<P>{at(1.2, 50), P(50, 50), at(0.3, 50), at(0.3, 40)})
        path.LineTo(p);
    ChordedPath pieces;
    ASSERT_TRUE(pieces.Build(path, FineLinearizeOptions));
    std::vector<ChordMeeting> meetings;
    EXPECT_EQ(SearchChordMeetings(pieces, true, meetings), ChordSearch::alongCircles);
    EXPECT_FALSE(meetings.empty());
    const LoopDetection whole(path, true, FineLinearizeOptions, true);
    const LoopDetection analysed(path, true, FineLinearizeOptions);
    EXPECT_FALSE(whole.Loops().empty());
    EXPECT_EQ(analysed.Loops().size(), whole.Loops().size());
}

// A quarter circle of radius 40 followed at its end by a straight piece far
// shorter than its chords, then closed by a square round it: the search
// compares only the two chords at that joint, and finds what the sweep over
// the whole linearisation finds, whether the piece runs on along the
// tangent or turns back along the arc's last chord; a piece long enough to
// reach the arc's other chords is compared with them as well.
TEST(LoopShortcutsTest, AShortPieceAtAnArcsEndMeetsWhatTheSweepFinds)
{
    Path arc(P(40, 0));
    arc.AppendArc(Path::SeqArc(P(0, 40), pi / 2));
    // Back from the arc's end towards its last tie, per unit of length.
    ChordedPath alone;
    ASSERT_TRUE(alone.Build(arc, FineLinearizeOptions));
    const ChordPiece& quarter = alone.Pieces().front();
    const ChordPiece::Spot tie = quarter.PointAt(quarter.chords - 1);
    const P back = (P(tie.x, tie.y) - P(0, 40)) / P(tie.x, tie.y).DistanceTo(P(0, 40));
    // The same turned by 0.05 clockwise, into the arc's chords.
    const double cosine = std::cos(0.05), sine = std::sin(0.05);
    const P slant(back.x * cosine + back.y * sine, -back.x * sine + back.y * cosine);
    struct Case {
        const char* name;
        P step;
        bool loop;
    };
    const Case cases[] = {
        {"on along the tangent", P(-1e-9, 0), false},
        {"on, a rounding's length", P(-5e-15, 0), false},
        {"back along the last chord", back * 1e-6, true},
        {"back at a slant across the arc's chords, half a chord's length", slant * 0.5, true},
    };
    for (const Case& c : cases) {
        const std::string where = c.name;
        Path path = arc;
        path.LineTo(P(0, 40) + c.step);
        for (const P& p : std::vector<P>{P(0, 60), P(60, 60), P(60, 0), P(40, 0)})
            path.LineTo(p);
        ChordedPath pieces;
        ASSERT_TRUE(pieces.Build(path, FineLinearizeOptions)) << where;
        std::vector<ChordMeeting> meetings;
        EXPECT_EQ(SearchChordMeetings(pieces, true, meetings), ChordSearch::told) << where;
        EXPECT_EQ(meetings.empty(), !c.loop) << where;
        const LoopDetection whole(path, true, FineLinearizeOptions, true);
        const LoopDetection analysed(path, true, FineLinearizeOptions);
        EXPECT_EQ(whole.Loops().empty(), !c.loop) << where;
        ASSERT_EQ(analysed.Loops().size(), whole.Loops().size()) << where;
        for (std::size_t i = 0; i < whole.Loops().size(); ++i)
            EXPECT_NEAR(analysed.Loops()[i].size, whole.Loops()[i].size, 1e-9) << where;
    }
}

} // namespace
