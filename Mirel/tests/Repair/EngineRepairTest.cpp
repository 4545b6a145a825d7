// The nesting of a figure's chains and the engine's operations on its
// contour repair.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"
#include "Repair/ContourRepair.h"
#include "Repair/NestingMatrix.h"

using namespace Halvorn::Mirel;

namespace {

FigurePoint Pt(std::int32_t x, std::int32_t y)
{
    FigurePoint p = FigurePointXY(x, y);
    p.typ = 0;
    p.var1 = 0;
    return p;
}

// The counter-clockwise square from (a, a) to (b, b).
void AddSquare(AccessPPList& list, std::int32_t a, std::int32_t b)
{
    for (const FigurePoint& p : {Pt(a, a), Pt(b, a), Pt(b, b), Pt(a, b)})
        list.AddPoint(p);
    list.CloseChain(true);
}

void AddInputChains(AccessPointVector& figure, std::int32_t n)
{
    for (std::int32_t i = 0; i < n; ++i) {
        figure.AddPoint(BlankInputPointAt(i, i));
        figure.CloseChain();
    }
}

// A closed chain of lines through the corners in the repair's chains.
void AddRepairChain(ContourRepair& repair, const std::vector<std::pair<std::int32_t, std::int32_t>>& corners,
                    bool closed)
{
    AccessLineList& lines = repair.chains->lines;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
        FigureLine line(Pt(corners[i].first, corners[i].second),
                        Pt(corners[(i + 1) % n].first, corners[(i + 1) % n].second));
        lines.AddLine(line);
    }
    lines.type[static_cast<std::size_t>(lines.top)] = closed ? RepairState::closed : RepairState::open;
    lines.CloseChain(false);
}

} // namespace

TEST(NestingMatrix, RangeChecks)
{
    NestingMatrix m(3, 7);
    EXPECT_EQ(m.Get(2, 2), 7);
    EXPECT_EQ(m.Set(1, 2, 1), 0);
    EXPECT_EQ(m.Get(1, 2), 1);
    EXPECT_EQ(m.Set(3, 0, 1), -1);
    EXPECT_EQ(m.Get(0, -1), -1);
    NestingMatrix none(0, 0);
    EXPECT_EQ(none.Set(0, 0, 1), -11);
    EXPECT_EQ(none.Get(0, 0), -11);
}

TEST(ChainNesting, ThreeDeepTakesTheInnermostParent)
{
    MirelEngine engine;
    AddInputChains(engine.WorkFigure(), 3);
    AddInputChains(engine.SpareFigure(), 3);
    AccessPPList list;
    AddSquare(list, 2000, 8000); // A
    AddSquare(list, 1000, 9000); // B
    AddSquare(list, 0, 10000);   // C
    engine.ComputeChainNesting(list);
    EXPECT_EQ(list.level[0], 2);
    EXPECT_EQ(list.level[1], 1);
    EXPECT_EQ(list.level[2], 0);
    EXPECT_EQ(list.parentChain[0], 1);
    EXPECT_EQ(list.parentChain[1], 2);
    EXPECT_EQ(list.parentChain[2], -1);
    for (AccessPointVector* f : {&engine.WorkFigure(), &engine.SpareFigure()}) {
        EXPECT_EQ(f->level[0], 2);
        EXPECT_EQ(f->parent[0], 1);
        EXPECT_EQ(f->parent[1], 2);
    }
    // Counts only grow.
    engine.ComputeChainNesting(list);
    EXPECT_EQ(list.level[0], 4);
}

TEST(ChainNesting, EqualEnclosersAndShortFigures)
{
    MirelEngine engine;
    // A one-chain work figure: only chain 0's values are written.
    AddInputChains(engine.WorkFigure(), 1);
    AccessPPList list;
    AddSquare(list, 0, 10000);
    AddSquare(list, 0, 10000);
    AddSquare(list, 4000, 6000);
    engine.ComputeChainNesting(list);
    // The equal squares enclose each other; the small one has both with
    // equal counts as enclosers and takes the lower index.
    EXPECT_EQ(list.level[2], 2);
    EXPECT_EQ(list.parentChain[2], 0);
    EXPECT_EQ(engine.WorkFigure().Count(), 1);
}

TEST(EngineRepair, AlignCollectAndTake)
{
    MirelEngine engine;
    EXPECT_EQ(engine.TakeRepairedChains(false), -1);
    ContourRepair& repair = engine.Repair();
    AddRepairChain(repair, {{1000, 1000}, {5000, 1000}, {5000, 4000}, {1000, 4000}}, true);
    AddRepairChain(repair, {{2000, 2000}, {3000, 2000}, {3000, 3000}}, false);
    repair.chainCount = 2;
    EXPECT_EQ(engine.AlignRepairFigure(1), 0);
    std::int32_t xmax = 0, xmin = 0, ymax = 0, ymin = 0;
    repair.chains->lines.GetExtents(xmax, xmin, ymax, ymin);
    EXPECT_EQ(xmin, 0);
    EXPECT_EQ(ymin, 0);
    // The outer chain had no encloser: lowered below 0, it is dropped.
    EXPECT_EQ(repair.chains->lines.type[0], RepairState::dropped);

    std::vector<Halvorn::Point<long, 3u>> gaps;
    EXPECT_EQ(engine.CollectRepairGaps(gaps), 2);
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_EQ(gaps[0].x, 1000);
    EXPECT_EQ(gaps[3].y, 2000);
    // Marked lines are not collected again.
    EXPECT_EQ(engine.CollectRepairGaps(gaps), 0);

    repair.chains->lines.type[0] = 0;
    EXPECT_EQ(engine.TakeRepairedChains(true), 0);
    EXPECT_GE(engine.WorkFigure().Count(), 1);
    EXPECT_EQ(engine.InputFigure().Count(), engine.WorkFigure().Count());
}
