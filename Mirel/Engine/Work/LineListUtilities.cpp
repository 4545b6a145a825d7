/*
 * Reorders pass lines around a point and copies a chain together with the chains that branch off
 * it. The copy recurses: at a marked point it looks up the branch in the line list, copies that
 * chain in full and then carries on where it left off. A stack of the chains in progress keeps
 * branches that refer to each other from recursing without end.
 */
#include "Engine/Work/LineListUtilities.h"

#include <algorithm>
#include <cmath>

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t branchMark = -424242;

double Distance(const DPoint& a, const DPoint& p)
{
    return std::hypot(a.x - p.x, a.y - p.y);
}

void CopyFrom(std::int32_t chain, std::int32_t start, AccessPPList& source, AccessLineList& lines, AccessPPList& target,
              std::vector<std::int32_t>& copying)
{
    if (source.SelectChain(chain) < 0 || source.currentPointCount == 0)
        return;
    // The chain is on the stack only while it is being copied, so a later branch may copy it
    // again; just a nested return to it is refused.
    copying.push_back(chain);
    const std::int32_t n = source.currentPointCount;
    // Brings any start into 0 .. n - 1, for example -1 to 4 when n is 5.
    start = ((start % n) + n) % n;
    // Runs to n inclusive, so the start point is added at both ends. The nested call changes
    // source's selection, hence the local n and the reads by chain number.
    for (std::int32_t k = 0; k <= n; ++k) {
        const FigurePoint p = source.GetChainPoint((start + k) % n, chain);
        target.AddPointMerged(p);
        if (p.var1 != branchMark || k == 0 || k == n)
            continue;
        const std::int32_t line = p.var2;
        if (line < 0 || line >= lines.SelectedLineCount())
            continue;
        const FigureLine branch = lines.GetLine(line);
        const std::int32_t other = branch.chainRef;
        if (other < 0 || other >= source.chainCount ||
            std::find(copying.begin(), copying.end(), other) != copying.end())
            continue;
        CopyFrom(other, branch.startRef, source, lines, target, copying);
        // Leads the path back from the branch to this chain before its next point.
        target.AddPointMerged(p);
    }
    copying.pop_back();
}

} // namespace

std::int32_t RotateLinesToNearest(std::vector<DLine>& lines, const DPoint& p, std::int32_t afterEnd)
{
    const std::size_t n = lines.size();
    if (n < 2)
        return 0;
    std::size_t nearestStart = 0;
    std::size_t nearestEnd = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (Distance(lines[i].start, p) < Distance(lines[nearestStart].start, p))
            nearestStart = i;
        if (Distance(lines[i].end, p) < Distance(lines[nearestEnd].end, p))
            nearestEnd = i;
    }
    // The modulo covers a nearest end on the last line: with 4 lines, index 3 gives 0.
    const std::size_t first = afterEnd == 1 ? (nearestEnd + 1) % n : nearestStart;
    std::rotate(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
    return 0;
}

std::int32_t CopyChainWithBranches(std::int32_t start, AccessPPList& source, AccessLineList& lines,
                                   AccessPPList& target)
{
    const std::int32_t selected = source.currentChain;
    std::vector<std::int32_t> copying;
    CopyFrom(selected, start, source, lines, target, copying);
    source.SelectChain(selected);
    return 0;
}

} // namespace Halvorn::Mirel
