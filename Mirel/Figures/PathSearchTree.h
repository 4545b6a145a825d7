// A depth-first search for closing paths in a small directed graph of
// pieces: from given start nodes it follows the nodes' successor links and
// records every path that leads back to the first start node. Search keeps
// the shortest accepted path, SearchAll every accepted one.
//
// The search is bounded by a step budget (20001 steps), a result limit
// (1000 closing paths) and a depth limit. The visited state lives in the
// nodes (cursor and on-path mark), so one node list must not be searched by
// two searches at once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

// One piece of the graph.
struct SearchNode {
    FigurePoint firstPoint; // the piece's first and last point (the callers')
    FigurePoint lastPoint;
    std::int32_t chain = -1;          // the chain the node stands for (the callers')
    std::int32_t followingChain = -1; // the next chain of the figure (the callers')
    std::array<std::int32_t, 64> successors{};
    std::int32_t cursor = 0;         // successors tried while on the path; 0 off it
    std::int32_t successorCount = 0; // valid entries of successors
    std::int32_t kind = 0;           // class for the acceptance test: kinds 0 and 1 count
    std::int32_t callerValue = 0;    // not read by the search
    std::uint8_t onPath = 0;         // on the search path, or excluded by the caller
    std::uint8_t startFlag = 0;      // the callers'
    double weight = 0.0;             // the piece's point count
};

class PathSearchTree {
public:
    static constexpr std::int32_t stepBudget = 20001;
    static constexpr std::int32_t resultLimit = 1000;

    PathSearchTree() = default;

    // From the start nodes in path (at least one), the shortest closing path
    // that the mode accepts (mode 0 every path, 1 two nodes of kind 1 or
    // more, 5 at least one of kind 1 and one of kind 0; a two-node path of
    // weights below 5 never). Returns the number of closing paths found,
    // accepted or not; path then holds the best path (empty when none was
    // accepted) and its nodes are off the path again. -1 when none was
    // found, path unchanged.
    std::int32_t Search(std::vector<SearchNode>& nodes, std::vector<std::int32_t>& path, std::int32_t mode);

    // The same, appending every accepted closing path to paths; the depth
    // limit is the node count with fullDepth, one less without. Returns the
    // number of closing paths found (path emptied), or -1 (path unchanged).
    // No node's mark is cleared.
    std::int32_t SearchAll(std::vector<SearchNode>& nodes, std::vector<std::int32_t>& path,
                           std::vector<std::vector<std::int32_t>>& paths, bool fullDepth, std::int32_t mode);

    // One move: 0 after moving on, a negative value when the search must
    // stop (-1, or -9999 for a successor outside the nodes or when the
    // search is exhausted).
    std::int32_t Step(std::vector<SearchNode>& nodes);
    // Takes the next untried successor, backing up the path as needed: 0, or
    // -9999 when the start nodes have nothing left to try.
    std::int32_t Backtrack(std::vector<SearchNode>& nodes);
    // The acceptance of the current path for Search: 1 accepted (whether or
    // not it became the best), -1 rejected.
    std::int32_t RecordBest(const std::vector<SearchNode>& nodes);
    // The acceptance for SearchAll: 1 accepted and appended, -1 rejected.
    std::int32_t RecordPath(const std::vector<SearchNode>& nodes);

private:
    // The common start of both searches.
    void Begin(std::vector<SearchNode>& nodes, const std::vector<std::int32_t>& start, std::int32_t mode);
    // Steps until a stop; logs when the budget runs out.
    void Run(std::vector<SearchNode>& nodes);
    bool Accepts(const std::vector<SearchNode>& nodes) const;
    void Pop(std::vector<SearchNode>& nodes);

    std::vector<std::int32_t> best_;
    std::vector<std::int32_t> path_;
    std::int32_t depthLimit_ = 0;
    std::int32_t baseLength_ = 0;
    std::int32_t nodeCount_ = 0;
    std::int32_t target_ = -1;
    std::int32_t results_ = 0;
    std::int32_t mode_ = 0;
    bool exhausted_ = false;
    bool collecting_ = false;
    std::vector<std::vector<std::int32_t>>* paths_ = nullptr;
};

} // namespace Halvorn::Mirel
