/*
 * Searches the tool list by linear walks and answers positions that GetTool turns into tools. Two
 * searches take the first match, so list order decides between fitting tools; FindSmallestTool
 * compares all of them and uses order only for ties. Ranking rewrites the milling preferences in
 * place without moving a tool, so positions stay valid.
 */
#include "IO/ToolTable.h"

#include "Support/Goof.h"

#include <algorithm>
#include <numeric>

#include <wx/translation.h>

namespace Halvorn::PWCore {

std::int32_t ToolTable::FindTool(std::int32_t minimum, std::int32_t maximum, std::int32_t kinds,
                                 std::int32_t depth) const
{
    const std::int32_t byDiameter = ToolKind::Cutter | ToolKind::Engraver | ToolKind::Drill;
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        const ToolInfo& tool = tools_[i];
        if ((kinds & tool.Art) == 0 || tool.MaxTiefe < depth)
            continue;
        // The tests are switched on by kinds, not by the tool's own Art, so with a mixed mask one
        // tool can pass by any of the enabled tests.
        const bool diameterFits = (kinds & byDiameter) != 0 && minimum <= tool.Durchmesser &&
                                  tool.Durchmesser <= maximum && tool.Durchmesser > 0;
        // One end of the wanted span must lie in the tool's range. A range of 4000 to 5000 does
        // not fit a search from 3000 to 6000.
        const bool threadFits = (kinds & ToolKind::ThreadMill) != 0 &&
                                ((tool.SpezialParameter1 <= minimum && minimum <= tool.SpezialParameter2) ||
                                 (tool.SpezialParameter1 <= maximum && maximum <= tool.SpezialParameter2));
        const bool edgeFits =
            (kinds & ToolKind::EdgeTool) != 0 && tool.SpezialParameter1 == minimum && tool.SpezialParameter2 == maximum;
        if (diameterFits || threadFits || edgeFits)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t ToolTable::FindSmallestTool(std::int32_t minimum, std::int32_t kinds, std::int32_t depth) const
{
    if ((kinds & (ToolKind::Cutter | ToolKind::Engraver)) == 0)
        return -1;
    std::int32_t best = -1;
    std::int64_t bestExcess = 0;
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        const ToolInfo& tool = tools_[i];
        if (tool.Durchmesser < minimum || (kinds & tool.Art) == 0 || tool.MaxTiefe < depth)
            continue;
        // 64 bits keep the difference from overflowing when minimum is negative.
        const std::int64_t excess = static_cast<std::int64_t>(tool.Durchmesser) - minimum;
        // The strict comparison keeps the earlier tool on a tie: for minimum 2000 and diameters
        // 3000, 2500, 2500 the answer is 1.
        if (best < 0 || excess < bestExcess) {
            best = static_cast<std::int32_t>(i);
            bestExcess = excess;
        }
    }
    return best;
}

std::int32_t ToolTable::FindThreadTool(std::int32_t maximumDiameter, std::int32_t pitch, std::int32_t depth) const
{
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        const ToolInfo& tool = tools_[i];
        if ((tool.Art & ToolKind::ThreadMill) != 0 && tool.Durchmesser <= maximumDiameter &&
            tool.MaxGewSteigung >= pitch && tool.MaxTiefe >= depth)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

const ToolInfo& ToolTable::GetTool(std::int32_t index) const
{
    // A search result of -1 passed on unchecked ends here as an exception.
    if (index < 0 || index >= GetCount())
        throw Halvorn::NotAvailableError(wxString::Format(wxGetTranslation("Werkzeug %d nicht vorhanden"), index));
    return tools_[static_cast<std::size_t>(index)];
}

void ToolTable::RankMillingPriorities()
{
    // Sorting positions instead of tools leaves the list order alone, on which the searches
    // depend.
    std::vector<std::size_t> order(tools_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return tools_[a].FraesPrioritaet > tools_[b].FraesPrioritaet;
    });
    // Preferences 5, -1, 9, 5 become 2, -1, 1, 3. Run this once on loaded values: a second run
    // would take the ranks for preferences and reverse them.
    std::int32_t rank = 0;
    for (const std::size_t i : order) {
        if (tools_[i].FraesPrioritaet != -1)
            tools_[i].FraesPrioritaet = ++rank;
    }
}

} // namespace Halvorn::PWCore
