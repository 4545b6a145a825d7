// Offset line chains trimmed back into closed point chains through the
// chain joiner.
#include <string>

#include "Development/DeveloperLevels.h"
#include "Development/LineChainJoin.h"
#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

// Returns -1 for an index out of range or when no joiner is set, before anything is changed. It
// returns 0 once the joiner has run, even if that formed no chain.
std::int32_t DeveloperLevels::TrimLineChain(std::int32_t i)
{
    EngineLog("Trimm2 " + std::to_string(i));
    AccessLineList& lines = *work_.lineListA;
    if (i < 0 || i >= lines.top)
        return -1;
    if (work_.lineChainJoin == nullptr) {
        EngineLog("Trimm2 without a chain joiner");
        return -1;
    }
    // GetLine and SelectedLineCount work on the selected chain, so the selection must come before
    // the copy loop.
    lines.SelectChain(i);
    std::vector<FigureLine> chain;
    for (std::int32_t n = 0; n < lines.SelectedLineCount(); ++n) {
        chain.push_back(lines.GetLine(n));
        EngineLog("AddLine: " + std::to_string(n));
    }
    // The joiner appends to work_.appl, so the count taken before the call separates old chains
    // from new. With 4 chains before and 6 after, chains 4 and 5 get the attributes below.
    const std::int32_t before = work_.appl.chainCount;
    const auto k = static_cast<std::size_t>(i);
    work_.lineChainJoin->Join(*work_.applContour, work_.levelOffset, work_.templateRecords, chain, lines.type[k], i,
                              work_.appl, work_.simpleMode, work_.context.tightCornerPoints);
    for (std::int32_t c = before; c < work_.appl.chainCount; ++c) {
        const auto to = static_cast<std::size_t>(c);
        work_.appl.sourceChain[to] = lines.chainRef1[k];
        work_.appl.chainType[to] = static_cast<std::int32_t>(lines.type[k]);
        work_.appl.linkedChain[to] = lines.linkA[k];
        work_.appl.shapeKind[to] = static_cast<std::int32_t>(lines.chainKind[k]);
    }
    EngineLog("Leavin Trimm2");
    return 0;
}

} // namespace Halvorn::Mirel
