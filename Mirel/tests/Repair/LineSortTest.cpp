/*
 * Checks how ContourRepair sorts loose lines into chains: the gap tolerance, reversed lines, lines
 * running back, and the variant that keeps closed chains. Chords loads and selects the input, a
 * sort call returns the number of chains, and the results are read from repair.chains, where each
 * chain has its lines and a state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "JoinerFixture.h"
#include "Repair/ContourRepair.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

// Puts the lines into the repair's chord list, closed and selected.
void Chords(ContourRepair& repair, std::vector<FigureLine> lines)
{
    for (FigureLine& line : lines)
        repair.lines.AddLine(line);
    // Closing raises top, so the chain just filled is top - 1. The point list is closed and
    // selected as well, even when a test adds no points.
    repair.lines.CloseChain(false);
    repair.lines.SelectChain(repair.lines.top - 1);
    repair.points->CloseChain();
    repair.points->SelectChain(repair.points->Count() - 1);
}

std::uint32_t State(ContourRepair& repair, std::int32_t k)
{
    return repair.chains->lines.type[static_cast<std::size_t>(k)];
}

const std::vector<FigureLine>& Sorted(ContourRepair& repair, std::int32_t k)
{
    return *repair.chains->lines.ChainLines(k);
}

TEST(ContourRepairSortTest, AnOpenSquareClosesWithinTheTolerance)
{
    struct Case {
        std::int32_t x, y; // where the last line ends
        std::uint32_t state;
    };
    // The gap back to (0, 0) is about 198 for (140, 140) and about 205 for (150, 140), on either
    // side of a tolerance of 200. The open case still gives one chain of four lines.
    for (const Case c : {Case{140, 140, RepairState::closed}, Case{150, 140, RepairState::open}}) {
        ContourRepair repair;
        Chords(repair, {L(0, 0, 1000, 0), L(1000, 0, 1000, 1000), L(1000, 1000, 0, 1000), L(0, 1000, c.x, c.y)});
        EXPECT_EQ(repair.SortLines(), 1) << c.x;
        EXPECT_EQ(repair.chainCount, 1);
        EXPECT_EQ(State(repair, 0), c.state) << c.x;
        EXPECT_EQ(Sorted(repair, 0).size(), 4u);
    }
}

TEST(ContourRepairSortTest, ASquareInAnyOrderAndOrientationBecomesOneChain)
{
    ContourRepair repair;
    // Starting with the first line, the walk reaches (0, 1000), takes the third line backwards to
    // (0, 0), the second forwards and the fourth backwards.
    Chords(repair, {L(1000, 1000, 0, 1000), L(0, 0, 1000, 0), L(0, 0, 0, 1000), L(1000, 1000, 1000, 0)});
    EXPECT_EQ(repair.SortLines(), 1);
    EXPECT_EQ(State(repair, 0), RepairState::closed);
    const std::vector<FigureLine>& chain = Sorted(repair, 0);
    ASSERT_EQ(chain.size(), 4u);
    std::int32_t reversed = 0;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        // The modulo also compares the last end with the first start, so the ring itself must
        // close exactly.
        EXPECT_TRUE(SamePoint(chain[k].end, chain[(k + 1) % chain.size()].start)) << k;
        reversed += chain[k].end.typ;
    }
    EXPECT_EQ(reversed, 2) << "two lines were walked backwards";
}

TEST(ContourRepairSortTest, GapsUpToTheToleranceAreBridged)
{
    struct Case {
        std::int32_t dx, dy;
        std::int32_t chains;
    };
    // The limit is inclusive and measured as a straight distance: 200 joins, but (200, 10) is
    // about 200.25 away and starts a second chain.
    for (const Case c : {Case{200, 0, 1}, Case{200, 10, 2}, Case{201, 0, 2}}) {
        ContourRepair repair;
        Chords(repair, {L(0, 0, 1000, 0), L(1000 + c.dx, c.dy, 3000, 0)});
        EXPECT_EQ(repair.SortLines(), c.chains) << c.dx << "," << c.dy;
    }
}

TEST(ContourRepairSortTest, ALineRunningBackOverTheLastOfOneSourceIsLeftOut)
{
    struct Case {
        std::int32_t s1, s2; // source indices of the two lines
        bool taken;
    };
    // The second line returns along the first to x = 5. It is dropped when both carry the same
    // source index and kept when the indices differ, negative ones included.
    for (const Case c : {Case{-1, -1, false}, Case{0, 1, true}, Case{-2, -3, true}}) {
        ContourRepair repair;
        repair.points->AddPoint(ChainPoint{0, 0, 300, 1, 500, 0, 90});
        repair.points->AddPoint(ChainPoint{50, 50, 300, 1, 700, 0, 90});
        Chords(repair, {L(0, 0, 1000, 0, c.s1), L(1000, 0, 5, 0, c.s2)});
        repair.SortLines();
        EXPECT_EQ(Sorted(repair, 0).size(), c.taken ? 2u : 1u) << c.s1 << "," << c.s2;
    }
}

TEST(ContourRepairSortTest, ClosedOnlyUndoesOpenWalks)
{
    ContourRepair repair;
    // An open stroke and a closed triangle.
    Chords(repair, {L(-5000, 0, -4000, 0), L(0, 0, 1000, 0), L(1000, 0, 0, 1000), L(0, 1000, 0, 0)});
    EXPECT_EQ(repair.SortLinesClosedOnly(), 1);
    EXPECT_EQ(Sorted(repair, 0).size(), 3u);
    // The closed triangle stays unset here, whereas SortLines marks a closed chain as closed.
    EXPECT_EQ(State(repair, 0), RepairState::unset);
}

// A single open line survives, unlike the open stroke above that lay beside a closed triangle.
TEST(ContourRepairSortTest, ClosedOnlyKeepsALoneLine)
{
    ContourRepair repair;
    Chords(repair, {L(0, 0, 1000, 0)});
    EXPECT_EQ(repair.SortLinesClosedOnly(), 1);
}

TEST(ContourRepairSortTest, AnEmptyChordListGivesNoChain)
{
    ContourRepair repair;
    // Chords is bypassed, so no chain has been closed when chain 0 is selected.
    repair.lines.SelectChain(0);
    EXPECT_EQ(repair.SortLines(), 0);
}

} // namespace
