// The milling engine's operations on its contour repair and the nesting of
// a figure's chains, kept with the repair they use; declared with the
// engine (Engine/MirelEngine.h).
#include <vector>

#include "Engine/MirelEngine.h"
#include "Repair/ContourRepair.h"
#include "Repair/NestingMatrix.h"

namespace Halvorn::Mirel {

namespace {

// Mark of a line that CollectGaps has reported; a later call passes over it, so a gap is not
// reported twice.
constexpr std::int32_t gapMark = 9999;

// Chain c's nesting count and parent in a figure that holds chain c.
void WriteNesting(AccessPointVector& figure, std::int32_t c, const std::int32_t* addCount, std::int32_t parent)
{
    // ComputeChainNesting passes indexes of its own list, which may hold more chains than this
    // figure.
    if (c < 0 || c >= figure.Count())
        return;
    const auto k = static_cast<std::size_t>(c);
    if (addCount != nullptr)
        figure.level[k] += *addCount;
    figure.parent[k] = parent;
}

} // namespace

ContourRepair& EngineWork::Repair()
{
    // Created on first use; later calls return the same repair, so its contents last from one call
    // to the next until it is reset.
    if (!repair) {
        repair = {new ContourRepair, [](ContourRepair* r) { delete r; }};
        // The joiner points into the context, so that list has to stay in place as long as the
        // joiner uses it.
        repair->joiner->tightCorners = &context.tightCornerPoints;
    }
    return *repair;
}

// Takes one nesting level off each working chain: level 0 falls to -1 and is dropped, 1 becomes 0
// and loses its parent, 2 becomes 1 and keeps it. Dropped chains stay in the list and in the
// returned count.
std::int32_t ContourRepair::LowerNestingCounts()
{
    AccessLineList& working = chains->lines;
    for (std::int32_t k = 0; k < working.top; ++k) {
        const auto i = static_cast<std::size_t>(k);
        working.level[i] -= 1;
        if (working.level[i] < 0)
            working.type[i] = RepairState::dropped;
        else if (working.level[i] == 0)
            working.parent[i] = -1;
    }
    return working.top;
}

void ContourRepair::TranslateFigure(std::int32_t dx, std::int32_t dy)
{
    if (dx == 0 && dy == 0)
        return;
    // The repair is itself such a list beside its chains. Lines refer to points by index, so
    // lines, arc lines and points have to move together.
    for (RepairLineList* list : {static_cast<RepairLineList*>(this), chains.get()}) {
        list->lines.Translate(dx, dy);
        list->arcLines->Translate(dx, dy);
        list->points->Translate(dx, dy);
    }
}

// Reports lines whose start is no other line's end, or whose end is no other line's start, within
// the same chain. An open chain A-B-C reports both its lines: 2 is returned and 4 points are
// appended. gaps is not emptied first.
std::int32_t ContourRepair::CollectGaps(std::vector<Point<long, 3u>>& gaps)
{
    AccessLineList& working = chains->lines;
    std::int32_t found = 0;
    for (std::int32_t k = 0; k < working.top; ++k) {
        std::vector<FigureLine>* lines = working.ChainLines(k);
        if (lines == nullptr)
            continue;
        for (std::size_t i = 0; i < lines->size(); ++i) {
            FigureLine& line = (*lines)[i];
            if (line.mark == gapMark)
                continue;
            bool startJoined = false;
            bool endJoined = false;
            for (std::size_t j = 0; j < lines->size(); ++j) {
                if (j == i)
                    continue;
                startJoined = startJoined || SamePoint((*lines)[j].end, line.start);
                endJoined = endJoined || SamePoint((*lines)[j].start, line.end);
            }
            if (startJoined && endJoined)
                continue;
            line.mark = gapMark;
            gaps.push_back(Point<long, 3u>(line.start.x, line.start.y));
            gaps.push_back(Point<long, 3u>(line.end.x, line.end.y));
            ++found;
        }
    }
    return found;
}

void MirelEngine::ComputeChainNesting(AccessPPList& list)
{
    const std::int32_t n = list.chainCount;
    if (n <= 0)
        return;
    NestingMatrix encloses(n, 0);
    const std::int32_t one = 1;
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t c = 0; c < n; ++c) {
            encloses.Set(i, c, 0);
            if (i == c)
                continue;
            ChainBounds inner = list.chainBounds[static_cast<std::size_t>(c)];
            if (inner.Contains(list.chainBounds[static_cast<std::size_t>(i)]) != 1)
                continue;
            // One point stands for the whole chain, which holds as long as chains do not cross.
            // Chain i is selected because ContainsPoint is asked of the selected chain.
            const FigurePoint first = list.GetChainPoint(0, c);
            list.SelectChain(i);
            if (!list.ContainsPoint(first))
                continue;
            encloses.Set(i, c, 1);
            // Added to what is there: the levels have to come in as 0 to be depths afterwards.
            list.level[static_cast<std::size_t>(c)] += 1;
            // Final for a chain with one encloser; with several, the last one found stands until
            // the loop below.
            list.parentChain[static_cast<std::size_t>(c)] = i;
            WriteNesting(work_.workFigure, c, &one, i);
            WriteNesting(work_.spareFigure, c, &one, i);
        }
    }
    // The direct parent is the encloser enclosed most often; ties keep the
    // lowest index.
    for (std::int32_t j = 0; j < n; ++j) {
        if (list.level[static_cast<std::size_t>(j)] <= 1)
            continue;
        // If 0 encloses 1 and both enclose 2, the levels are 0, 1 and 2; for chain 2 the encloser
        // 1 beats 0.
        std::int32_t best = -1;
        for (std::int32_t k = 0; k < n; ++k) {
            if (k == j || encloses.Get(k, j) != 1)
                continue;
            if (best < 0 || list.level[static_cast<std::size_t>(k)] > list.level[static_cast<std::size_t>(best)])
                best = k;
        }
        if (best < 0)
            continue;
        list.parentChain[static_cast<std::size_t>(j)] = best;
        WriteNesting(work_.workFigure, j, nullptr, best);
        WriteNesting(work_.spareFigure, j, nullptr, best);
    }
}

