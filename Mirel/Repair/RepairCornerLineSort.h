// The contour repair's line sort behind the contour developer's corner
// lines.
#pragma once

#include "Development/CornerLineSort.h"

namespace Halvorn::Mirel {

class RepairCornerLineSort : public CornerLineSort {
public:
    // A fresh ContourRepair: the lines into its chord list as one closed,
    // selected chain, SortLines, and its sorted chains in order.
    std::vector<std::vector<FigureLine>> SortIntoChains(const std::vector<FigureLine>& lines) override;
};

} // namespace Halvorn::Mirel
