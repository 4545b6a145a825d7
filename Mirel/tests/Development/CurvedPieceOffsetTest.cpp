/*
 * Checks CalcSpline, which turns the lines collected for one curved piece into offset lines.
 * Collect fills the developer's OffsetLines, CalcSpline thins them, moves them to the asked side
 * and writes them to a line list, and the tests read them back as build lines. The pending lines
 * are used up by the call, so OffsetLines has to be filled again before another piece. Since var2
 * holds the index of the source line, EmittedSources shows which lines came through.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

// Lines of the given lengths one after the other along the x axis, each
// start's var2 its index, turn `turns[i]` at each start (0 when not given).
void Collect(ContourDeveloper& d, const std::vector<int>& lengths, const std::vector<int>& turns = {})
{
    // The lines are copied out, extended and set back, so a second call adds to what is pending,
    // though its x starts at 0 again.
    std::vector<FigureLine> lines = d.OffsetLines();
    int x = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        FigureLine line(Pt(x, 0), Pt(x + lengths[i], 0));
        x += lengths[i];
        line.start.var2 = static_cast<int>(i);
        line.end.var2 = static_cast<int>(i) + 1;
        line.start.turn = i < turns.size() ? turns[i] : 0;
        line.start.aux1 = line.end.aux1 = 4;
        lines.push_back(line);
    }
    d.SetOffsetLines(lines);
}

std::vector<int> EmittedSources(const AccessLineList& lines)
{
    std::vector<int> out;
    for (std::int32_t n = 0; n < lines.BuildLineCount(); ++n)
        out.push_back(lines.GetBuildLine(n).start.var2);
    return out;
}

struct ThinCase {
    std::vector<int> lengths;
    std::vector<int> kept;
};

// Each case gives the lengths of the collected lines and the indices of those that must remain.
class ThinningTest : public ::testing::TestWithParam<ThinCase> {};

TEST_P(ThinningTest, ShortRunsKeepTheirLongerLines)
{
    ContourDeveloper d;
    Collect(d, GetParam().lengths);
    CurveRecord piece;
    EXPECT_EQ(d.CalcSpline(piece, d.LineListA(), 100.0, 0, false), 0);
    EXPECT_EQ(EmittedSources(d.LineListA()), GetParam().kept);
    EXPECT_TRUE(d.OffsetLines().empty());
}

// Position matters as well as length: the run 60, 50, 40 loses just the 40, while 60, 50 between
// two long lines loses the 60. The first and last lines stay in all four cases.
INSTANTIATE_TEST_SUITE_P(Cases, ThinningTest,
                         ::testing::Values(ThinCase{{500, 50, 60, 40, 500, 500}, {0, 2, 4, 5}},
                                           ThinCase{{500, 60, 50, 40, 500, 500}, {0, 1, 2, 4, 5}},
                                           ThinCase{{500, 60, 50, 500}, {0, 2, 3}}, ThinCase{{500, 60}, {0, 1}}));

TEST(CalcSplineTest, LinesMoveToTheAskedSideWithTheirEndsMarked)
{
    for (const bool right : {false, true}) {
        ContourDeveloper d;
        Collect(d, {500, 500, 500});
        ASSERT_EQ(d.CalcSpline(CurveRecord{}, d.LineListA(), 100.0, 0, right), 0);
        ASSERT_EQ(d.LineListA().BuildLineCount(), 3);
        for (std::int32_t n = 0; n < 3; ++n) {
            const FigureLine line = d.LineListA().GetBuildLine(n);
            // The lines run along +x, so their left side is +y and their right side is -y.
            EXPECT_EQ(line.start.y, right ? -100 : 100);
            EXPECT_EQ(line.end.y, right ? -100 : 100);
            EXPECT_EQ(line.sourcePoint, 4);
        }
        // The outer ends of the piece get aux1 0, while inner ends keep the 4 that Collect gave
        // them.
        EXPECT_EQ(d.LineListA().GetBuildLine(0).start.aux1, 0);
        EXPECT_EQ(d.LineListA().GetBuildLine(1).start.aux1, 4);
        EXPECT_EQ(d.LineListA().GetBuildLine(2).end.aux1, 0);
        // The ref point stays on the source, at the unmoved end of the third line.
        EXPECT_TRUE(SamePoint(d.LineListA().GetBuildLine(2).ref, Pt(1500, 0)));
    }
}

TEST(CalcSplineTest, SharpLeftBendsAreLeftOut)
{
    ContourDeveloper d;
    // Positive turns bend left. The line starting with 3001 is left out, but the far larger right
    // turn of -9000 does not remove its line.
    Collect(d, {500, 500, 500, 500}, {0, 3001, -9000, 0});
    d.CalcSpline(CurveRecord{}, d.LineListA(), 100.0, 0, false);
    EXPECT_EQ(EmittedSources(d.LineListA()), (std::vector<int>{0, 2, 3}));
}

TEST(CalcSplineTest, OneLineLeftIsAppendedOnce)
{
    ContourDeveloper d;
    // The line of length zero falls away, so the remaining one is first and last at once and both
    // its ends get aux1 0.
    Collect(d, {0, 500});
    d.CalcSpline(CurveRecord{}, d.LineListA(), 100.0, 0, false);
    ASSERT_EQ(d.LineListA().BuildLineCount(), 1);
    const FigureLine line = d.LineListA().GetBuildLine(0);
    EXPECT_EQ(line.start.aux1, 0);
    EXPECT_EQ(line.end.aux1, 0);
    EXPECT_EQ(line.sourcePoint, 4);
}

TEST(CalcSplineTest, EmptyAndDegeneratePieces)
{
    ContourDeveloper d;
    // No pending lines gives -1, whereas a piece that holds just a zero-length line succeeds,
    // emits nothing and still empties the buffer.
    EXPECT_EQ(d.CalcSpline(CurveRecord{}, d.LineListA(), 100.0, 0, false), -1);
    Collect(d, {0});
    EXPECT_EQ(d.CalcSpline(CurveRecord{}, d.LineListA(), 100.0, 0, false), 0);
    EXPECT_EQ(d.LineListA().BuildLineCount(), 0);
    EXPECT_TRUE(d.OffsetLines().empty());
}

TEST(CalcSplineTest, SingleLinePieceTakesTheRunIndices)
{
    ContourDeveloper d;
    Collect(d, {500});
    CurveRecord piece;
    piece.startIndex = 0;
    piece.endIndex = 9;
    d.CalcSpline(piece, d.LineListA(), 100.0, 0, false);
    const FigureLine line = d.LineListA().GetBuildLine(0);
    EXPECT_EQ(line.start.var2, 0);
    // Collect numbered this end 1; the 9 comes from the piece's endIndex.
    EXPECT_EQ(line.end.var2, 9);
    EXPECT_EQ(line.start.typ, PointKind::chainStart);
}

} // namespace
