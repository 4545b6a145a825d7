// What the contour development needs of the line sort: corner lines sorted
// into chains of connected lines. The sort sits above the contour
// development, so whoever creates a developer and can see it hands it one of
// these (DeveloperWork::cornerLineSort).
#pragma once

#include <vector>

#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

class CornerLineSort {
public:
    virtual ~CornerLineSort() = default;
    // The lines walked into chains of connected lines, in the order the
    // chains are formed; the lines keep their tag fields.
    virtual std::vector<std::vector<FigureLine>> SortIntoChains(const std::vector<FigureLine>& lines) = 0;
};

} // namespace Halvorn::Mirel
