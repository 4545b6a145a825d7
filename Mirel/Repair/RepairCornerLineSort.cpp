/*
 * Copies the given lines into a fresh ContourRepair, sorts them with SortLines, which keeps open
 * chains as well as closed ones, and returns copies of the resulting chains. The caller's lines
 * stay unchanged.
 */
#include "Repair/RepairCornerLineSort.h"

#include "Repair/ContourRepair.h"

namespace Halvorn::Mirel {

std::vector<std::vector<FigureLine>> RepairCornerLineSort::SortIntoChains(const std::vector<FigureLine>& lines)
{
    ContourRepair repair;
    repair.Reset();
    for (FigureLine line : lines)
        repair.lines.AddLine(line);
    repair.lines.CloseChain(false);
    repair.lines.SelectChain(repair.lines.top - 1);
    repair.points->CloseChain();
    repair.points->SelectChain(repair.points->Count() - 1);
    repair.SortLines();
    std::vector<std::vector<FigureLine>> chains;
    for (std::int32_t k = 0; k < repair.chainCount; ++k)
        if (const std::vector<FigureLine>* sorted = repair.chains->lines.ChainLines(k))
            chains.push_back(*sorted);
    return chains;
}

} // namespace Halvorn::Mirel
