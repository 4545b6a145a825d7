// The contour tree across the offset levels: outer contours below the
// contour they were offset from, the contours of an island below every
// outer contour of the level where it stops growing on its own. Its paths,
// walked from the deepest contour up, fix where the pass of one contour
// passes over into the next; the connection points are marked -668.
#include <algorithm>
#include <functional>
#include <limits>

#include "Development/ChainEntries.h"
#include "Development/ContourDeveloper.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t connectionMark = -668;
constexpr std::int32_t widthCap = 3000;
// Larger than widthCap plus innerWeight, so one step of height outweighs any difference in box
// size or kind.
constexpr std::int32_t heightWeight = 5000;
constexpr std::int32_t innerWeight = 1000;

using NodeRef = std::pair<std::int32_t, std::int32_t>; // tree level, index in it

bool IsChainOf(const AccessPPList& list, std::int32_t c)
{
    return c >= 0 && c < list.chainCount;
}

} // namespace

ContourNode& DeveloperPasses::TreeNode(std::int32_t treeLevel, std::int32_t index)
{
    return At(*work_.contourTree[static_cast<std::size_t>(treeLevel)], index);
}

// Depth-first walk without recursion: visitedChildren is each node's cursor, down runs before a
// child is entered and up after its whole subtree is done. The cursors must be 0 at the start and
// are set back to 0 on leaving a node, so the tree can be walked again. A root without children
// triggers neither callback.
template <class Down, class Up>
void DeveloperPasses::WalkTree(std::int32_t root, Down down, Up up)
{
    NodeRef cur{0, root};
    for (;;) {
        ContourNode& N = TreeNode(cur.first, cur.second);
        if (N.visitedChildren < N.childCount) {
            const NodeRef child{cur.first + 1, N.firstChild + N.visitedChildren};
            down(N, TreeNode(child.first, child.second));
            cur = child;
            continue;
        }
        if (N.parentPos < 0) {
            N.visitedChildren = 0;
            return;
        }
        ContourNode& P = TreeNode(N.parentTreeLevel, N.parentPos);
        ++P.visitedChildren;
        N.visitedChildren = 0;
        up(N, P);
        cur = {N.parentTreeLevel, N.parentPos};
    }
}

