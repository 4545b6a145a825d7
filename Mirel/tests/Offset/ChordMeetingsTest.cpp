// The meetings that the search of a path's pieces finds carry the ends of
// their chords as the path's own ties give them, wherever along an arc the
// chords lie: near its start, in each of its middle stretches, near its
// end, and along an arc of a few chords. A half circle is crossed by a
// straight piece from its centre through each of its chords in turn; every
// meeting's chord ends must be the ties of its entries. Crossed at several
// chords of one stretch in a mixed order, its ties come out as crossed one
// at a time. A crossing near
// the gap of an arc of almost a whole turn meets the arc's last chords. A
// straight piece leaving an arc's end meets it only where it folds back
// along the arc's last chord; one that turns sharply back into the arc's
// circle meets it where it leaves the circle across the arc, and nowhere
// where it leaves beyond the arc. Straight pieces well inside or outside an
// arc's circle meet none of its chords, and one inside the circle but out
// beyond a chord meets the chords as the whole linearisation's do.
#include "OffsetTestSupport.h"

#include "Offset/ChordMeetings.h"
#include "Offset/ChordedPath.h"
#include "Offset/LoopDetection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

// The half circle of the radius round (3, -2), then straight pieces to the
// centre, out through the arc at the angle to 1.25 times the radius, on
// to 1.5 times the radius on the x axis and back to the arc's start.
Path CrossedHalfCircle(double radius, double angle)
{
    const P centre(3, -2);
    Path path(centre + P(radius, 0));
    path.AppendArc(Path::SeqArc(centre + P(-radius, 0), pi));
    path.LineTo(centre);
    path.LineTo(centre + P(std::cos(angle), std::sin(angle)) * (1.25 * radius));
    path.LineTo(centre + P(1.5 * radius, 0));
    path.LineTo(centre + P(radius, 0));
    return path;
}

// The half circle of the radius round (3, -2), then a zigzag in and out
// through it at the angles in turn: in to 0.8 times the radius and out to
// 1.2 times along each angle's radius, hopping between angles at the side
// it is on in steps short enough to stay there; then to the centre, on to
// 1.5 times the radius on the x axis and back to the arc's start.
Path ZigzagHalfCircle(double radius, const std::vector<double>& angles)
{
    const P centre(3, -2);
    auto at = [&](double angle, double share) {
        return centre + P(std::cos(angle), std::sin(angle)) * (share * radius);
    };
    Path path(centre + P(radius, 0));
    path.AppendArc(Path::SeqArc(centre + P(-radius, 0), pi));
    double angle = pi;
    bool inside = true;
    for (const double next : angles) {
        const double share = inside ? 0.8 : 1.2;
        const int hops = static_cast<int>(std::ceil(std::fabs(next - angle) / 0.3));
        for (int h = 1; h <= hops; ++h)
            path.LineTo(at(angle + (next - angle) * h / hops, share));
        angle = next;
        path.LineTo(at(angle, inside ? 1.2 : 0.8));
        inside = !inside;
    }
    path.LineTo(centre);
    path.LineTo(centre + P(1.5 * radius, 0));
    path.LineTo(centre + P(radius, 0));
    return path;
}

void ExpectTie(const ChordedPath& pieces, std::size_t entry, const ChordPiece::Spot& spot, const std::string& what)
{
    ExpectNear(P(spot.x, spot.y), pieces.TieAt(entry).point, 1e-9, what);
}

// The loops the analysis finds on the pieces of the closed path are those
// of its whole linearisation: as many, of the same sizes, crossing at the
// same points.
void ExpectLoopsOfTheWholeLinearisation(const Path& path, const std::string& what)
{
    const LoopDetection whole(path, true, FineLinearizeOptions, true);
    const LoopDetection found(path, true, FineLinearizeOptions);
    ASSERT_EQ(found.Loops().size(), whole.Loops().size()) << what;
    for (std::size_t i = 0; i < whole.Loops().size(); ++i) {
        EXPECT_NEAR(found.Loops()[i].size, whole.Loops()[i].size, 1e-9) << what << " loop " << i;
        ExpectNear(found.Loops()[i].crossing, whole.Loops()[i].crossing, 1e-9, what);
    }
}

} // namespace