// Moves the chosen corner of the extents, or their centre for other values, to the origin. For x
// 10..50 and y 20..80, corner 3 shifts by (-50,-80) and the centre by (-30,-50).
std::int32_t MirelEngine::AlignRepairFigure(std::int32_t corner)
{
    ContourRepair& r = work_.Repair();
    std::int32_t xmax = 0, xmin = 0, ymax = 0, ymin = 0;
    // Maximum before minimum on each axis; all four are plain integers, so a swap would still
    // compile.
    r.chains->lines.GetExtents(xmax, xmin, ymax, ymin);
    std::int32_t x = (xmin + xmax) / 2;
    std::int32_t y = (ymin + ymax) / 2;
    switch (corner) {
    case 1:
        x = xmin, y = ymin;
        break;
    case 2:
        x = xmin, y = ymax;
        break;
    case 3:
        x = xmax, y = ymax;
        break;
    case 4:
        x = xmax, y = ymin;
        break;
    default:
        break;
    }
    r.TranslateFigure(-x, -y);
    r.RepairFigure(nullptr);
    // Has to follow RepairFigure, whose levels it lowers. The outermost chains are dropped by
    // this.
    r.LowerNestingCounts();
    return 0;
}

std::int32_t MirelEngine::CollectRepairGaps(std::vector<Point<long, 3u>>& gaps)
{
    return work_.Repair().CollectGaps(gaps);
}

std::int32_t MirelEngine::TakeRepairedChains(bool toInputFigure)
{
    ContourRepair& r = work_.Repair();
    AccessLineList& working = r.chains->lines;
    if (working.top <= 0)
        return -1;
    for (std::int32_t i = 0; i < working.top; ++i) {
        r.EmitChainFiltered(work_.workFigure, i);
        // The filter can leave nothing of a chain; closing it would give an empty one.
        if (work_.workFigure.BuildCount() == 0)
            continue;
        work_.workFigure.type[static_cast<std::size_t>(work_.workFigure.Count())] =
            static_cast<std::int32_t>(working.type[static_cast<std::size_t>(i)]);
        // CloseChain returns the new count, so the chain just closed is count - 1; it is selected
        // for the kinks to be removed from it.
        const std::int32_t count = work_.workFigure.CloseChain();
        work_.workFigure.SelectChain(count - 1);
        work_.workFigure.RemoveNegligibleKinks(false);
    }
    if (toInputFigure)
        work_.inputFigure.AppendChains(work_.workFigure, 0, -1, false);
    return 0;
}

} // namespace Halvorn::Mirel
