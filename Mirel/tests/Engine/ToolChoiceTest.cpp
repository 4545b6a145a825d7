/*
 * Covers the choice of a cutter and the chain and line helpers used around it. The engine tests
 * run SelectTool and FitTool with no figure, so they show the set-up of the cutter table and the
 * early way out, not a real rating. ChainGroups gathers outlines with their holes from the entries
 * kept per chain. The helper tests turn a closed line list to a new first line, and copy a chain
 * together with the chain it branches into, going from point to line to chain.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"
#include "Engine/Work/LineListUtilities.h"
#include "Figures/EngineContext.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using PassLineFixture::Line;

namespace {

DPoint At(double x, double y)
{
    DPoint p;
    p.x = x;
    p.y = y;
    return p;
}

FigurePoint Pt(std::int32_t x, std::int32_t y, std::int32_t var1 = 0, std::int32_t var2 = -1)
{
    FigurePoint p = FigurePointXY(x, y);
    p.typ = 0;
    p.var1 = var1;
    p.var2 = var2;
    return p;
}

// Chains are numbered in the order of these calls, and those numbers are what chainRef in a branch
// line names.
void AddChain(AccessPPList& list, const std::vector<FigurePoint>& points)
{
    for (const FigurePoint& p : points)
        list.AddPoint(p);
    list.CloseChain(true);
}

// Reads the chain still under construction, which is where CopyChainWithBranches leaves its
// result.
std::vector<std::pair<std::int32_t, std::int32_t>> BuildXY(AccessPPList& list)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (std::int32_t i = 0; i < list.BuildPointCount(); ++i)
        out.emplace_back(list.GetBuildPoint(i).x, list.GetBuildPoint(i).y);
    return out;
}

} // namespace

TEST(ToolChoice, SelectToolFillsAnEmptyTableAndRatesNothingWithoutChains)
{
    MirelEngine engine;
    EXPECT_EQ(engine.SelectTool(nullptr, -1), 0);
    EXPECT_EQ(engine.Context().cutterTable, (std::vector<std::int32_t>{200, 400, 1000, 1500, 2000, 2400, 3000, 6000}));
    EXPECT_EQ(engine.ChosenAllowance(), -1);
    EXPECT_EQ(engine.MaxFullCutterDiameter(), -1);

    // A table that starts small gets nothing in front.
    engine.SetCutterTable({300, 1000});
    EXPECT_EQ(engine.SelectTool(nullptr, -1), 0);
    // The table comes back with 200 placed in front of 300; the sizes given by the caller stay.
    EXPECT_EQ(engine.Context().cutterTable, (std::vector<std::int32_t>{200, 300, 1000}));
}

TEST(ToolChoice, FitToolSkipsTheRatingWhenTheCutterLeavesRoom)
{
    MirelEngine engine;
    // The cutter needs the allowance on both sides: 3000 + 2 * 200 = 3400, which just fits. At
    // 3399 it does not, and with no chains to rate the 200 kept from the first call gives way to
    // -1.
    engine.SetMaxFullCutterDiameter(3400);
    EXPECT_EQ(engine.FitTool(nullptr, 3000, 200), 200);
    EXPECT_EQ(engine.ChosenAllowance(), 200);

    engine.SetMaxFullCutterDiameter(3399);
    EXPECT_EQ(engine.FitTool(nullptr, 3000, 200), 0);
    EXPECT_EQ(engine.ChosenAllowance(), -1);
}

TEST(ToolChoice, ChainGroupsTakeEachHoleWithItsParentOnce)
{
    AccessPointVector figure;
    // Chains: 0 outer, 1 hole in 0, 2 hole in 0, 3 outer alone, 4 hole
    // without parent.
    const std::vector<std::pair<std::int32_t, std::int32_t>> chains = {{0, 0}, {1, 1}, {1, 1}, {0, 0}, {1, 0}};
    // The points are all at (0, 0), so the grouping can come only from type, level and parent,
    // which are set by hand after the close.
    for (std::size_t k = 0; k < chains.size(); ++k) {
        figure.AddPoint(BlankInputPointAt(0, 0));
        figure.CloseChain();
        figure.type[k] = chains[k].first;
        figure.level[k] = chains[k].second;
        figure.parent[k] = chains[k].second > 0 ? 0 : -1;
    }
    const auto groups = MirelEngine::ChainGroups(figure);
    // Chain 0 is followed by its holes from the higher index down, and the holes do not appear
    // again as groups of their own. Chain 4, a hole with no parent, does form its own group.
    EXPECT_EQ(groups, (std::vector<std::vector<std::int32_t>>{{0, 2, 1}, {4}, {3}}));
}

TEST(LineListUtilities, RotateLinesToNearest)
{
    const std::vector<DLine> square = {Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10), Line(0, 10, 0, 0)};
    struct Case {
        DPoint p;
        std::int32_t afterEnd;
        double firstStartX, firstStartY;
    };
    const Case cases[] = {
        {At(9, 1), 0, 10, 0},    // the start nearest
        {At(1, 9), 0, 0, 10},    //
        {At(9, 9), 1, 10, 10},   // the line after the one ending nearest
        {At(0.1, 0.1), 1, 0, 0}, // the nearest end is the last line's: unchanged
        {At(0, 0), 0, 0, 0},     // already first
    };
    for (const Case& c : cases) {
        std::vector<DLine> lines = square;
        // The result is 0 whether or not the list had to be turned.
        EXPECT_EQ(RotateLinesToNearest(lines, c.p, c.afterEnd), 0);
        EXPECT_EQ(lines[0].start.x, c.firstStartX) << c.p.x << "," << c.p.y;
        EXPECT_EQ(lines[0].start.y, c.firstStartY) << c.p.x << "," << c.p.y;
        // The cyclic order is kept.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(lines[i].end.x, lines[(i + 1) % 4].start.x);
    }
    std::vector<DLine> one = {Line(0, 0, 1, 0)};
    EXPECT_EQ(RotateLinesToNearest(one, At(5, 5), 1), 0);
}

TEST(LineListUtilities, CopyChainWithBranchesCopiesBranchesOnce)
{
    AccessPPList source;
    // Chain 0 branches at its point 1 into chain 1 (line 0), chain 1 branches
    // back into chain 0 (line 1), which is being copied and so skipped.
    AddChain(source, {Pt(0, 0), Pt(100, 0, -424242, 0), Pt(100, 100), Pt(0, 100)});
    AddChain(source, {Pt(200, 0), Pt(300, 0, -424242, 1), Pt(300, 100)});
    AccessLineList lines;
    // A point with var1 -424242 is a branch, and its var2 is the index of a line in this list. The
    // line's chainRef then leads to the chain to be copied in.
    FigureLine toChain1(Pt(0, 0), Pt(1, 1));
    toChain1.chainRef = 1;
    toChain1.startRef = 0;
    FigureLine toChain0(Pt(0, 0), Pt(1, 1));
    toChain0.chainRef = 0;
    toChain0.startRef = 0;
    lines.AddLine(toChain1);
    lines.AddLine(toChain0);
    lines.CloseChain(false);
    lines.SelectChain(0);

    source.SelectChain(0);
    AccessPPList target;
    EXPECT_EQ(CopyChainWithBranches(0, source, lines, target), 0);
    // The detour into chain 1 must not leave source on another chain than the caller selected.
    EXPECT_EQ(source.currentChain, 0);
    using XY = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // After (100, 0) chain 1 is run through and closed at its start (200, 0). Then (100, 0) is
    // repeated, so that the path is back at the branch point before it goes on, and (0, 0) closes
    // the whole.
    EXPECT_EQ(BuildXY(target),
              (XY{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}, {200, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));

    // A branch naming a line outside the list is skipped.
    AccessPPList bad;
    AddChain(bad, {Pt(0, 0), Pt(100, 0, -424242, 7), Pt(100, 100)});
    bad.SelectChain(0);
    AccessPPList out;
    // The first argument is the point to start from: from point 1 the copy wraps past the last
    // point and closes on (100, 0) again.
    CopyChainWithBranches(1, bad, lines, out);
    EXPECT_EQ(BuildXY(out), (XY{{100, 0}, {100, 100}, {0, 0}, {100, 0}}));
}