TEST(ChordMeetingsTest, MeetingsCarryTheTiesOfTheirChordsAlongAnArc)
{
    // A long arc cut into many chords, and a short one into a few.
    for (const double radius : {40.0, 0.7}) {
        ChordedPath alone;
        ASSERT_TRUE(alone.Build(CrossedHalfCircle(radius, 1.0), FineLinearizeOptions));
        const std::int32_t chords = alone.Pieces().front().chords;
        ASSERT_GT(chords, 2) << radius;
        for (std::int32_t k = 0; k < chords; ++k) {
            // Through chord k, off its middle.
            const std::string where = "radius " + std::to_string(radius) + ", chord " + std::to_string(k);
            ChordedPath pieces;
            ASSERT_TRUE(pieces.Build(CrossedHalfCircle(radius, (k + 0.37) * pi / chords), FineLinearizeOptions))
                << where;
            std::vector<ChordMeeting> meetings;
            ASSERT_EQ(SearchChordMeetings(pieces, true, meetings), ChordSearch::told) << where;
            bool crossed = false;
            for (const ChordMeeting& m : meetings) {
                crossed =
                    crossed || (m.firstPiece == 0 && m.secondPiece == 2 && m.first == static_cast<std::size_t>(k));
                ExpectTie(pieces, m.first, m.first0, where + ": first chord's start");
                ExpectTie(pieces, m.first + 1, m.first1, where + ": first chord's end");
                ExpectTie(pieces, m.second, m.second0, where + ": second chord's start");
                ExpectTie(pieces, m.second + 1, m.second1, where + ": second chord's end");
            }
            EXPECT_TRUE(crossed) << where;
        }
    }
}

TEST(ChordMeetingsTest, ChordsCrossedInAMixedOrderCarryTheTiesTheyCarryAlone)
{
    const double radius = 40;
    ChordedPath alone;
    ASSERT_TRUE(alone.Build(CrossedHalfCircle(radius, 1.0), FineLinearizeOptions));
    const std::int32_t n = alone.Pieces().front().chords;
    ASSERT_GT(n, 80);
    // Chords near the start, in a middle stretch and near the end, each
    // stretch crossed later chord first, then an earlier one, then one
    // between.
    const std::vector<std::int32_t> chords{9, 3, 6, 13, 41, 34, 37, n - 3, n - 9, n - 6, n - 12};
    std::vector<double> angles;
    for (const std::int32_t k : chords)
        angles.push_back((k + 0.37) * pi / n);
    ChordedPath pieces;
    ASSERT_TRUE(pieces.Build(ZigzagHalfCircle(radius, angles), FineLinearizeOptions));
    ASSERT_EQ(pieces.Pieces().front().chords, n);
    std::vector<ChordMeeting> meetings;
    ASSERT_EQ(SearchChordMeetings(pieces, true, meetings), ChordSearch::told);
    for (const std::int32_t k : chords) {
        const std::string where = "chord " + std::to_string(k);
        const auto entry = static_cast<std::size_t>(k);
        const auto crossing = [entry](const ChordMeeting& m) { return m.firstPiece == 0 && m.first == entry; };
        const auto mixed = std::find_if(meetings.begin(), meetings.end(), crossing);
        ASSERT_NE(mixed, meetings.end()) << where;
        ExpectTie(pieces, entry, mixed->first0, where + ": start");
        ExpectTie(pieces, entry + 1, mixed->first1, where + ": end");
        // The same chord crossed alone: the same ties to the bit.
        ChordedPath single;
        ASSERT_TRUE(single.Build(CrossedHalfCircle(radius, (k + 0.37) * pi / n), FineLinearizeOptions)) << where;
        std::vector<ChordMeeting> own;
        ASSERT_EQ(SearchChordMeetings(single, true, own), ChordSearch::told) << where;
        const auto one = std::find_if(own.begin(), own.end(), crossing);
        ASSERT_NE(one, own.end()) << where;
        EXPECT_EQ(mixed->first0.x, one->first0.x) << where;
        EXPECT_EQ(mixed->first0.y, one->first0.y) << where;
        EXPECT_EQ(mixed->first1.x, one->first1.x) << where;
        EXPECT_EQ(mixed->first1.y, one->first1.y) << where;
    }
}

