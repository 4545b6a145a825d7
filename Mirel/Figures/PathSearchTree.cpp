/*
 * Finds the loops of a directed graph that lead back to the first start node, depth first and
 * without recursion. Run repeats Step, which extends the path by one successor or hands over to
 * Backtrack; the path and the nodes' cursors together act as the stack. A closing path is counted
 * first and then goes to RecordBest or RecordPath, depending on the public call. Begin must come
 * before Step, as it sets the target, the limits and the start marks.
 */
#include "Figures/PathSearchTree.h"

#include "Figures/EngineLog.h"

namespace Halvorn::Mirel {

void PathSearchTree::Begin(std::vector<SearchNode>& nodes, const std::vector<std::int32_t>& start, std::int32_t mode)
{
    best_.clear();
    path_.clear();
    exhausted_ = false;
    mode_ = mode;
    for (const std::int32_t s : start) {
        path_.push_back(s);
        nodes[static_cast<std::size_t>(s)].onPath = 1;
    }
    // Backtracking never pops the start nodes: with three of them, the search is exhausted once
    // the third has no successor left to try.
    baseLength_ = static_cast<std::int32_t>(start.size());
    nodeCount_ = static_cast<std::int32_t>(nodes.size());
    depthLimit_ = nodeCount_;
    target_ = start.front();
    results_ = 0;
}

void PathSearchTree::Run(std::vector<SearchNode>& nodes)
{
    for (std::int32_t steps = 0;;) {
        const std::int32_t r = Step(nodes);
        ++steps;
        // Rejected closing paths count towards the limit too, so a search can end here with
        // nothing accepted.
        if (r < 0 || exhausted_ || results_ >= resultLimit)
            return;
        if (steps >= stepBudget) {
            EngineLog("###Breaking SearchTree, too much iterations");
            return;
        }
    }
}

std::int32_t PathSearchTree::Search(std::vector<SearchNode>& nodes, std::vector<std::int32_t>& path, std::int32_t mode)
{
    if (path.empty())
        return -1;
    collecting_ = false;
    paths_ = nullptr;
    Begin(nodes, path, mode);
    Run(nodes);
    if (results_ == 0)
        return -1;
    path.clear();
    for (const std::int32_t n : best_) {
        SearchNode& node = nodes[static_cast<std::size_t>(n)];
        node.cursor = 0;
        node.onPath = 0;
        path.push_back(n);
    }
    return results_;
}

std::int32_t PathSearchTree::SearchAll(std::vector<SearchNode>& nodes, std::vector<std::int32_t>& path,
                                       std::vector<std::vector<std::int32_t>>& paths, bool fullDepth, std::int32_t mode)
{
    if (path.empty())
        return -1;
    collecting_ = true;
    paths_ = &paths;
    Begin(nodes, path, mode);
    // Begin sets the limit to the node count, so this line must follow it.
    depthLimit_ = fullDepth ? nodeCount_ : nodeCount_ - 1;
    Run(nodes);
    paths_ = nullptr;
    if (results_ == 0)
        return -1;
    path.clear();
    return results_;
}

void PathSearchTree::Pop(std::vector<SearchNode>& nodes)
{
    SearchNode& top = nodes[static_cast<std::size_t>(path_.back())];
    // With its cursor back at 0 the node tries all its successors again when another route reaches
    // it.
    top.cursor = 0;
    top.onPath = 0;
    path_.pop_back();
}

std::int32_t PathSearchTree::Step(std::vector<SearchNode>& nodes)
{
    const auto length = static_cast<std::int32_t>(path_.size());
    if (length > depthLimit_) {
        if (length <= 1 || length <= baseLength_) {
            exhausted_ = true;
            return -1;
        }
        Pop(nodes);
        return Backtrack(nodes);
    }
    const SearchNode& top = nodes[static_cast<std::size_t>(path_.back())];
    if (top.cursor >= top.successorCount)
        return -1;
    const std::int32_t u = top.successors[static_cast<std::size_t>(top.cursor)];
    if (u < 0 || u >= nodeCount_) {
        EngineLog("### Pointing behind TreeLimits");
        return -9999;
    }
    // The target is itself marked as on the path, so this test must come before the onPath test,
    // which would take the closing link for a revisit.
    if (u == target_) {
        ++results_;
        if (collecting_)
            RecordPath(nodes);
        else
            RecordBest(nodes);
        return Backtrack(nodes);
    }
    SearchNode& next = nodes[static_cast<std::size_t>(u)];
    if (next.onPath)
        return Backtrack(nodes);
    next.onPath = 1;
    path_.push_back(u);
    return 0;
}

std::int32_t PathSearchTree::Backtrack(std::vector<SearchNode>& nodes)
{
    for (;;) {
        SearchNode& top = nodes[static_cast<std::size_t>(path_.back())];
        // The cursor still points at the successor just dealt with, which may be the node popped
        // in the last round, so it moves on before the test.
        if (++top.cursor < top.successorCount)
            return 0;
        const auto length = static_cast<std::int32_t>(path_.size());
        if (length < 2 || length <= baseLength_) {
            exhausted_ = true;
            return -9999;
        }
        Pop(nodes);
    }
}

bool PathSearchTree::Accepts(const std::vector<SearchNode>& nodes) const
{
    std::int32_t kind0 = 0;
    std::int32_t kind1 = 0;
    for (const std::int32_t n : path_) {
        // Kinds other than 0 and 1 count for neither: a path of kinds 1, 1, 2 passes mode 1 but
        // fails mode 5.
        const std::int32_t kind = nodes[static_cast<std::size_t>(n)].kind;
        kind0 += kind == 0 ? 1 : 0;
        kind1 += kind == 1 ? 1 : 0;
    }
    switch (mode_) {
    case 0:
        return true;
    case 1:
        return kind1 >= 2;
    case 5:
        return kind1 >= 1 && kind0 >= 1;
    default:
        return false;
    }
}

std::int32_t PathSearchTree::RecordBest(const std::vector<SearchNode>& nodes)
{
    if (!Accepts(nodes))
        return -1;
    if (path_.size() == 2 &&
        nodes[static_cast<std::size_t>(path_[0])].weight + nodes[static_cast<std::size_t>(path_[1])].weight < 5.0)
        return -1;
    // Only a strictly shorter path replaces the best one, so among equally long paths the first
    // found stays.
    if (!best_.empty() && path_.size() >= best_.size())
        return 1;
    best_ = path_;
    const auto length = static_cast<std::int32_t>(path_.size());
    // A best path of 4 nodes lowers the limit to 6; the limit never rises again during a search.
    if (depthLimit_ > length + 2)
        depthLimit_ = length + 2;
    return 1;
}

std::int32_t PathSearchTree::RecordPath(const std::vector<SearchNode>& nodes)
{
    if (!Accepts(nodes) || !paths_)
        return -1;
    paths_->push_back(path_);
    return 1;
}

} // namespace Halvorn::Mirel
