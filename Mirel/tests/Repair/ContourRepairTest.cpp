/*
 * Covers the writing side of the repair: working chains of lines become point chains, are merged
 * with the fine pieces of their arcs, or are nested into a figure. A line finds its origin through
 * sourcePoint, and its end.typ tells whether that origin is run backwards. The tests fill
 * repair.chains and repair.points by hand, so the chain states and the selected source chain have
 * to be set before anything is emitted. The spline test also works on a table shared by the whole
 * engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Figures/EngineSpline.h"
#include "JoinerFixture.h"
#include "Repair/ContourRepair.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

ChainPoint Source(std::int32_t typ, std::int32_t x, std::int32_t y, std::int32_t var1 = 0, std::int32_t var2 = 0,
                  std::int32_t var3 = 0)
{
    ChainPoint p;
    p.typ = typ;
    p.x = x;
    p.y = y;
    p.var1 = var1;
    p.var2 = var2;
    p.var3 = var3;
    return p;
}

// Puts the lines as one chain of the working chains with the given state.
void WorkingChain(ContourRepair& repair, std::vector<FigureLine> lines, std::uint32_t state)
{
    AccessLineList& working = repair.chains->lines;
    for (FigureLine& line : lines)
        working.AddLine(line);
    working.CloseChain(false);
    working.type[static_cast<std::size_t>(working.top - 1)] = state;
}

// Closes and selects the source points' chain.
void CloseSources(ContourRepair& repair)
{
    repair.points->CloseChain();
    repair.points->SelectChain(repair.points->Count() - 1);
}

std::vector<ChainPoint> Points(const AccessPointVector& out, std::int32_t k)
{
    // A null result becomes an empty list, so a chain that was not written shows up as a wrong
    // size instead of a crash.
    const std::vector<ChainPoint>* points = out.ChainPoints(k);
    return points ? *points : std::vector<ChainPoint>{};
}

FigureLine FromSource(FigureLine line, std::int32_t k, bool reversed = false)
{
    // k picks the source point for emission and the chain of arcLines for a merge; an end.typ of 1
    // marks the line as running against it.
    line.sourcePoint = k;
    line.end.typ = reversed ? 1 : 0;
    return line;
}

TEST(ContourRepairEmitTest, AFullCircleOfOneLine)
{
    struct Case {
        bool filtered;
        std::uint32_t state;
        std::vector<std::int32_t> typs;
    };
    // Unfiltered output is the circle record alone. The filter puts a start point before it, and
    // for an open chain a closing point after it as well.
    const Case cases[] = {
        {false, RepairState::open, {12}}, {true, RepairState::open, {0, 12, 0}}, {true, RepairState::closed, {0, 12}}};
    for (const Case& c : cases) {
        ContourRepair repair;
        repair.points->AddPoint(Source(12, 500, 500, -1, 100, 0));
        CloseSources(repair);
        // A full circle is a line whose start and end coincide: (600, 500) is the centre (500,
        // 500) plus the radius of 100.
        WorkingChain(repair, {FromSource(L(600, 500, 600, 500), 0)}, c.state);
        AccessPointVector out;
        if (c.filtered)
            repair.EmitChainFiltered(out, 0);
        else
            repair.EmitChain(out, 0);
        const std::vector<ChainPoint> points = Points(out, 0);
        ASSERT_EQ(points.size(), c.typs.size()) << (c.filtered ? "filtered " : "") << c.state;
        for (std::size_t k = 0; k < points.size(); ++k)
            EXPECT_EQ(points[k].typ, c.typs[k]);
    }
}

TEST(ContourRepairEmitTest, TwoPlainLinesAreEmptiedAgain)
{
    ContourRepair repair;
    CloseSources(repair);
    // Out and back along the same path encloses nothing, so the points already written are taken
    // out again.
    WorkingChain(repair, {L(0, 0, 100, 0), L(100, 0, 0, 0)}, RepairState::closed);
    AccessPointVector out;
    repair.EmitChain(out, 0);
    EXPECT_EQ(out.BuildCount(), 0);
    EXPECT_EQ(out.pointCount[0], 0);
}

TEST(ContourRepairEmitTest, AReversedPlainArcTurnsItsDirection)
{
    struct Case {
        std::int32_t typ;
        bool reversed;
        std::int32_t direction;
    };
    // Running type 3 backwards turns its direction from 1 to -1, while type 300 keeps 1. Either is
    // written as 300.
    const Case cases[] = {{3, false, 1}, {3, true, -1}, {300, true, 1}};
    for (const Case& c : cases) {
        ContourRepair repair;
        repair.points->AddPoint(Source(c.typ, 0, 0, 1, 1000, 90));
        CloseSources(repair);
        WorkingChain(repair, {FromSource(L(1000, 0, 0, 1000), 0, c.reversed), L(0, 1000, 1000, 0)},
                     RepairState::closed);
        AccessPointVector out;
        repair.EmitChain(out, 0);
        const std::vector<ChainPoint> points = Points(out, 0);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_EQ(points[0].var1, -2000);
        EXPECT_EQ(points[1].typ, 300);
        EXPECT_EQ(points[1].var1, c.direction) << c.typ << (c.reversed ? " reversed" : "");
        EXPECT_EQ(points[2].var2, 1000) << "the arc's values are carried on";
        EXPECT_EQ(points[2].aux2, 2) << "the count of points before it";
    }
}

TEST(ContourRepairEmitTest, AnOpenChainSplitsAtGapsOfMoreThanTwo)
{
    for (const std::int32_t gap : {3, 2}) {
        ContourRepair repair;
        CloseSources(repair);
        WorkingChain(repair, {L(0, 0, 100, 0), L(100 + gap, 0, 200, 0), L(200, 0, 300, 0)}, RepairState::open);
        AccessPointVector out;
        repair.EmitChainFiltered(out, 0);
        // The open chain's own end, far from its start, closes the last piece.
        if (gap == 3) {
            // A gap of 3 ends the first piece at 100, and the second starts anew with the points
            // 103, 200 and 300.
            ASSERT_EQ(out.Count(), 2);
            const std::vector<ChainPoint> first = Points(out, 0);
            ASSERT_EQ(first.size(), 2u);
            EXPECT_EQ(first.back().x, 100);
            EXPECT_EQ(out.type[0], 4);
            const std::vector<ChainPoint> second = Points(out, 1);
            ASSERT_EQ(second.size(), 3u);
            EXPECT_EQ(second.back().x, 300);
        } else {
            ASSERT_EQ(out.Count(), 1);
            // A gap of 2 is bridged without a point of its own: one start and three line ends make
            // four.
            EXPECT_EQ(Points(out, 0).size(), 4u);
            EXPECT_EQ(Points(out, 0).back().x, 300);
        }
    }
}

TEST(ContourRepairEmitTest, ASplineEndingAtTheLastPointIsWrittenBackwards)
{
    EngineSpline* spline = nullptr;
    std::int32_t s = 0;
    // The spline lives in the engine's table; s is its index there and is what EmitSpline takes.
    std::tie(s, spline) = EngineSplines().Add();
    spline->order = 3;
    spline->controlPoints = {{0, 0, 0, 1}, {500, 500, 0, 1}, {1000, 0, 0, 1}};
    spline->knots = {0, 0, 0, 0, 1, 1, 1};
    spline->startRecord = P(0, 0);
    spline->endRecord = P(1000, 0);
    ContourRepair repair;
    AccessPointVector out;
    ChainPoint last;
    last.x = 1000;
    last.y = 0;
    out.AddPoint(last);
    EXPECT_EQ(repair.EmitSpline(s, out), 3 + 5);
    const std::vector<ChainPoint> points = Points(out, 0);
    // The point already there, the start, three control points, five further records beginning
    // with type 23, and the end. The result of EmitSpline counts only the 3 + 5 in the middle.
    ASSERT_EQ(points.size(), 1u + 1 + 3 + 5 + 1);
    EXPECT_EQ(points[1].x, 1000) << "starts at the old end";
    EXPECT_EQ(points[2].typ, 20);
    EXPECT_EQ(points[2].x, 1000);
    EXPECT_EQ(points[5].typ, 23);
    EXPECT_EQ(points[5].aux1, 6);
    EXPECT_EQ(points.back().x, 0);
    EXPECT_EQ(spline->reversed, 1);

    // Written again after another point it is turned back.
    AccessPointVector again;
    // Emission turns the stored spline itself, so the order of the calls matters. The first one
    // left it reversed, and this empty output has no last point at (1000, 0) to continue from.
    repair.EmitSpline(s, again);
    EXPECT_EQ(Points(again, 0).front().x, 0);
    EXPECT_EQ(spline->reversed, 0);

    // A closed spline gets no end point.
    spline->endRecord = P(0, 0);
    AccessPointVector closed;
    repair.EmitSpline(s, closed);
    EXPECT_EQ(Points(closed, 0).size(), 1u + 3 + 5);
    // The table outlives the test, so it is emptied for those that follow.
    EngineSplines().Clear();
}

std::vector<FigureLine> Square(std::int32_t a, std::int32_t b)
{
    return {L(a, a, b, a), L(b, a, b, b), L(b, b, a, b), L(a, b, a, a)};
}

TEST(ContourRepairFigureTest, NestedSquaresGetDepthAndTheirDirectContainer)
{
    ContourRepair repair;
    CloseSources(repair);
    WorkingChain(repair, Square(0, 1000), RepairState::closed);
    WorkingChain(repair, Square(100, 900), RepairState::closed);
    WorkingChain(repair, Square(200, 800), RepairState::closed);
    // WorkingChain does not touch chainCount, so it has to be set to the number of chains put in.
    repair.chainCount = 3;
    AccessPPList figure;
    EXPECT_EQ(repair.RepairFigure(&figure), 0);
    const AccessLineList& working = repair.chains->lines;
    // The level is the number of chains around a chain: the square from 200 to 800 lies inside
    // two.
    EXPECT_EQ(working.level[0], 0);
    EXPECT_EQ(working.level[1], 1);
    EXPECT_EQ(working.level[2], 2);
    EXPECT_EQ(working.parent[0], -1);
    EXPECT_EQ(working.parent[1], 0);
    EXPECT_EQ(working.parent[2], 1) << "the deepest encloser";
    ASSERT_EQ(figure.chainCount, 3);
    EXPECT_EQ(figure.level[2], 2);
    EXPECT_EQ(figure.parentChain[2], 1);
    EXPECT_EQ(figure.chainType[0], 7);
}

TEST(ContourRepairFigureTest, DroppedChainsAreSkippedAndTheLaterOnesNumberedLower)
{
    ContourRepair repair;
    CloseSources(repair);
    WorkingChain(repair, Square(5000, 6000), RepairState::dropped);
    WorkingChain(repair, Square(0, 1000), RepairState::closed);
    WorkingChain(repair, Square(100, 900), RepairState::closed);
    repair.chainCount = 3;
    AccessPPList figure;
    repair.RepairFigure(&figure);
    EXPECT_EQ(figure.chainCount, 2);
    // Level and parent are stored under the merged number. The squares from 0 and from 100 are
    // working chains 1 and 2 but are merged as 0 and 1, because the dropped one takes no number.
    const AccessLineList& working = repair.chains->lines;
    EXPECT_EQ(working.level[1], 1) << "the inner square, merged second, writes index 1";
    EXPECT_EQ(working.parent[1], 0);
}

TEST(ContourRepairMergeTest, ArcChordsBecomeTheirLinearisation)
{
    RepairLineList source;
    for (FigureLine piece : {L(1000, 0, 707, 707), L(707, 707, 0, 1000)})
        source.arcLines->AddLine(piece);
    source.arcLines->CloseChain(true);
    // The first line is the chord of the arc whose pieces were just added, run from (0, 1000) back
    // to (1000, 0); the other two are plain sides through the centre.
    for (FigureLine line : {FromSource(L(0, 1000, 1000, 0), 0, true), L(1000, 0, 0, 0), L(0, 0, 0, 1000)})
        source.lines.AddLine(line);
    source.lines.CloseChain(false);
    RepairLineList merged;
    EXPECT_EQ(merged.MergeChain(source, 0), 1);
    const std::vector<FigureLine>& chain = *merged.lines.ChainLines(0);
    // Two pieces replace the chord and the two plain lines stay.
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain[0].start.x, 0) << "the reversed arc, last piece first";
    EXPECT_EQ(chain[0].end.x, 707);
    EXPECT_EQ(chain[1].end.x, 1000);
    EXPECT_EQ(chain[0].sourcePoint, 0);

    // Source 3 has no chain in arcLines, which holds only chain 0, so the merge reports -1.
    FigureLine missing = FromSource(L(0, 0, 5, 5), 3);
    source.lines.AddLine(missing);
    source.lines.CloseChain(false);
    EXPECT_EQ(merged.MergeChain(source, 1), -1);
}

TEST(ContourRepairMergeTest, OnePlainLineIsDropped)
{
    RepairLineList source;
    FigureLine line = L(0, 0, 100, 0);
    source.lines.AddLine(line);
    source.lines.CloseChain(false);
    RepairLineList merged;
    // A single line without a source cannot enclose anything. The source chain is marked as
    // dropped, the state RepairFigure skips.
    EXPECT_EQ(merged.MergeChain(source, 0), 0);
    EXPECT_EQ(source.lines.type[0], RepairState::dropped);
}

TEST(ContourRepairResetTest, ResetKeepsTheJoiner)
{
    ContourRepair repair;
    FigureLine line = L(0, 0, 100, 0);
    repair.joiner->AddLine(line);
    repair.lines.AddLine(line);
    repair.chainCount = 4;
    // Both values are moved off their defaults so that the reset to 0 and 200 can be seen.
    repair.linkTolerance = 10;
    repair.Reset();
    EXPECT_EQ(repair.lines.BuildLineCount(), 0);
    EXPECT_EQ(repair.chainCount, 0);
    EXPECT_EQ(repair.linkTolerance, 200);
    // The joiner keeps the line it was given; only its figure pointer is cleared.
    EXPECT_EQ(repair.joiner->lineCount, 1);
    EXPECT_EQ(repair.joiner->figure, nullptr);
}

} // namespace
