// The chain joiner behind the contour developer's line chain trimming.
#pragma once

#include "Development/LineChainJoin.h"

namespace Halvorn::Mirel {

class JoinerLineChainJoin : public LineChainJoin {
public:
    // A fresh ChainJoiner on figure for the lines, in the joiner's calling
    // order: distance and templates, every line, the chain closed without
    // join, chain 0 selected, the chain type and the tight corners, one Run
    // into target.
    void Join(AccessPPList& figure, std::int32_t distance, std::vector<CurveRecord>& templates,
              const std::vector<FigureLine>& lines, std::uint32_t chainType, std::int32_t sourceChain,
              AccessPPList& target, bool simpleMode, const std::vector<FigurePoint>& tightCorners) override;
};

} // namespace Halvorn::Mirel
