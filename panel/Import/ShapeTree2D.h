// The containment tree of the shapes of an import: every shape hangs below
// the innermost shape that contains it, shapes inside no other below a root
// that contains everything; and the removal of shapes drawn twice.
#pragma once

#include "Import/ImportTree.h"
#include "Import/SiblingGrid.h"
#include "Paths/Shape2D.h"
#include "Paths/ShapeErrors.h"
#include "Support/ProgressHerald.h"
#include "Surfaces/ContourRelations.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Halvorn {

// The value of the shape tree. Only the root that ShapeTree2D makes has
// containsAll set: it counts as containing every shape.
struct ShapeContainer {
    BasicShape2dVar shape;
    bool containsAll = false;
    // What the containment test works out of the shape at its first use,
    // kept with the value and its copies: the shape's box, and its outline
    // tied to the fine linearisation (null while not asked for, and for a
    // shape without outline). The shape is not changed once it was asked.
    mutable std::optional<Rect<double, 0u>> box{};
    mutable std::shared_ptr<const TieContour> outline{};
};

// Whether inner lies inside outer:
// - true when outer has containsAll;
// - Halvorn::ShapeTypeError "ContainContour in ShapeTree2D.cpp not
//   implemented for ShapeType ShapeArc", carrying inner's shape, when either
//   is an arc;
// - false when either has no outline, when inner's box (of its outline
//   linearised with the fine options) does not lie within outer's (equal
//   values count as inside) or when the outlines meet (ContoursCross);
// - else whether the two nested by ComputeContourRelations make outer the
//   container of inner (the first point of inner's linearised outline
//   inside outer's polygon).
// A Halvorn::Error of the last two tests becomes a ShapeCompareError with
// inner and outer and the context text "Error during contour relation
// check.".
struct ContainContour {
    bool operator()(const ShapeContainer& inner, const ShapeContainer& outer) const;
};

// What RemoveDuplicates removed and which comparisons failed, in the order
// found.
struct DuplicateRemoval {
    std::vector<BasicShape2dVar> removed;
    std::vector<ShapeCompareError> errors;
};

template <class Contain>
class ShapeTree2D;

template <>
class ShapeTree2D<ContainContour> : public ImportTree<ShapeContainer, ContainContour> {
public:
    // The tree with its root: a path shape of an empty path at the origin,
    // confidence 0, containsAll set.
    ShapeTree2D();
    // A copy of the other's nodes (ImportTree's copy); the grids of the
    // siblings are made anew as they are needed.
    ShapeTree2D(const ShapeTree2D& other) : ImportTree(other) {}
    ShapeTree2D& operator=(const ShapeTree2D& other)
    {
        grids_.clear();
        ImportTree::operator=(other);
        return *this;
    }
    ShapeTree2D(ShapeTree2D&&) noexcept = default;
    ShapeTree2D& operator=(ShapeTree2D&&) noexcept = default;

    // ImportTree's Clear, the grids of the siblings with it.
    void Clear(bool keepRoot) override;

    // Removes duplicates among the descendants of the node: each child is
    // compared (IsDuplicate) with every later sibling (but those whose kept
    // boxes and its own differ by ShapeBoxesEqual), and a later sibling
    // congruent to it leaves the node's children; its children, with
    // everything below them, move below the survivor (as they are when the
    // survivor has none, else each placed by the rules of Insert). The
    // shape goes to removed once it has left the tree. A ShapeCompareError
    // met on the way gets "ShapeTree2D::RemoveDuplicates(): Error during
    // congruence check.\n" appended and goes to errors; the sibling then
    // keeps its place with its children, and the tree is as it was before
    // that comparison. Then the same below each child. Other errors pass
    // (the tree as before the failing step). An abort requested of the
    // herald (when given) throws its AbortError between two comparisons.
    DuplicateRemoval RemoveDuplicates(Node* node, const ProgressHerald* progress = nullptr);

protected:
    // From a parent of many children on, the first child at or after from
    // whose box meets the value's box (or that is an arc, or whose box is
    // not known), by a grid of the children's boxes kept per parent and
    // brought up to date with the children appended since (made anew after
    // any other change of the tree's children lists); every position for
    // fewer children and for a value that is an arc.
    std::size_t NextCandidate(const Node& parent, std::size_t from, const ShapeContainer& value) const override;

private:
    // Moves the children of the duplicate below the survivor; all or none.
    void MoveChildren(Node* duplicate, Node* survivor);

    // The grid of a parent's first `count` children, laid at the tree's
    // revision.
    struct Siblings {
        std::uint64_t revision = 0;
        std::size_t count = 0;
        SiblingGrid grid;
    };
    mutable std::unordered_map<const Node*, Siblings> grids_;
};

using ShapeTree = ShapeTree2D<ContainContour>;

} // namespace Halvorn
