/*
 * Exercises the searches for crossings and for containment, on point lists, on line lists and
 * between the two. The crossing searches append IntersectionInfo records to a vector passed in by
 * the caller and return a count, which can exceed the number of records because a pair may be met
 * more than once. IntersectWithLines also writes the crossing it keeps into the line itself. The
 * containment tests at the end cover a yes-or-no answer as well as one that tells inside, outline
 * and outside apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FigureFixture.h"
#include "Figures/FigureSearches.h"

using namespace Halvorn::Mirel;
using FigureFixture::AddChain;
using FigureFixture::AddLineChain;
using FigureFixture::Point;

namespace {

using Points = std::vector<std::pair<int, int>>;

const Points bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
const Points square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

TEST(ChainSearchesTest, BowTieCrossesItselfOnceAndIsTestedTwice)
{
    AccessPPList list;
    AddChain(list, bowTie);
    std::vector<IntersectionInfo> out;
    // Lines 0 and 2 both end at y 10, where line 0 closes: the pair is met
    // a second time there, but recorded once.
    EXPECT_EQ(list.SelfIntersections(0, out), 2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].lineA, 0);
    EXPECT_EQ(out[0].lineB, 2);
    EXPECT_EQ(out[0].chainA, 0);
    EXPECT_EQ(out[0].chainB, 0);
    EXPECT_EQ(out[0].point.x, 5);
    EXPECT_EQ(out[0].point.y, 5);
    EXPECT_EQ(out[0].point.typ, -1);
    EXPECT_EQ(out[0].point.var1, 1);
    EXPECT_EQ(out[0].point.var2, -88888);
}

TEST(ChainSearchesTest, SquareHasNoSelfIntersection)
{
    AccessPPList list;
    AddChain(list, square);
    std::vector<IntersectionInfo> out;
    // Neighbouring sides share a corner, yet they neither enter the count nor leave a record.
    EXPECT_EQ(list.SelfIntersections(0, out), 0);
    EXPECT_TRUE(out.empty());
}

TEST(ChainSearchesTest, ChainTouchingItselfAtAVertexIsRecordedThere)
{
    // A figure eight through (10, 10): the two lines arriving there meet
    // only at the vertex, and so do the two leaving it.
    AccessPPList list;
    AddChain(list, {{0, 0}, {10, 10}, {20, 5}, {20, 15}, {10, 10}, {0, 20}});
    std::vector<IntersectionInfo> out;
    list.SelfIntersections(0, out);
    // The mixed pairs, one line arriving and one leaving, such as 0 with 4 or 1 with 3, also meet
    // at (10, 10) but are not recorded. The returned count is left unchecked.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].lineA, 0); // both arrive
    EXPECT_EQ(out[0].lineB, 3);
    EXPECT_EQ(out[1].lineA, 1); // both leave
    EXPECT_EQ(out[1].lineB, 4);
    for (const IntersectionInfo& info : out) {
        EXPECT_EQ(info.point.x, 10);
        EXPECT_EQ(info.point.y, 10);
    }
}

TEST(ChainSearchesTest, BadChainIndicesGiveMinusOne)
{
    AccessPPList list;
    AddChain(list, square);
    AccessPPList other;
    AddChain(other, square);
    std::vector<IntersectionInfo> out;
    EXPECT_EQ(list.SelfIntersections(1, out), -1);
    EXPECT_EQ(list.ChainIntersections(0, 1, out), -1);
    EXPECT_EQ(list.ChainIntersections(-1, 0, out), -1);
    // Both indices are checked, each against its own list: the second is bad here, the first in
    // the next call. A refused search leaves the vector untouched.
    EXPECT_EQ(list.IntersectChains(0, other, 3, out), -1);
    EXPECT_EQ(list.IntersectChains(2, other, 0, out), -1);
    EXPECT_EQ(IntersectChainsPairwise(list, 0, other, 1, out), -1);
    EXPECT_TRUE(out.empty());
}

TEST(ChainSearchesTest, CrossingSquaresBetweenChainsAndLists)
{
    const Points shifted{{500, 500}, {1500, 500}, {1500, 1500}, {500, 1500}};
    AccessPPList list;
    AddChain(list, square);
    AddChain(list, shifted);
    std::vector<IntersectionInfo> within;
    // Only a lower bound is asked of the return value, since the search may count a pair again;
    // the records are exact.
    EXPECT_GE(list.ChainIntersections(0, 1, within), 2);
    ASSERT_EQ(within.size(), 2u);
    // Line 1 of the square (its right side) meets line 0 of the other at
    // (1000, 500); its top meets the other's left side at (500, 1000).
    EXPECT_EQ(within[0].lineA, 1);
    EXPECT_EQ(within[0].lineB, 0);
    EXPECT_EQ(within[0].point.x, 1000);
    EXPECT_EQ(within[0].point.y, 500);
    EXPECT_EQ(within[1].lineA, 2);
    EXPECT_EQ(within[1].lineB, 3);
    EXPECT_EQ(within[1].chainA, 0);
    EXPECT_EQ(within[1].chainB, 1);

    AccessPPList other;
    AddChain(other, shifted);
    std::vector<IntersectionInfo> between;
    list.IntersectChains(0, other, 0, between);
    std::vector<IntersectionInfo> pairwise;
    // The pairwise search returns exactly the number of its records and serves as a yardstick for
    // the other search. The loop below expects the same line pairs in the same order.
    EXPECT_EQ(IntersectChainsPairwise(list, 0, other, 0, pairwise), 2);
    ASSERT_EQ(between.size(), 2u);
    ASSERT_EQ(pairwise.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(between[i].lineA, within[i].lineA);
        EXPECT_EQ(between[i].lineB, within[i].lineB);
        EXPECT_EQ(pairwise[i].lineA, between[i].lineA);
        EXPECT_EQ(pairwise[i].point, between[i].point);
    }
}

TEST(ChainSearchesTest, ChainsMovedByCompactionKeepTheirCrossings)
{
    AccessPPList list;
    AddChain(list, {{5000, 5000}, {6000, 5000}, {6000, 6000}}, ChainType::dropped);
    AddChain(list, square);
    AddChain(list, {{500, 500}, {1500, 500}, {1500, 1500}, {500, 1500}});
    // Dropping the triangle moves the squares from indices 1 and 2 to 0 and 1. What the search
    // reads for a chain has to move with it: the triangle lies far off, so its leftover data could
    // not yield the crossing at (1000, 500).
    ASSERT_EQ(list.CompactChains(), 2);
    std::vector<IntersectionInfo> out;
    EXPECT_GE(list.ChainIntersections(0, 1, out), 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].point.x, 1000);
    EXPECT_EQ(out[0].point.y, 500);
}

TEST(ChainSearchesTest, CollinearContactCountsOnlyBetweenChainsOfOneList)
{
    // The second chain's top runs along the square's bottom from x 400 to
    // 600 (a collinear contact, -10.0).
    const Points below{{400, -500}, {600, -500}, {600, 0}, {400, 0}};
    AccessPPList list;
    AddChain(list, square);
    AddChain(list, below);
    std::vector<IntersectionInfo> within;
    list.ChainIntersections(0, 1, within);
    // The ends of the lower chain's upright sides touch the square's bottom too and may leave
    // records of their own, so the test looks for the pair instead of counting.
    const auto contact = std::find_if(within.begin(), within.end(),
                                      [](const IntersectionInfo& info) { return info.lineA == 0 && info.lineB == 2; });
    ASSERT_NE(contact, within.end());
    // Only y is checked, because the contact spans x 400 to 600 and no single x is the crossing.
    EXPECT_EQ(contact->point.y, 0);

    AccessPPList other;
    AddChain(other, below);
    std::vector<IntersectionInfo> between;
    list.IntersectChains(0, other, 0, between);
    EXPECT_TRUE(std::none_of(between.begin(), between.end(),
                             [](const IntersectionInfo& info) { return info.lineA == 0 && info.lineB == 2; }));
}

// A square chain of n points (its sides cut evenly) and a line list whose
// first line runs from right to left through it at y 510; the others lie far
// away.
struct LineCase {
    int lines;
    int points;
    bool sweep; // the sweep keeps the crossing nearest the line's start
};

// The sizes lie on both sides of the choice of method: 10 lines bring the sweep even with 10
// points, and 95 points bring it with 5 lines, while 9 lines with 90 points do not.
class IntersectWithLinesTest : public ::testing::TestWithParam<LineCase> {};

void AddCutSquare(AccessPPList& list, int n)
{
    Points points;
    const int perSide = n / 4;
    const int corners[5][2] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < perSide + (side == 3 ? n % 4 : 0); ++k) {
            const int steps = perSide + (side == 3 ? n % 4 : 0);
            // Multiplying before dividing keeps the integer steps even: with 3 steps, k = 1 gives
            // 333, whereas 1 / 3 taken first would give 0 and pile the points on the corner.
            const int x = corners[side][0] + (corners[side + 1][0] - corners[side][0]) * k / steps;
            const int y = corners[side][1] + (corners[side + 1][1] - corners[side][1]) * k / steps;
            points.emplace_back(x, y);
        }
    AddChain(list, points);
}

void AddLines(AccessLineList& lines, int count, int endX)
{
    // At y 510 the line misses the cut points of the sizes used here, many of which fall on 500.
    // It therefore crosses a side between two points and not at a shared one.
    FigureLine through = FigureFixture::Line(1500, 510, endX, 510);
    lines.AddLine(through);
    for (int k = 1; k < count; ++k) {
        FigureLine far = FigureFixture::Line(5000, 5000 + 10 * k, 5100, 5000 + 10 * k);
        lines.AddLine(far);
    }
    // The chain has to be closed before it can be selected by index.
    lines.CloseChain(false);
    lines.SelectChain(0);
}

TEST_P(IntersectWithLinesTest, SweepKeepsTheCrossingNearestTheLineStart)
{
    const LineCase& c = GetParam();
    AccessPPList list;
    AddCutSquare(list, c.points);
    ASSERT_EQ(list.SelectChain(0), 0);
    // The choice of method depends on the point count, so a chain of another size would test the
    // wrong branch.
    ASSERT_EQ(list.currentPointCount, c.points);
    AccessLineList lines;
    AddLines(lines, c.lines, -500);
    std::vector<IntersectionInfo> out;
    EXPECT_EQ(list.IntersectWithLines(lines, &out, false), 2);
    // Read only after the search, which stores ref, length and mark in the list's line. Without
    // the sweep it is the left side's crossing, later in chain order, that remains there.
    const FigureLine line = lines.GetLine(0);
    // The right side is met 500 units from the start, the left side 1500.
    EXPECT_EQ(line.ref.x, c.sweep ? 1000 : 0);
    EXPECT_EQ(line.length, c.sweep ? 500 : 1500);
    EXPECT_EQ(line.ref.y, 510);
    EXPECT_GE(line.mark, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IntersectWithLinesTest,
                         ::testing::Values(LineCase{9, 90, false}, LineCase{10, 10, true}, LineCase{50, 50, true},
                                           LineCase{5, 95, true}, LineCase{9, 9, false}));

struct EndCase {
    int points;
    int endGap; // units between the crossing and the line's end
    bool annotated;
};

class LineEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(LineEndTest, CrossingNearTheLineEndIsCountedButNotKept)
{
    const EndCase& c = GetParam();
    AccessPPList list;
    AddCutSquare(list, c.points);
    list.SelectChain(0);
    AccessLineList lines;
    // The line ends endGap units inside the right side and never reaches the left one, hence a
    // single crossing. With a gap of 2 it is counted and recorded but the line's mark stays
    // negative; with 3 the line is annotated.
    AddLines(lines, 20, 1000 - c.endGap);
    std::vector<IntersectionInfo> out;
    EXPECT_EQ(list.IntersectWithLines(lines, &out, true), 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(lines.GetLine(0).mark >= 0, c.annotated);
}

INSTANTIATE_TEST_SUITE_P(Gaps, LineEndTest,
                         ::testing::Values(EndCase{8, 2, false}, EndCase{8, 3, true}, EndCase{40, 2, false},
                                           EndCase{40, 3, true}));

TEST(ChainSearchesTest, LineListChainsCrossThemselvesAndEachOther)
{
    AccessLineList lines;
    AddLineChain(lines, bowTie);
    AddLineChain(lines, {{20, 0}, {30, 0}, {30, 10}, {20, 10}});
    AddLineChain(lines, {{25, 5}, {35, 5}, {35, 15}, {25, 15}});
    lines.SelectChain(0);
    // Builds the events once, ahead of the searches in all three chains below.
    lines.BuildYEvents(nullptr);

    std::vector<IntersectionInfo> out;
    EXPECT_GE(LineListSelfIntersections(lines, 0, out), 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].lineA, 0);
    EXPECT_EQ(out[0].lineB, 2);
    EXPECT_EQ(out[0].point.x, 5);

    EXPECT_EQ(LineListChainIntersections(lines, 1, 2, out), 2);
    // Records are appended after the one already there, and marker holds the record's position in
    // the vector, here 1 and 2. The squares cross at (30, 5) and (25, 10).
    ASSERT_EQ(out.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(out[i].marker, static_cast<std::int32_t>(i));
        EXPECT_EQ(out[i].point.var1, -1);
        EXPECT_EQ(out[i].point.var2, -1);
        EXPECT_EQ(out[i].chainA, 1);
        EXPECT_EQ(out[i].chainB, 2);
    }
    EXPECT_EQ(LineListSelfIntersections(lines, 3, out), -1);
    EXPECT_EQ(LineListChainIntersections(lines, 0, 3, out), -1);
    EXPECT_EQ(LineListChainIntersections(lines, -1, 0, out), -1);
}

TEST(ChainContainmentTest, RayCrossingsAndVertices)
{
    AccessPPList list;
    AddChain(list, square);
    // Both probes below run level through corners of the diamond. Counting the two sides at a
    // corner separately would make two crossings of one and turn inside into outside.
    AddChain(list, {{0, 100}, {100, 0}, {200, 100}, {100, 200}}); // a diamond
    list.SelectChain(0);
    EXPECT_TRUE(list.ContainsPoint(Point(500, 500)));
    EXPECT_FALSE(list.ContainsPoint(Point(-1, 500))); // inside the widened box
    EXPECT_FALSE(list.ContainsPoint(Point(2000, 500)));
    list.SelectChain(1);
    // Through the left corner the outline passes the probe: one crossing.
    EXPECT_TRUE(list.ContainsPoint(Point(50, 100)));
    // The top corner only touches the probe from below.
    EXPECT_FALSE(list.ContainsPoint(Point(150, 200)));
}

struct ContainsCase {
    int x, y;
    bool strict;
    // 1 is inside, 0 on the outline and -1 outside.
    int result;
};

class ChainContainsPointTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(ChainContainsPointTest, InsideOutsideOrOnTheOutline)
{
    const ContainsCase& c = GetParam();
    AccessPPList list;
    AddChain(list, square);
    list.SelectChain(0);
    EXPECT_EQ(ChainContainsPoint(list, Point(c.x, c.y), c.strict), c.result);
    // ContainsPointStrict agrees with the non-strict mode here, with outline and outside both
    // becoming false. The strict cases are left out because they can differ: (999, 500) gives 0
    // when strict but 1 otherwise.
    if (!c.strict) {
        EXPECT_EQ(list.ContainsPointStrict(Point(c.x, c.y)), c.result == 1);
    }
}

// The non-strict margin is uneven: 1 unit from the left side counts as on the outline, 1 unit from
// the right side as inside.
INSTANTIATE_TEST_SUITE_P(Points, ChainContainsPointTest,
                         ::testing::Values(ContainsCase{500, 500, false, 1}, ContainsCase{500, 500, true, 1},
                                           ContainsCase{1, 500, false, 0},   // the left side 1 unit away
                                           ContainsCase{3, 500, false, 1},   //
                                           ContainsCase{999, 500, true, 0},  // the right side 1 unit away
                                           ContainsCase{999, 500, false, 1}, //
                                           ContainsCase{500, 0, false, 0},   // on the bottom
                                           ContainsCase{-3, 500, false, -1}, ContainsCase{5000, 500, false, -1}));

TEST(ChainContainmentTest, LineEndInsideTheLineListOutline)
{
    AccessLineList lines;
    AddLineChain(lines, square);
    lines.SelectChain(0);
    EXPECT_EQ(lines.CurrentChainContainsLineEnd(FigureFixture::Line(-100, -100, 300, 400)), 1);
    // Only the end point decides: this line starts inside the square but ends at x 3000.
    EXPECT_EQ(lines.CurrentChainContainsLineEnd(FigureFixture::Line(300, 400, 3000, 400)), 0);
    AccessLineList empty;
    EXPECT_EQ(empty.CurrentChainContainsLineEnd(FigureFixture::Line(0, 0, 1, 1)), 0);
}

} // namespace
