/*
 * Checks FindSelfMeetings against FindIntersections run over the same single piece, which serves
 * as the reference. The two results are compared index by index, so the order of the meetings is
 * tested as well as their content. An intersection record names its points by their sources, a
 * meeting by positions in the piece; PositionIn translates the former into the latter.
 */
#include "OffsetTestSupport.h"

#include "Offset/IntersectionTable.h"
#include "Offset/SelfMeetings.h"

#include <gtest/gtest.h>

#include <random>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

using Piece = LoopDetection::TiePathLengthSum;

// The sources are keyed by the address of the piece, so pass the very element that was handed to
// FindIntersections; an equal copy would not be found. A missing piece fails the test and yields
// 0, so the end iterator is never dereferenced. Of several positions the first counts.
std::size_t PositionIn(const Piece& piece, const TaggedPoint<Piece>& point)
{
    const auto found = point.sources.find(&piece);
    EXPECT_NE(found, point.sources.end());
    return found == point.sources.end() ? 0 : found->second.front();
}

// The sweep of the loop detection finds what the intersection tables find
// over the same piece, in the same order and with the same parameters: on
// random polygons, and on polygons of a coarse grid, full of horizontal
// edges, common stretches and vertices on other edges; closed and open.
TEST(SelfMeetingsTest, FindsWhatTheIntersectionTablesFind)
{
    std::mt19937 random(1307);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    std::uniform_int_distribution<int> grid(0, 5);
    std::size_t meetings = 0;
    for (int round = 0; round < 300; ++round) {
        // The remainders by 2 and 3 repeat every six rounds and pair both kinds of polygon with
        // both closed and open: round 0 is grid and open, 1 random and closed, 2 grid and closed,
        // 3 random and open.
        const bool onGrid = round % 2 == 0;
        const bool closed = round % 3 != 0;
        TiePath polygon;
        const std::size_t n = 4 + static_cast<std::size_t>(round % 40);
        for (std::size_t i = 0; i < n; ++i) {
            const P p = onGrid ? P(grid(random), grid(random)) : P(coordinate(random), coordinate(random));
            polygon.ties.push_back({p, static_cast<double>(i)});
        }
        const std::vector<Piece> pieces{Piece(polygon)};
        const IntersectionRecords<Piece> records =
            closed ? FindIntersections(pieces, {}) : FindIntersections({}, pieces);
        const std::vector<PieceMeeting> found = FindSelfMeetings(pieces.front(), closed);
        // Stops the test on unequal sizes, since the loop below indexes both results with k.
        ASSERT_EQ(found.size(), records.size()) << "round " << round;
        meetings += found.size();
        for (std::size_t k = 0; k < found.size(); ++k) {
            const IntersectionRecord<Piece>& r = records[k];
            const PieceMeeting& m = found[k];
            const Piece& piece = pieces.front();
            EXPECT_EQ(m.firstBottom, PositionIn(piece, r.first.bottom)) << "round " << round << " meeting " << k;
            EXPECT_EQ(m.firstTop, PositionIn(piece, r.first.top)) << "round " << round << " meeting " << k;
            EXPECT_EQ(m.secondBottom, PositionIn(piece, r.second.bottom)) << "round " << round << " meeting " << k;
            EXPECT_EQ(m.secondTop, PositionIn(piece, r.second.top)) << "round " << round << " meeting " << k;
            // Compared without a tolerance: both computations must give identical values.
            EXPECT_EQ(m.firstParameters, r.first.parameters) << "round " << round << " meeting " << k;
            EXPECT_EQ(m.secondParameters, r.second.parameters) << "round " << round << " meeting " << k;
        }
    }
    // Two empty results would agree too, so this demands real meetings, more than three a round on
    // average.
    EXPECT_GT(meetings, 1000u);
}

// A polygon of thousands of edges sweeps through the buckets the same way.
TEST(SelfMeetingsTest, ManyEdgesInManyBuckets)
{
    std::mt19937 random(1309);
    std::uniform_real_distribution<double> step(-1.0, 1.0);
    TiePath walk;
    P at(0, 0);
    for (int i = 0; i < 3000; ++i) {
        walk.ties.push_back({at, static_cast<double>(i)});
        // The drift lifts the walk by about 1500 * 0.05 = 75 and then brings it back down, so the
        // second half can cross the first.
        at = at + P(step(random), step(random) + (i < 1500 ? 0.05 : -0.05));
    }
    const std::vector<Piece> pieces{Piece(walk)};
    const IntersectionRecords<Piece> records = FindIntersections({}, pieces);
    const std::vector<PieceMeeting> found = FindSelfMeetings(pieces.front(), false);
    ASSERT_EQ(found.size(), records.size());
    EXPECT_GT(found.size(), 100u);
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k].firstParameters, records[k].first.parameters) << k;
        EXPECT_EQ(found[k].secondBottom, PositionIn(pieces.front(), records[k].second.bottom)) << k;
    }
}

} // namespace