// A straight piece crosses an arc of almost a whole turn at a small angle
// just before the arc's end, where the chords near the crossing lie at the
// arc's end and not at its start, which is as near round the centre: the
// pieces give the loops the whole linearisation gives, with the crossing
// piece first on the path and after several others.
TEST(ChordMeetingsTest, ACrossingNearTheGapOfAnAlmostWholeTurnMeetsTheArcsLastChords)
{
    const P centre(3, -2);
    const double radius = 10, startAngle = 0.3, gap = 0.004;
    const P arcStart = centre + radius * P(std::cos(startAngle), std::sin(startAngle));
    const P arcEnd = centre + radius * P(std::cos(startAngle - gap), std::sin(startAngle - gap));
    for (const double before : {0.002, 0.004}) {
        // The crossing point on the arc, the piece through it at an angle
        // of sine 0.05 to the arc, going in towards the arc's last chords
        // and ending before it would leave the circle again.
        const double at = startAngle - gap - before;
        const P cross = centre + radius * P(std::cos(at), std::sin(at));
        const P tangent(-std::sin(at), std::cos(at)), outward(std::cos(at), std::sin(at));
        const double sine = 0.05;
        const P along = -tangent * std::sqrt(1 - sine * sine) - outward * sine;
        const P outside = cross - along * 2.0, inside = cross + along * 0.5;
        for (const int leadIn : {0, 5}) {
            const std::string where =
                "before " + std::to_string(before) + ", " + std::to_string(leadIn) + " pieces first";
            // Straight pieces away from the circle up to the crossing piece,
            // then in to the arc's start, the arc, and back.
            std::vector<P> lead;
            for (int k = 0; k < leadIn; ++k)
                lead.emplace_back(outside.x + 1.5 * (leadIn - k), outside.y + 4.0 + 0.25 * (leadIn - k) * k);
            Path closed(lead.empty() ? outside : lead.front());
            for (std::size_t k = 1; k < lead.size(); ++k)
                closed.LineTo(lead[k]);
            if (!lead.empty())
                closed.LineTo(outside);
            closed.LineTo(inside);
            closed.LineTo(arcStart);
            closed.AppendArc(Path::SeqArc(arcEnd, 2 * pi - gap));
            const LoopDetection whole(closed, true, FineLinearizeOptions, true);
            const LoopDetection pieces(closed, true, FineLinearizeOptions);
            ASSERT_FALSE(whole.Loops().empty()) << where;
            ASSERT_EQ(pieces.Loops().size(), whole.Loops().size()) << where;
            for (std::size_t i = 0; i < whole.Loops().size(); ++i) {
                EXPECT_NEAR(pieces.Loops()[i].size, whole.Loops()[i].size, 1e-6) << where << " loop " << i;
                ExpectNear(pieces.Loops()[i].crossing, whole.Loops()[i].crossing, 1e-9, where);
            }
        }
    }
}

