/*
 * Feeds one set of lines through a ChainJoiner that lives for this call only and is given the
 * addresses of figure, templates and tightCorners before the lines arrive; its Run then writes the
 * joined contour into target.
 */
#include "Repair/JoinerLineChainJoin.h"

#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

void JoinerLineChainJoin::Join(AccessPPList& figure, std::int32_t distance, std::vector<CurveRecord>& templates,
                               const std::vector<FigureLine>& lines, std::uint32_t chainType, std::int32_t sourceChain,
                               AccessPPList& target, bool simpleMode, const std::vector<FigurePoint>& tightCorners)
{
    ChainJoiner joiner(&figure);
    joiner.tightCorners = &tightCorners;
    joiner.lines.distance = distance;
    joiner.lines.templates = &templates;
    // AddLine gets a copy, so it cannot change the caller's list.
    for (FigureLine line : lines)
        joiner.AddLine(line);
    joiner.CloseChain(false);
    joiner.lines.SelectChain(0);
    joiner.lines.chainTypeValue = chainType;
    joiner.Run(distance, sourceChain, target, simpleMode);
}

} // namespace Halvorn::Mirel
