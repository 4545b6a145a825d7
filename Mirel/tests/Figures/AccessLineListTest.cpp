/*
 * Tests a list of closed chains of lines with one more chain under construction, and the sweep
 * events, bounds and per-chain entries kept beside them. Lines enter through AddLine, CloseChain
 * makes them a chain and raises top, and SelectChain picks the chain that calls without a chain
 * index work on. The fixture supplies a square of 1000 by 1000 as chain 0 and two sloped lines
 * between y = 2000 and 2500 as chain 1. Changes to lines, events and entries have to stay in step,
 * which is what many of the checks compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FigureFixture.h"

using namespace Halvorn::Mirel;
using FigureFixture::Line;
using FigureFixture::Point;

namespace {

class AccessLineListTest : public ::testing::Test {
protected:
    // A new fixture object is made for each test, so a test may change or drop chains without
    // touching the next one.
    void SetUp() override { FigureFixture::Build(list); }
    AccessLineList list;
    LogCapture log;
};

TEST(AccessLineListResetTest, DefaultSizesAndTheFirstClose)
{
    AccessLineList list;
    EXPECT_EQ(list.top, 0);
    EXPECT_EQ(list.bounds.size(), 1u);
    EXPECT_EQ(list.type.size(), 50u);
    // A close without lines is refused, so no empty chain arises. On success AddLine returns the
    // line count of the open chain and CloseChain the number of closed chains.
    EXPECT_EQ(list.CloseChain(false), -1);
    FigureLine line = Line(0, 0, 5, 0);
    EXPECT_EQ(list.AddLine(line), 1);
    EXPECT_EQ(list.CloseChain(false), 1);
    EXPECT_EQ(list.bounds.size(), 2u);
    // The per-chain vectors grow at a close, so a reference into them taken earlier may no longer
    // be valid.
    EXPECT_EQ(list.type.size(), 101u);
}

TEST_F(AccessLineListTest, LinesEventsAndTurns)
{
    EXPECT_EQ(list.top, 2);
    EXPECT_EQ(list.lineCount[0], 4);
    EXPECT_EQ(list.lineCount[1], 2);
    ASSERT_EQ(list.SelectChain(0), 0);
    // turn counts hundredths of a degree: the square's right angle reads 9000.
    EXPECT_EQ(list.GetLine(1).start.turn, 9000); // a left turn at (1000, 0)
    EXPECT_EQ(list.GetLine(0).start.turn, 9000); // the closing vertex, set by the close
    EXPECT_EQ(list.overallBounds.ymax, 2500);
    const std::vector<SweepEvent>& events = *list.FirstEvents(0);
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[2].line, 1);
    EXPECT_EQ(events[2].isStart, 1);
    EXPECT_EQ(events[3].x, 1000);
    EXPECT_EQ(events[3].y, 1000);
    EXPECT_EQ(events[3].key, -99999);
    EXPECT_EQ(events[3].state, -1);

    // The first line of a chain keeps its turn field until the close.
    FigureLine first = Line(0, 0, 10, 0);
    first.start.turn = 1234;
    list.AddLine(first);
    EXPECT_EQ(list.GetBuildLine(0).start.turn, 1234);
}

TEST_F(AccessLineListTest, OutOfRangeReadsLog)
{
    list.SelectChain(1);
    // The number in the message tells which check refused the read: 1 is GetLine, 2 GetLineStart,
    // 3 a bad chain in GetChainLine and 4 a bad line there. GetChainLine takes the line first and
    // the chain second.
    EXPECT_EQ(list.GetLine(2).start, UnsetFigurePoint);
    EXPECT_EQ(list.GetLineStart(-1), UnsetFigurePoint);
    EXPECT_EQ(list.GetChainLine(0, 3).end, UnsetFigurePoint);
    EXPECT_EQ(list.GetChainLine(2, 1).end, UnsetFigurePoint);
    EXPECT_EQ(list.GetChainLine(0, -2).end, UnsetFigurePoint);
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"######1 Zugriff falsch", "######2 Zugriff falsch", "######3 Zugriff falsch",
                                        "######4 Zugriff falsch", "######3 Zugriff falsch"}));
    EXPECT_EQ(list.GetLineMark(5), -987654);
    EXPECT_EQ(list.SelectChain(2), -1);
}

TEST_F(AccessLineListTest, CloseDropsALastLineRetracingTheFirst)
{
    // The third line runs back along the first with its ends swapped and up to 1 unit off: (101,
    // 1) against (100, 0), and (1, 0) against (0, 0). When the close drops it, its two events must
    // go as well, leaving 4 of 6.
    for (FigureLine line : {Line(0, 0, 100, 0), Line(100, 0, 100, 100), Line(101, 1, 1, 0)}) {
        FigureLine copy = line;
        list.AddLine(copy);
    }
    list.CloseChain(true);
    EXPECT_EQ(list.lineCount[2], 2);
    EXPECT_EQ(list.FirstEvents(2)->size(), 4u);

    for (FigureLine line : {Line(0, 0, 100, 0), Line(100, 1, 0, 0)}) {
        FigureLine copy = line;
        list.AddLine(copy);
    }
    list.CloseChain(true);
    EXPECT_EQ(list.lineCount[3], 2); // two lines: nothing dropped
}

TEST_F(AccessLineListTest, NextLineWalksEveryChainAndWrapsAround)
{
    std::vector<int> xs;
    for (int n = 0; n < 8; ++n)
        xs.push_back(list.NextLine(n).start.x);
    // n counts through the chains in order: 0 to 3 are the square, 4 and 5 chain 1, and 6 is the
    // square's first line again.
    EXPECT_EQ(xs, (std::vector<int>{0, 1000, 1000, 0, 0, 500, 0, 1000}));
    EXPECT_EQ(list.NextLine(5).start.x, 500); // a jump
    EXPECT_TRUE(log.texts.empty());
    EXPECT_EQ(list.NextLine(40).start, UnsetFigurePoint); // past the end: the current chain's remainder
}

// Two lists of other chain lengths read in turn, line by line: each reads
// what it reads alone.
TEST_F(AccessLineListTest, ListsReadInTurnKeepTheirOwnPlace)
{
    // Both lists hold six lines but split them differently, 3, 1, 2 against 4, 2. A place shared
    // between the lists would make one of them change chains at the wrong n.
    AccessLineList other;
    for (const auto& [x, lines] : {std::pair{7000, 3}, std::pair{9000, 1}, std::pair{4000, 2}}) {
        for (int k = 0; k < lines; ++k) {
            FigureLine line = Line(x + 10 * k, 300 + k, x + 10 * k + 10, 300 + k + 1);
            other.AddLine(line);
        }
        other.CloseChain(false);
    }
    const auto read = [](AccessLineList& from, int n) {
        const FigureLine line = from.NextLine(n);
        return std::pair{line.start.x, line.start.y};
    };
    std::vector<std::pair<int, int>> listAlone;
    std::vector<std::pair<int, int>> otherAlone;
    for (int n = 0; n < 6; ++n)
        listAlone.push_back(read(list, n));
    for (int n = 0; n < 6; ++n)
        otherAlone.push_back(read(other, n));
    // If both lists read alike, the comparison after reading in turn would prove nothing.
    ASSERT_NE(listAlone, otherAlone);

    std::vector<std::pair<int, int>> listInTurn;
    std::vector<std::pair<int, int>> otherInTurn;
    for (int n = 0; n < 6; ++n) {
        listInTurn.push_back(read(list, n));
        otherInTurn.push_back(read(other, n));
    }
    EXPECT_EQ(listInTurn, listAlone);
    EXPECT_EQ(otherInTurn, otherAlone);
}

struct EraseCase {
    int a, b;
    int result;
    std::vector<int> xs; // starts of what remains
};

class EraseLinesTest : public ::testing::TestWithParam<EraseCase> {};

TEST_P(EraseLinesTest, ErasesTheRange)
{
    AccessLineList list;
    FigureFixture::Build(list);
    const EraseCase& c = GetParam();
    EXPECT_EQ(list.EraseLines(c.a, c.b, 0), c.result);
    std::vector<int> xs;
    // This gives the square's four starts different numbers: (1000, 1000) becomes 10000 + 1 =
    // 10001.
    for (const FigureLine& line : *list.ChainLines(0))
        xs.push_back(line.start.x * 10 + line.start.y / 1000);
    EXPECT_EQ(xs, c.xs);
}

// Starts as x * 10 + y / 1000: 0, 10000, 10001, 1.
INSTANTIATE_TEST_SUITE_P(Cases, EraseLinesTest,
                         ::testing::Values(EraseCase{0, 4, -1, {0, 10000, 10001, 1}}, EraseCase{-1, -1, 0, {}},
                                           EraseCase{2, 2, 3, {0, 10000, 1}}, EraseCase{1, 3, 2, {0, 1}},
                                           EraseCase{1, -1, 1, {0}}, EraseCase{3, 1, 4, {0, 10000, 10001, 1}},
                                           EraseCase{-2, 1, -1, {0, 10000, 10001, 1}}));

TEST_F(AccessLineListTest, EraseAndSetRefuseBadChains)
{
    // A bad chain gives -2 and a bad line index in a valid chain -1, so a caller can tell them
    // apart.
    EXPECT_EQ(list.EraseLines(0, 0, 5), -2);
    EXPECT_EQ(list.SetLine(Line(0, 0, 1, 1), 0, 5), -2);
    EXPECT_EQ(list.SetLine(Line(0, 0, 1, 1), 0, -3), -2);
    EXPECT_EQ(list.SetLine(Line(0, 0, 1, 1), 2, 1), -1);
    EXPECT_EQ(list.SetLine(Line(7, 0, 1, 1), 1, 1), 1);
    EXPECT_EQ(list.GetChainLine(1, 1).start.x, 7);
    list.SetChainLineMark(0, 44, 1);
    EXPECT_EQ(list.GetChainLine(0, 1).mark, 44);
    list.SelectChain(1);
    // With -88888 as the third argument the length reads -1 afterwards, while 250 is stored as
    // given.
    EXPECT_EQ(list.SetLineMark(1, 3, -88888), 1);
    EXPECT_EQ(list.GetLine(1).length, -1);
    list.SetLineMark(1, 3, 250);
    EXPECT_EQ(list.GetLine(1).length, 250);
    // The marks in chain 1 are now 44 and 3. Mode 0 finds just the line marked 3, mode 1 counts
    // both and mode 2 neither.
    EXPECT_EQ(list.CountMarkedLines(3, 0), 1);
    EXPECT_EQ(list.CountMarkedLines(3, 1), 2);
    EXPECT_EQ(list.CountMarkedLines(3, 2), 0);
}

TEST_F(AccessLineListTest, DropLastChainUndoesTheClose)
{
    list.SelectChain(0);
    // Returns the number of closed chains left. The lines of the dropped chain are discarded and
    // do not go back to the chain under construction, as BuildLineCount shows.
    EXPECT_EQ(list.DropLastChain(), 1);
    EXPECT_EQ(list.BuildLineCount(), 0);
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_EQ(list.DropLastChain(), 0);
    EXPECT_EQ(list.DropLastChain(), -1); // no closed chain: nothing changes
    EXPECT_EQ(list.top, 0);
    FigureLine line = Line(0, 0, 3, 3);
    EXPECT_EQ(list.AddLine(line), 1);
    EXPECT_EQ(list.CloseChain(false), 1);
}

// The per-chain entries move down with the chains, so that every chain keeps
// its own line count; top stays for the caller to lower.
TEST(AccessLineListRemoveTest, RemoveChainKeepsEachChainsEntries)
{
    AccessLineList list;
    for (int chain = 0; chain < 3; ++chain) {
        for (int i = 0; i < 3 + chain; ++i) {
            FigureLine line = Line(i, chain, i + 1, chain);
            list.AddLine(line);
        }
        // Before the close, slot chain equals top, the slot of the chain under construction. What
        // is written there survives the close.
        list.type[static_cast<std::size_t>(chain)] = static_cast<std::uint32_t>(10 + chain);
        list.level[static_cast<std::size_t>(chain)] = chain;
        list.CloseChain(false);
    }
    EXPECT_EQ(list.RemoveChain(3), -1);
    // The chains have 3, 4 and 5 lines. Chain 2 moves into slot 1 and has to bring its 5 lines,
    // type 12 and level 2 with it.
    EXPECT_EQ(list.RemoveChain(1), 0);
    EXPECT_EQ(list.top, 3);
    FigureLine refused = Line(0, 0, 1, 1);
    EXPECT_EQ(list.AddLine(refused), -1); // slot top is gone until top is lowered
    list.top -= 1;
    ASSERT_EQ(list.SelectChain(1), 1);
    EXPECT_EQ(list.SelectedLineCount(), 5);
    EXPECT_EQ(list.lineCount[1], 5);
    EXPECT_EQ(list.type[1], 12u);
    EXPECT_EQ(list.level[1], 2);
    EXPECT_EQ(list.GetLine(0).start.y, 2);
    EXPECT_EQ(list.AddLine(refused), 1);
    EXPECT_EQ(list.CloseChain(false), 3);
    EXPECT_EQ(list.NextLine(3 + 5).start.x, 0); // the jump reads the moved line counts
    EXPECT_EQ(list.CurrentIndex(), 2);
}

TEST(AccessLineListCompactTest, DroppedChainsAreFilledFromTheEnd)
{
    AccessLineList list;
    const std::vector<std::uint32_t> types{0, 6, 1, 0, 7};
    for (std::size_t chain = 0; chain < types.size(); ++chain) {
        FigureLine line = Line(0, static_cast<int>(chain), 1, static_cast<int>(chain));
        list.AddLine(line);
        list.type[chain] = types[chain];
        list.linkA[chain] = -1;
        list.CloseChain(false);
    }
    list.linkA[2] = 3; // the inner chain names the outer chain 3, which moves
    // The chains of type 6 and 7 go. Chain 4 falls off the end, chain 3 fills slot 1 and chain 2
    // stays, so the order of the chains is not kept. What names a moved chain, here linkA and the
    // chain number in its events, has to change from 3 to 1 with it.
    EXPECT_EQ(list.CompactChains(), 2);
    EXPECT_EQ(list.top, 3);
    EXPECT_EQ(std::vector<std::uint32_t>(list.type.begin(), list.type.begin() + 3),
              (std::vector<std::uint32_t>{0, 0, 1}));
    EXPECT_EQ(list.GetChainLine(0, 1).start.y, 3);
    EXPECT_EQ(list.linkA[2], 1);
    EXPECT_EQ(list.FirstEvents(1)->front().chain, 1);
    EXPECT_EQ(list.CurrentIndex(), 0);
}

TEST_F(AccessLineListTest, CountsExtentsAndDistances)
{
    EXPECT_EQ(list.CountLines(), 6);
    // The call also fills the counters, such as countedLines with the square's 4 lines. They start
    // anew with a call, which is why type 5, found nowhere, leaves them at 0.
    EXPECT_EQ(list.CountChainsOfType(0), 1);
    EXPECT_EQ(list.countedLines, 4);
    EXPECT_EQ(list.CountChainsOfType(11), 1);
    EXPECT_EQ(list.CountChainsOfType(5), 0);
    EXPECT_EQ(list.countType0 + list.countType1 + list.countedLines, 0);

    std::int32_t xmax = 0, xmin = 0, ymax = 0, ymin = 0;
    list.GetExtents(xmax, xmin, ymax, ymin);
    EXPECT_EQ(std::vector<int>({xmax, xmin, ymax, ymin}), std::vector<int>({1000, 0, 2500, 0}));
    AccessLineList empty;
    // An empty list does not write the results, so the caller's 77 is still there; callers need a
    // starting value of their own.
    xmax = 77;
    empty.GetExtents(xmax, xmin, ymax, ymin);
    EXPECT_EQ(xmax, 77);

    list.SelectChain(0);
    EXPECT_EQ(list.DistanceToCurrentChain(Point(300, 200)), 200.0);
    // The nearest side as a segment, the top one, is 4000 away. The left side prolonged, x = 0, is
    // 300 away and wins.
    EXPECT_EQ(list.DistanceToCurrentChain(Point(300, 5000)), 300.0); // the lines as infinite lines
    DPoint d;
    d.x = 999.5;
    d.y = 500;
    // The point is 0.5 from the side x = 1000, yet 1.0 comes back: the fraction does not survive.
    EXPECT_EQ(list.DistanceToCurrentChainD(d), 1.0);
    EXPECT_EQ(empty.DistanceToCurrentChain(Point(0, 0)), -9999.0);
}

TEST_F(AccessLineListTest, TranslateMovesClosedChains)
{
    // This line stays in the chain under construction and keeps its coordinates, while lines,
    // events, chain bounds and overall bounds of the closed chains shift together.
    FigureLine open = Line(5, 5, 6, 6);
    list.AddLine(open);
    list.Translate(10, -10);
    EXPECT_EQ(list.GetChainLine(0, 0).start.y, -10);
    EXPECT_EQ(list.FirstEvents(1)->front().x, 10);
    EXPECT_EQ(list.bounds[1].xmax, 1010);
    EXPECT_EQ(list.overallBounds.xmin, 10);
    EXPECT_EQ(list.GetBuildLine(0).start.x, 5);
}

TEST_F(AccessLineListTest, SortedEventsNameTheirPositions)
{
    list.SelectChain(0);
    EXPECT_FALSE(list.SortSecondSweepEvents());
    list.SortCurrentSweepEvents();
    const std::vector<SweepEvent>& events = *list.FirstEvents(0);
    for (std::size_t i = 0; i + 1 < events.size(); ++i)
        EXPECT_FALSE(SweepEvent::LessXFirst(events[i + 1], events[i]));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const FigureLine line = list.GetLine(events[i].line);
        // The sort leaves the positions of a line's two events in its startRef and endRef, so an
        // event leads through its line to its partner. Any later reordering makes these positions
        // stale.
        EXPECT_EQ(events[i].isStart ? line.startRef : line.endRef, static_cast<int>(i));
    }
    EXPECT_EQ(events.front().x, 0);
    EXPECT_EQ(events.back().x, 1000);
    EXPECT_TRUE(list.SortSecondSweepEvents()); // hands back the list's repair flag
    AccessLineList other;
    EXPECT_FALSE(other.SortSecondSweepEvents()); // a flag of its own
}

TEST_F(AccessLineListTest, LinkLineEndsPairsEveryCorner)
{
    list.SelectChain(0);
    EXPECT_EQ(list.LinkLineEnds(), 0);
    for (int i = 0; i < 4; ++i) {
        const FigureLine line = list.GetLine(i);
        // A linked end gets 1 in var2 and raises the mark by 1, so two linked ends take it from -1
        // to 1. endRef names the line that follows and startRef the one before; (i + 3) % 4 turns
        // 0 into 3.
        EXPECT_EQ(line.mark, 1) << i; // -1 raised by 2
        EXPECT_EQ(line.start.var2, 1) << i;
        EXPECT_EQ(line.end.var2, 1) << i;
        EXPECT_EQ(line.endRef, (i + 1) % 4) << i;
        EXPECT_EQ(line.startRef, (i + 3) % 4) << i;
    }

    AccessLineList gap;
    for (FigureLine line : {Line(0, 0, 100, 0), Line(100, 6, 100, 100)}) {
        FigureLine copy = line;
        gap.AddLine(copy);
    }
    gap.CloseChain(false);
    gap.SelectChain(0);
    gap.LinkLineEnds();
    EXPECT_EQ(gap.GetLine(0).end.var2, 0); // 6 units away: unlinked
    EXPECT_EQ(gap.GetLine(0).mark, -1);
}

TEST_F(AccessLineListTest, YEventsOfSlopedLines)
{
    list.SelectChain(1);
    FigurePoint middle;
    EXPECT_EQ(list.BuildYEvents(&middle), 1);
    const std::vector<SweepEvent>& second = *list.SecondEvents(1);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0].x, 0);
    EXPECT_EQ(second[0].y, 2000);
    EXPECT_EQ(middle.x, 500); // event 2 of the unsorted list: the second line's start
    EXPECT_EQ(list.GetLine(0).mark, 0);

    list.SelectChain(0);
    EXPECT_EQ(list.BuildYEvents(nullptr), 0);
    // The horizontal sides give no y events, so 4 remain instead of the 8 in the first event list.
    EXPECT_EQ(list.SecondEvents(0)->size(), 4u); // the two vertical sides
    FigureLine horizontal = Line(0, 0, 9, 0);
    // A line with no extent in y is refused, but its mark is 0 afterwards all the same.
    EXPECT_EQ(list.AddYEvents(horizontal, 7), -1);
    EXPECT_EQ(horizontal.mark, 0);
    FigureLine sloped = Line(0, 0, 9, 9);
    // The 7 is taken over unchecked as the line number in the events, although chain 0 has just
    // four lines. The events go to the selected chain.
    EXPECT_EQ(list.AddYEvents(sloped, 7), 1);
    EXPECT_EQ(list.SecondEvents(0)->back().line, 7);
}

TEST_F(AccessLineListTest, RebuildEventsAfterChanges)
{
    EXPECT_EQ(list.EraseLines(1, 1, 0), 3);
    EXPECT_EQ(list.RebuildEvents(0), 0);
    EXPECT_EQ(list.FirstEvents(0)->size(), 6u);
    EXPECT_EQ(list.FirstEvents(0)->back().line, 2);
    // Index 2 equals top, so there is no closed chain to rebuild.
    EXPECT_EQ(list.RebuildEvents(2), -1);
    list.RebuildAllEvents();
    EXPECT_EQ(list.FirstEvents(1)->size(), 4u);
}

TEST_F(AccessLineListTest, AddLineToAnotherChain)
{
    const FigureLine extra = Line(7, 7, 8, 8);
    EXPECT_EQ(list.AddLineToChain(extra, 0), 5);
    EXPECT_EQ(list.GetChainLine(4, 0).start.x, 7);
    EXPECT_EQ(list.FirstEvents(-1)->size(), 2u); // its events go to the chain under construction
    EXPECT_EQ(list.FirstEvents(-1)->front().line, 4);
    EXPECT_EQ(list.AddLineToChain(extra, 3), -1);
    FigureLine tagged = Line(0, 0, 1, 0);
    tagged.extra = 31;
    EXPECT_EQ(list.AddLineTagged(tagged), 31);
    FigureLine withRef = Line(1, 0, 2, 0);
    list.AddLineWithRef(withRef, Point(9, 9));
    EXPECT_EQ(list.GetBuildLine(1).ref.x, 9);
}

TEST_F(AccessLineListTest, DumpLine)
{
    FigureLine line = Line(1, 2, 3, 4);
    // sourcePoint is the number printed after SplineI.
    line.sourcePoint = 5;
    list.DumpLine(line);
    EXPECT_EQ(log.texts, std::vector<std::string>{"p1 x:1 y:2  II p2 x:3 y:4  SplineI:5"});
}

} // namespace