// An arc of a quarter turn round (3, -2) and a straight piece from its end,
// turned from the arc's end tangent by the angle, then one more straight
// piece away from the centre: pieces that leave their joint apart meet
// nowhere, also turned nearly back; folded back along the arc's last chord,
// the two meet along a stretch of it.
TEST(ChordMeetingsTest, AStraightPieceFromAnArcsEndMeetsItOnlyFoldedBackAlongItsLastChord)
{
    const P centre(3, -2);
    const double radius = 6, from = 0.2, sweep = pi / 2;
    const P start = centre + radius * P(std::cos(from), std::sin(from));
    const P end = centre + radius * P(std::cos(from + sweep), std::sin(from + sweep));
    Path arcAlone(start);
    arcAlone.AppendArc(Path::SeqArc(end, sweep));
    ChordedPath alone;
    ASSERT_TRUE(alone.Build(arcAlone, FineLinearizeOptions));
    const ChordPiece& arc = alone.Pieces().front();
    ASSERT_GT(arc.chords, 4);
    const P beforeEnd = alone.TieAt(static_cast<std::size_t>(arc.chords - 1)).point;
    const P tangent(-std::sin(from + sweep), std::cos(from + sweep));
    auto turned = [&tangent](double angle) {
        return P(tangent.x * std::cos(angle) - tangent.y * std::sin(angle),
                 tangent.x * std::sin(angle) + tangent.y * std::cos(angle));
    };
    struct Case {
        const char* name;
        P direction;
        double length;
        bool meet;
    };
    const P back = (beforeEnd - end) * (1.0 / end.DistanceTo(beforeEnd));
    const std::vector<Case> cases{
        {"along the tangent", turned(0.0), 2.5, false},
        {"turned outwards", turned(-0.7), 1.5, false},
        {"turned inwards", turned(1.3), 3.5, false},
        {"turned nearly back outwards", turned(-2.9), 2.0, false},
        {"folded back along the last chord", back, 0.5 * arc.chordLength, true},
    };
    for (const Case& c : cases) {
        Path path(start);
        path.AppendArc(Path::SeqArc(end, sweep));
        const P corner = end + c.direction * c.length;
        path.LineTo(corner);
        path.LineTo(corner + (corner - centre) * (4.0 / corner.DistanceTo(centre)));
        ChordedPath pieces;
        ASSERT_TRUE(pieces.Build(path, FineLinearizeOptions)) << c.name;
        ASSERT_EQ(pieces.Pieces().size(), 3u) << c.name;
        std::vector<ChordMeeting> meetings;
        ASSERT_EQ(SearchChordMeetings(pieces, false, meetings), ChordSearch::told) << c.name;
        // Folded back, the straight piece's start also lies on the last
        // chord, where the piece after it leaves.
        const bool alongStretch = std::any_of(meetings.begin(), meetings.end(), [](const ChordMeeting& m) {
            return m.firstPiece == 0 && m.secondPiece == 1 && m.first + 1 == m.second &&
                   m.along1.Lower() != m.along1.Upper();
        });
        EXPECT_EQ(alongStretch, c.meet) << c.name;
        if (!c.meet)
            EXPECT_TRUE(meetings.empty()) << c.name;
    }
}