// Builds the tree level by level, computes heights, sorts the children, connects the paths, sorts
// the siblings again by their place on the parent and finally marks the connection points. The
// tree must be empty on entry, since its front level is taken as the roots. Returns -1 without an
// offset level, without an outer contour on level 1, or when a path finds no connection.
std::int32_t DeveloperPasses::LinkOffsetLevels()
{
    work_.contourTree.push_back(std::make_unique<std::vector<ContourNode>>());
    // Without a first offset level there is nothing to link: the tree stays
    // one empty level, as for a figure without levels.
    if (work_.levels.size() < 2)
        return -1;
    const auto levelTotal = static_cast<std::int32_t>(work_.levels.size());
    const auto level = [this](std::int32_t L) -> AccessPPList& { return *work_.levels[static_cast<std::size_t>(L)]; };

    // Inner contours that stop growing on their own; a child on a level that
    // does not exist does not continue.
    std::vector<NodeRef> endings;
    for (std::int32_t L = 1; L < levelTotal; ++L) {
        AccessPPList& list = level(L);
        for (std::int32_t c = 0; c < list.chainCount; ++c) {
            if (At(list.chainType, c) != ChainType::clockwise)
                continue;
            const std::int32_t child = At(list.nextLevelChain, c);
            // An inner contour continues only if its successor exists on the next level and is
            // clockwise too; otherwise it ends here and is later adopted by outer contours of this
            // level.
            const bool continues = child >= 0 && L + 1 < levelTotal && IsChainOf(level(L + 1), child) &&
                                   At(level(L + 1).chainType, child) == ChainType::clockwise;
            if (!continues)
                endings.emplace_back(L, c);
        }
    }

    const auto makeNode = [&](std::int32_t L, std::int32_t chain, std::int32_t kind) {
        ContourNode node;
        node.list = &level(L);
        node.chain = chain;
        node.offsetLevel = L;
        node.kind = kind;
        return node;
    };
    {
        std::vector<ContourNode>& roots = *work_.contourTree.front();
        AccessPPList& first = level(1);
        for (std::int32_t c = 0; c < first.chainCount; ++c)
            if (At(first.chainType, c) == ChainType::counterClockwise) {
                ContourNode node = makeNode(1, c, 0);
                node.treeLevel = 0;
                node.indexInLevel = static_cast<std::int32_t>(roots.size());
                roots.push_back(node);
            }
        if (roots.empty())
            return -1;
    }

    // Breadth first: the children of tree level t are collected in next and appended only when the
    // level is finished. The loop stops at the first level that yields no child. Appending does
    // not move existing nodes, because each level's vector is held by its own pointer.
    for (std::int32_t t = 0;; ++t) {
        auto next = std::make_unique<std::vector<ContourNode>>();
        std::vector<ContourNode>& current = *work_.contourTree[static_cast<std::size_t>(t)];
        for (ContourNode& N : current) {
            // The children of one node are appended one after another, so firstChild to lastChild
            // is an unbroken range; the walks and the sort rely on that.
            const auto adopt = [&](ContourNode child) {
                child.parentPos = N.indexInLevel;
                child.parentTreeLevel = t;
                child.treeLevel = t + 1;
                child.indexInLevel = static_cast<std::int32_t>(next->size());
                if (N.childCount++ == 0)
                    N.firstChild = child.indexInLevel;
                N.lastChild = child.indexInLevel;
                next->push_back(child);
            };
            const std::int32_t h = N.offsetLevel;
            if (N.kind == 0) {
                // Outer contours go one offset level further in, to the counter-clockwise chains
                // that were made from this one.
                if (h + 1 < levelTotal) {
                    AccessPPList& below = level(h + 1);
                    for (std::int32_t k = 0; k < below.chainCount; ++k)
                        if (At(below.sourceChain, k) == N.chain &&
                            At(below.chainType, k) == ChainType::counterClockwise)
                            adopt(makeNode(h + 1, k, 0));
                }
                // Each outer node of the level adopts all endings of that level, so one inner
                // chain can stand behind several nodes that share its points.
                for (const auto& [L, c] : endings)
                    if (L == h)
                        adopt(makeNode(h, c, 1));
            } else if (h > 1) {
                // Inner contours run the other way, back towards level 1: an island ending on
                // level 3 gets its level 2 chain as child and the level 1 chain below that. Level
                // 0 gets no nodes, hence h > 1.
                AccessPPList& above = level(h - 1);
                for (std::int32_t k = 0; k < above.chainCount; ++k)
                    if (At(above.nextLevelChain, k) == N.chain && At(above.chainType, k) == ChainType::clockwise)
                        adopt(makeNode(h - 1, k, 1));
            }
        }
        if (next->empty())
            break;
        work_.contourTree.push_back(std::move(next));
    }

    const auto rootCount = static_cast<std::int32_t>(work_.contourTree.front()->size());
    const auto none = [](ContourNode&, ContourNode&) {};
    // Heights grow from the leaves up, since up runs only after a child's own subtree is finished:
    // a leaf has 0, its parent 1, and a parent of several children one more than the tallest of
    // them.
    for (std::int32_t r = 0; r < rootCount; ++r)
        WalkTree(r, none, [](ContourNode& N, ContourNode& P) {
            if (N.childCount == 0)
                N.height = 0;
            P.height = std::max(P.height, N.height + 1);
        });
    // The walk calls nothing for a root without children, so its height is set here.
    for (std::int32_t r = 0; r < rootCount; ++r)
        if (TreeNode(0, r).childCount == 0)
            TreeNode(0, r).height = 0;

    // Taller subtrees first, then the larger box (counted up to a cap), an
    // island's contour after an outer one of the same size.
    for (std::size_t t = 0; t + 1 < work_.contourTree.size(); ++t)
        for (ContourNode& N : *work_.contourTree[t]) {
            if (N.childCount < 2)
                continue;
            for (std::int32_t i = N.firstChild; i <= N.lastChild; ++i) {
                ContourNode& C = At(*work_.contourTree[t + 1], i);
                const ChainBounds box = At(C.list->chainBounds, C.chain);
                const std::int32_t w = box.xmax - box.xmin + box.ymax - box.ymin;
                // Negated because the sort is ascending. For two outer contours, height 2 with a
                // box of 400 by 300 gives -10700 and comes before height 1 with a huge box, which
                // is capped at -8000.
                C.sortKey = -(heightWeight * C.height + std::min(w, widthCap) + (C.kind == 1 ? innerWeight : 0));
            }
        }
    // This has to come before the paths are connected: the order of the children decides which
    // path reaches through a branching contour to its parent.
    SortTreeChildren();

    for (std::int32_t r = 0; r < rootCount; ++r)
        if (WalkTreePaths(r, [this](const TreePath& path) { return ConnectTreePath(path); }) < 0)
            return -1;

    // The siblings along their parent contour, from the first child's
    // connection point on.
    for (std::size_t t = 0; t + 1 < work_.contourTree.size(); ++t)
        for (ContourNode& N : *work_.contourTree[t]) {
            if (N.childCount < 2)
                continue;
            std::vector<ContourNode>& below = *work_.contourTree[t + 1];
            // exitIndex is a point index on the parent's chain, so the differences count points
            // along the parent.
            const std::int32_t firstExit = At(below, N.firstChild).exitIndex;
            // The other keys are 0 or more, so -1 keeps the first child in front.
            At(below, N.firstChild).sortKey = -1;
            for (std::int32_t i = N.firstChild + 1; i <= N.lastChild; ++i) {
                std::int32_t d = At(below, i).exitIndex - firstExit;
                // Wraps past the chain's start: on a parent of 40 points with the first exit at
                // 30, exits at 35 and 5 get keys 5 and 15.
                if (d < 0)
                    d += At(N.list->pointCount, N.chain);
                At(below, i).sortKey = d;
            }
        }
    SortTreeChildren();

    // Marking waits until all paths are connected, because a later path may still move the entry
    // of a contour it runs through. The exit of a child is an index on its parent, so it is marked
    // in the parent's chain.
    for (std::int32_t r = 0; r < rootCount; ++r)
        WalkTree(
            r,
            [](ContourNode& P, ContourNode& C) {
                P.list->SetPointVar1(P.entryIndex, connectionMark, P.chain);
                C.list->SetPointVar1(C.entryIndex, connectionMark, C.chain);
            },
            [](ContourNode& C, ContourNode& P) { P.list->SetPointVar1(C.exitIndex, connectionMark, P.chain); });
    return 0;
}

