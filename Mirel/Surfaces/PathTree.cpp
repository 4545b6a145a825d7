/*
 * Turns nested contours into outer contours with holes, and tie paths into a flat list of marked
 * roots. Splitting detaches each island into a tree of its own, flattens that recursively, and
 * appends the results at the end.
 */
#include "Surfaces/PathTree.h"

#include <memory>

namespace Halvorn {

void PathTree::SplitIslands()
{
    std::vector<std::unique_ptr<PathTree>> lifted;
    for (Node& root : roots) {
        for (Node& hole : root.children) {
            std::vector<Node*> islands;
            // Pointers are gathered first because moving an island out changes the child list
            // walked here.
            for (Node& island : hole.children)
                islands.push_back(&island);
            for (Node* island : islands) {
                auto tree = std::make_unique<PathTree>();
                MoveSubtree(*island, *tree);
                tree->SplitIslands();
                lifted.push_back(std::move(tree));
            }
        }
    }
    // Appending waits until the loop over the roots has ended, since it adds to that list.
    for (const std::unique_ptr<PathTree>& tree : lifted)
        CopyFrom(nullptr, *tree);
}

namespace {

// 1 when the tie points run counter-clockwise, else 2.
std::int32_t OrientationMark(const std::vector<Tie>& ties)
{
    if (ties.size() < 3)
        return 2;
    double sum = 0.0;
    for (std::size_t i = 0; i < ties.size(); ++i) {
        const Point<double, 0u>& a = ties[i].point;
        const Point<double, 0u>& b = ties[(i + 1) % ties.size()].point;
        // For the unit square (0,0), (1,0), (1,1), (0,1) the sum is -2, so the signed area is 1
        // and the mark 1.
        sum += (a.x + b.x) * (a.y - b.y);
    }
    return -0.5 * sum > 0.0 ? 1 : 2;
}

} // namespace

TiePathTree::TiePathTree(std::vector<TiePath>&& tiePaths)
{
    for (TiePath& tiePath : tiePaths) {
        // Taken before the move below, which takes the ties away.
        const std::int32_t mark = OrientationMark(tiePath.ties);
        Add(nullptr, Contour<TiePath>{std::move(tiePath), mark});
    }
    tiePaths.clear();
}

} // namespace Halvorn
