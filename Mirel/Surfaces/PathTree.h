// Contour trees of paths and of tie paths: the nesting of closed outlines
// that the surfaces turn into regions with holes.
#pragma once

#include "Offset/TiePath.h"
#include "Paths/Path.h"
#include "Surfaces/DataTree.h"

#include <vector>

namespace Halvorn {

template <class X>
class ClipTree;

class PathTree : public ContourTree<Contour<Path>> {
public:
    // An empty tree.
    PathTree() = default;
    // Every output polygon of the clip tree turned back into a closed path
    // (RecoverPath with the tolerance, Surfaces/PathRecovery.h), at the same
    // place in the nesting and with the clip tree's mark. The clip tree's
    // source references are used up.
    // Throws Halvorn::ValueError "Could not create Path from empty Polygon!"
    // and Halvorn::Error "Path not closed after path recovery." as
    // RecoverPath does; nothing is built then.
    PathTree(ClipTree<TiePath>& clipTree, double tolerance);
    PathTree(PathTree&&) noexcept = default;
    PathTree& operator=(PathTree&&) noexcept = default;
    ~PathTree() override = default;

    // Lifts every contour that lies inside a hole out to a root of its own,
    // with its subtree, so that only outer contours (depth 1) and their
    // holes (depth 2) remain. The roots keep their order; the lifted islands
    // follow in the order in which they were met (root by root, hole by
    // hole), each followed by the islands lifted out of its own holes.
    void SplitIslands();
};

class TiePathTree : public ContourTree<Contour<TiePath>> {
public:
    // Takes the tie paths over (the list is left empty) and makes each a
    // root, in order, marked 1 when its tie points run counter-clockwise
    // (signed area above 0) and 2 otherwise (also with fewer than three ties
    // and for an area that is not a number).
    explicit TiePathTree(std::vector<TiePath>&& tiePaths);
};

} // namespace Halvorn