// Splits the tree into paths from a deep contour upwards and hands each to connect. A path
// normally ends at a branching contour, but that of its first child reaches one contour further,
// which fixes the branching contour's own entry. With root A, its only child B and B's leaves C
// and D, the paths are C-B-A, D-B and B-A. A negative result from connect stops the walk at once.
std::int32_t DeveloperPasses::WalkTreePaths(std::int32_t root,
                                            const std::function<std::int32_t(const TreePath&)>& connect)
{
    TreePath path;
    NodeRef cur{0, root};
    for (;;) {
        ContourNode& N = TreeNode(cur.first, cur.second);
        // All children are done, so the contour joins the path that climbs towards the root; a
        // leaf starts a new one.
        if (N.visitedChildren >= N.childCount) {
            path.push_back(cur);
            if (N.parentPos < 0) {
                N.visitedChildren = 0;
                if (connect(path) < 0)
                    return -1;
                break;
            }
            const NodeRef parent{N.parentTreeLevel, N.parentPos};
            ContourNode& P = TreeNode(parent.first, parent.second);
            ++P.visitedChildren;
            N.visitedChildren = 0;
            // The last child's path ends at the branching contour. Clearing it lets that contour
            // begin the next path itself.
            if (P.visitedChildren == P.childCount && P.childCount >= 2 && !path.empty()) {
                path.push_back(parent);
                if (connect(path) < 0)
                    return -1;
                path.clear();
            }
            cur = parent;
            continue;
        }
        // A path that is not empty here means the walk has just come back from a child while
        // siblings remain.
        if (!path.empty()) {
            path.push_back(cur);
            if (N.visitedChildren == 1 && N.parentPos >= 0 && N.childCount >= 2) {
                path.emplace_back(N.parentTreeLevel, N.parentPos);
                if (connect(path) < 0)
                    return -1;
                // Later paths ending at this contour overwrite entryIndex, so the entry found by
                // the first one is kept in startIndex for the path that starts here.
                N.startIndex = N.entryIndex;
            } else if (connect(path) < 0) {
                return -1;
            }
            path.clear();
        }
        cur = {cur.first + 1, N.firstChild + N.visitedChildren};
    }
    return 0;
}

