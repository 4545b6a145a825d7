// The meetings that the search of a path's pieces finds carry the ends of
// their chords as the path's own ties give them, wherever along an arc the
// chords lie: near its start, in each of its middle stretches, near its
// end, and along an arc of a few chords. A half circle is crossed by a
// straight piece from its centre through each of its chords in turn; every
// meeting's chord ends must be the ties of its entries. A crossing near
// the gap of an arc of almost a whole turn meets the arc's last chords.
#include "OffsetTestSupport.h"

#include "Offset/ChordMeetings.h"
#include "Offset/ChordedPath.h"
#include "Offset/LoopDetection.h"

#include <gtest/gtest.h>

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

void ExpectTie(const ChordedPath& pieces, std::size_t entry, const ChordPiece::Spot& spot, const std::string& what)
{
    ExpectNear(P(spot.x, spot.y), pieces.TieAt(entry).point, 1e-9, what);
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
