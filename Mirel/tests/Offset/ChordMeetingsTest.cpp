// The meetings that the search of a path's pieces finds carry the ends of
// their chords as the path's own ties give them, wherever along an arc the
// chords lie: near its start, in each of its middle stretches, near its
// end, and along an arc of a few chords. A half circle is crossed by a
// straight piece from its centre through each of its chords in turn; every
// meeting's chord ends must be the ties of its entries.
#include "OffsetTestSupport.h"

#include "Offset/ChordMeetings.h"
#include "Offset/ChordedPath.h"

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
