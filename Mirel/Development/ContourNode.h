// One offset contour in the contour developer's tree of nested contours
// across its offset levels.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

class AccessPPList;

struct ContourNode {
    AccessPPList* list = nullptr;  // the offset level that holds the contour
    std::int32_t chain = -1;       // the contour's chain in list
    std::int32_t offsetLevel = -1; // index of list among the developer's levels
    std::int32_t kind = 0;         // 0 outer, 1 inner contour
    FigurePoint entryPoint;        // where the contour's pass enters it
    FigurePoint exitPoint;         // where the pass continues on the parent contour
    std::int32_t indexInLevel = -1;
    std::int32_t treeLevel = -1;
    std::int32_t firstChild = -1;
    std::int32_t lastChild = -1;
    std::int32_t childCount = 0;
    std::int32_t parentPos = -1;
    std::int32_t parentTreeLevel = -1;
    std::int32_t visitedChildren = 0;
    std::int32_t entryIndex = -1;
    std::int32_t exitIndex = -1;
    std::int32_t startIndex = -1;
    std::int32_t sortKey = 0;
    std::int32_t height = -1;
};

// The tree: one separately held vector of nodes per tree level, roots first.
using ContourTree = std::vector<std::unique_ptr<std::vector<ContourNode>>>;

// A path through the tree: (tree level, index in it) pairs from a deep node
// up through its ancestors.
using TreePath = std::vector<std::pair<std::int32_t, std::int32_t>>;

} // namespace Halvorn::Mirel