// Sorts each node's children by ascending sortKey; equal keys keep their order. Only nodes of one
// tree level move at a time, so the index ranges into the next level stay valid, while the
// parentPos of the grandchildren has to follow.
std::int32_t DeveloperPasses::SortTreeChildren()
{
    if (work_.contourTree.size() < 2)
        return 0;
    for (std::size_t t = 0; t + 1 < work_.contourTree.size(); ++t)
        for (ContourNode& N : *work_.contourTree[t]) {
            if (N.childCount <= 1)
                continue;
            std::vector<ContourNode>& below = *work_.contourTree[t + 1];
            const auto first = below.begin() + N.firstChild;
            const auto last = below.begin() + N.lastChild + 1;
            std::stable_sort(first, last,
                             [](const ContourNode& a, const ContourNode& b) { return a.sortKey < b.sortKey; });
            for (std::int32_t k = N.firstChild; k <= N.lastChild; ++k) {
                ContourNode& C = At(below, k);
                // After the sort indexInLevel still holds the old place: a node moved from 5 to 4
                // has its children's parentPos changed from 5 to 4.
                const std::int32_t o = C.indexInLevel;
                if (o == k)
                    continue;
                C.indexInLevel = k;
                if (C.childCount > 0 && t + 2 < work_.contourTree.size())
                    for (std::int32_t i = C.firstChild; i <= C.lastChild; ++i)
                        if (At(*work_.contourTree[t + 2], i).parentPos == o)
                            At(*work_.contourTree[t + 2], i).parentPos = k;
            }
        }
    return 0;
}

