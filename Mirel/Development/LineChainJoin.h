// What the line chain trimming needs of the chain joiner. The joiner sits
// above the contour development, so whoever creates a developer and can
// see the joiner hands it one of these (DeveloperWork::lineChainJoin).
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"
#include "Figures/FigureLine.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

class LineChainJoin {
public:
    virtual ~LineChainJoin() = default;
    // Cuts the lines of one offset line chain at their crossings and joins
    // the pieces into closed chains appended to target in the order they
    // are formed. figure is the developer's current list, distance the join
    // distance, templates the developer's curve templates (arcs made by the
    // join are appended), chainType that of the line chain, sourceChain its
    // index, simpleMode the preview flag of the development, tightCorners
    // the input points of the developer's engine whose corner the tool
    // cannot make.
    virtual void Join(AccessPPList& figure, std::int32_t distance, std::vector<CurveRecord>& templates,
                      const std::vector<FigureLine>& lines, std::uint32_t chainType, std::int32_t sourceChain,
                      AccessPPList& target, bool simpleMode, const std::vector<FigurePoint>& tightCorners) = 0;
};

} // namespace Halvorn::Mirel