// A quarter turn of radius 6 round (3, -2), then in towards the centre, a
// straight piece across the arc's middle tie from one of its angles to
// another at one of its distances from the centre, and back to the arc's
// start. Well inside or outside the circle, the arc's chords and that
// straight piece meet nowhere; across the circle, or inside it but out in
// the slivers between the arc and the chords round the middle tie, they
// meet; either way the loops are those of the whole linearisation.
TEST(ChordMeetingsTest, StraightPiecesInsideOrOutsideAnArcsCircleMeetItsChordsAsTheWholeLinearisation)
{
    const P centre(3, -2);
    const double radius = 6, from = 0.2, sweep = pi / 2;
    auto on = [&](double angle, double distance) { return centre + P(std::cos(angle), std::sin(angle)) * distance; };
    Path arcAlone(on(from, radius));
    arcAlone.AppendArc(Path::SeqArc(on(from + sweep, radius), sweep));
    ChordedPath alone;
    ASSERT_TRUE(alone.Build(arcAlone, FineLinearizeOptions));
    const ChordPiece& arc = alone.Pieces().front();
    ASSERT_GT(arc.chords, 8);
    const std::int32_t k = arc.chords / 2;
    const double tie = from + k * std::fabs(arc.step), step = std::fabs(arc.step);
    struct Case {
        const char* name;
        double from, to, distance, toDistance;
        bool meet;
    };
    const std::vector<Case> cases{
        {"well inside", tie - 0.1, tie + 0.1, 0.6 * radius, 0.6 * radius, false},
        {"well outside", tie - 0.1, tie + 0.1, 1.4 * radius, 1.4 * radius, false},
        {"across the circle", tie - 0.05, tie + 0.07, 0.9 * radius, 1.1 * radius, true},
        {"in the slivers beside the tie", tie - step / 2, tie + step / 2, radius - arc.sag / 4, radius - arc.sag / 4,
         true},
    };
    for (const Case& c : cases) {
        Path path(on(from, radius));
        path.AppendArc(Path::SeqArc(on(from + sweep, radius), sweep));
        path.LineTo(on(c.from, 0.3 * radius));
        path.LineTo(on(c.from, c.distance));
        path.LineTo(on(c.to, c.toDistance));
        path.LineTo(on(c.to, 0.3 * radius));
        path.LineTo(on(from, radius));
        ChordedPath pieces;
        ASSERT_TRUE(pieces.Build(path, FineLinearizeOptions)) << c.name;
        std::vector<ChordMeeting> meetings;
        ASSERT_EQ(SearchChordMeetings(pieces, true, meetings), ChordSearch::told) << c.name;
        const bool arcMet = std::any_of(meetings.begin(), meetings.end(),
                                        [](const ChordMeeting& m) { return m.firstPiece == 0 && m.secondPiece == 3; });
        EXPECT_EQ(arcMet, c.meet) << c.name;
        ExpectLoopsOfTheWholeLinearisation(path, c.name);
    }
}

// A quarter turn of radius 6 round (3, -2), then a straight piece from its
// end sharply back into the circle and out of it at an angle round the
// centre, on out and round outside the circle back to the arc's start.
// Leaving the circle across the arc, the straight piece meets one of the
// arc's chords there; leaving it beyond the arc's start, none; either way
// the loops are those of the whole linearisation.
TEST(ChordMeetingsTest, AStraightPieceTurningSharplyBackFromAnArcsEndMeetsItWhereItLeavesTheCircleAcrossIt)
{
    const P centre(3, -2);
    const double radius = 6, from = 0.2, sweep = pi / 2;
    auto on = [&](double angle, double distance) { return centre + P(std::cos(angle), std::sin(angle)) * distance; };
    struct Case {
        const char* name;
        double out;
        bool meet;
    };
    const std::vector<Case> cases{
        {"across the arc's middle", from + 0.47 * sweep, true},
        {"across the arc near its start", from + 0.13 * sweep, true},
        {"beyond the arc's start", from - 0.3, false},
    };
    for (const Case& c : cases) {
        Path path(on(from, radius));
        path.AppendArc(Path::SeqArc(on(from + sweep, radius), sweep));
        path.LineTo(on(c.out, 1.15 * radius));
        path.LineTo(on(c.out, 2 * radius));
        path.LineTo(on(from - 0.6, 2 * radius));
        path.LineTo(on(from, radius));
        ChordedPath pieces;
        ASSERT_TRUE(pieces.Build(path, FineLinearizeOptions)) << c.name;
        std::vector<ChordMeeting> meetings;
        ASSERT_EQ(SearchChordMeetings(pieces, true, meetings), ChordSearch::told) << c.name;
        const std::int32_t chords = pieces.Pieces().front().chords;
        const bool across = std::any_of(meetings.begin(), meetings.end(), [chords](const ChordMeeting& m) {
            return m.firstPiece == 0 && m.secondPiece == 1 && m.first + 2 < static_cast<std::size_t>(chords) &&
                   m.along1.Lower() == m.along1.Upper();
        });
        EXPECT_EQ(across, c.meet) << c.name;
        ExpectLoopsOfTheWholeLinearisation(path, c.name);
    }
}