// Finds the shortest free line from the first contour F of the path to the last one Z, enters F at
// its start and then carries the connection from contour to contour, so that the exit of each is
// the entry of the next. Returns -1 for an empty path or when no candidate line stays free.
std::int32_t DeveloperPasses::ConnectTreePath(const TreePath& path)
{
    if (path.empty() || work_.levels.size() < 2)
        return -1;
    ContourNode& F = TreeNode(path.front().first, path.front().second);
    ContourNode& Z = TreeNode(path.back().first, path.back().second);
    const std::vector<FigurePoint>* from = F.list->ChainPoints(F.chain);
    const std::vector<FigurePoint>* to = Z.list->ChainPoints(Z.chain);
    if (from == nullptr || to == nullptr)
        return -1;

    // Candidate lines from the entry candidates of F to the nearest plain
    // point of Z; a candidate without such a point makes no line.
    AccessLineList candidates;
    const auto n = static_cast<std::int32_t>(from->size());
    // A contour whose entry is already fixed offers just that point; the break at the end of the
    // loop body stops after it.
    for (std::int32_t i = F.startIndex >= 0 ? F.startIndex : 0; i < n; ++i) {
        FigurePoint P = At(*from, i);
        if (P.aux1 == 0) {
            std::int32_t nearest = -1;
            double best = std::numeric_limits<double>::infinity();
            for (std::int32_t j = 0; j < static_cast<std::int32_t>(to->size()); ++j) {
                const FigurePoint& q = At(*to, j);
                if (q.aux1 != 0)
                    continue;
                const double d = P.SquaredDistance(q);
                if (d < best) {
                    best = d;
                    nearest = j;
                }
            }
            if (nearest >= 0) {
                // P is a copy, so the index written into it does not alter the contour's own
                // point.
                P.var2 = i;
                P.dir = i;
                FigureLine line(P, At(*to, nearest));
                line.Length(true);
                // The mark starts negative, and the choice below accepts only lines whose mark is
                // still negative after the crossing test.
                line.mark = -1;
                line.chainRef = F.chain;
                line.startRef = i;
                line.endRef = nearest;
                candidates.AddLine(line);
            }
        }
        if (F.startIndex >= 0)
            break;
    }
    if (candidates.CloseChain(false) < 0)
        return -1;
    candidates.SelectChain(0);

    // Candidates are tested against all chains of the first offset level, outer and inner alike.
    // The collected crossings are not read afterwards; the choice looks at the marks of the lines.
    AccessPPList& first = *work_.levels[1];
    std::vector<IntersectionInfo> crossings;
    for (std::int32_t c = 0; c < first.chainCount; ++c) {
        if (first.BuildSweepEvents(c) < 0)
            continue;
        first.IntersectWithLines(candidates, &crossings, true);
    }
    std::int32_t chosen = -1;
    FigureLine connection;
    for (std::int32_t i = 0; i < candidates.SelectedLineCount(); ++i) {
        const FigureLine line = candidates.GetLine(i);
        if (line.mark < 0 && (chosen < 0 || line.length < connection.length)) {
            chosen = i;
            connection = line;
        }
    }
    if (chosen < 0)
        return -1;
    F.entryPoint = connection.start;
    F.entryIndex = connection.startRef;

    // The chosen line gets a list of its own, so that contours on the way can be cut with it where
    // no point link helps.
    AccessLineList crossingLine;
    crossingLine.AddLine(connection);
    crossingLine.CloseChain(false);
    crossingLine.SelectChain(0);
    // Each step looks for the point e on the next contour q at which the pass leaves p.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        ContourNode& p = TreeNode(path[i].first, path[i].second);
        ContourNode& q = TreeNode(path[i + 1].first, path[i + 1].second);
        AccessPPList& Q = *q.list;
        Q.SelectChain(q.chain);
        std::int32_t e = -1;
        if (p.kind == 1 && q.kind == 1) {
            // Between two inner contours the link is read from q's side: the first point of q that
            // refers to p's entry point is taken.
            for (std::int32_t j = 0; j < Q.currentPointCount && e < 0; ++j) {
                std::int32_t point = -1;
                std::int32_t chain = -1;
                DeveloperChains::UnpackPointLink(Q.GetPoint(j).var2, point, chain);
                if (chain == p.chain && point == p.entryIndex)
                    e = j;
            }
        } else if (p.kind == 0 && q.kind == 0) {
            std::int32_t s = -1;
            std::int32_t c = -1;
            DeveloperChains::UnpackPointLink(p.entryPoint.var2, s, c);
            if (c == q.chain && s >= 0 && s < Q.currentPointCount) {
                const double d1 = PointDistance(Q.GetPoint(s), p.entryPoint);
                double d2 = 99999;
                const std::int32_t m = Q.NearestPoint(p.entryPoint, &d2);
                // The linked point holds unless it is more than 1.5 times as far away as the
                // nearest one: with the nearest at 100, a link at 140 is kept and one at 160 gives
                // way.
                e = m >= 0 && m != s && d1 > 1.5 * d2 ? m : s;
            }
        }
        // Reached between an outer and an inner contour, or when no link matched. The crossing of
        // the chosen line with q that lies closest to p's entry becomes the reference; without a
        // crossing, it is q's point nearest to that entry.
        if (e < 0) {
            std::vector<IntersectionInfo> found;
            Q.BuildSweepEvents(q.chain);
            Q.IntersectWithLines(crossingLine, &found, false);
            FigurePoint reference = p.entryPoint;
            if (found.size() == 1) {
                reference = found.front().point;
            } else if (found.size() > 1) {
                std::int32_t nearest = std::numeric_limits<std::int32_t>::max();
                for (const IntersectionInfo& x : found) {
                    const std::int32_t d = PointDistance(x.point, p.entryPoint);
                    if (d <= nearest) {
                        nearest = d;
                        reference = x.point;
                    }
                }
            }
            if (found.empty())
                reference = Q.GetPoint(Q.NearestPoint(p.entryPoint));
            // A crossing usually lies between two points, but the connection needs an index, so it
            // is moved to the nearest point of q.
            e = Q.NearestPoint(reference);
        }
        // q is filled in first because p's exit is a copy of q's entry, including the index in
        // dir. The next step then starts from this entry.
        q.entryIndex = e;
        q.entryPoint = Q.GetPoint(e);
        q.entryPoint.dir = e;
        p.exitIndex = e;
        p.exitPoint = q.entryPoint;
    }
    return 0;
}

} // namespace Halvorn::Mirel
