#include "Import/ShapeTree2D.h"

#include "Import/ImportShapes.h"
#include "Offset/ContoursCross.h"
#include "Offset/TiePath.h"
#include "Surfaces/ContourRelations.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

bool Within(const Rect<double, 0u>& inner, const Rect<double, 0u>& outer)
{
    return outer.Left() <= inner.Left() && outer.Bottom() <= inner.Bottom() && outer.Right() >= inner.Right() &&
           outer.Top() >= inner.Top();
}

const Rect<double, 0u>& BoxOf(const ShapeContainer& container)
{
    if (!container.box)
        container.box = container.shape.Base().BoundingBox();
    return *container.box;
}

// The first path of the shape tied to the fine linearisation, made once;
// null for a shape without paths.
const TieContour* OutlineOf(const ShapeContainer& container)
{
    if (!container.outline) {
        std::vector<Path> paths = container.shape.Base().Paths();
        if (paths.empty())
            return nullptr;
        const LinearizeRequest fine{EqualAngleMethod, FineLinearizeOptions};
        container.outline = std::make_shared<const TieContour>(TieContour{TiePath(std::move(paths.front()), fine)});
    }
    return container.outline.get();
}

// A parent of fewer children is searched child by child.
constexpr std::size_t FewestForGrid = 16;

// The box the containment test would find for the shape, without keeping
// it; none where the test throws or answers without looking at boxes (the
// root, an arc) and where the box cannot be had.
std::optional<Rect<double, 0u>> GridBoxOf(const ShapeContainer& container)
{
    if (container.containsAll || container.shape.Index() == ArcShapeIndex)
        return std::nullopt;
    if (container.box)
        return container.box;
    try {
        return container.shape.Base().BoundingBox();
    } catch (...) {
        return std::nullopt;
    }
}

bool Finite(const Rect<double, 0u>& box)
{
    return std::isfinite(box.Left()) && std::isfinite(box.Right()) && std::isfinite(box.Bottom()) &&
           std::isfinite(box.Top());
}

// The shape's box, kept; none where it cannot be had.
std::optional<Rect<double, 0u>> KeptBox(const ShapeContainer& container)
{
    if (container.containsAll)
        return container.box;
    try {
        return BoxOf(container);
    } catch (...) {
        return container.box;
    }
}

// The later siblings that may repeat the one of the rank among the boxes of
// the children (KeptBox), as the children were when the removal began: every
// later one when the rank has no box, else those without one and those
// whose box ShapeBoxesEqual takes for its own. By their left sides.
class DuplicateCandidates {
public:
    explicit DuplicateCandidates(const std::vector<ShapeTree::Node*>& children)
    {
        boxes_.reserve(children.size());
        for (std::size_t rank = 0; rank < children.size(); ++rank) {
            // Children that the sibling grid placed were never asked for
            // their box: it is made here, or each would be compared with
            // every later sibling.
            const std::optional<Rect<double, 0u>> box = KeptBox(children[rank]->value);
            boxes_.push_back(box);
            if (!box)
                unknown_.push_back(rank);
            else if (!std::isnan(box->Left()))
                byLeft_.emplace_back(box->Left(), rank);
        }
        std::sort(byLeft_.begin(), byLeft_.end());
    }

    // The candidates after the rank, ascending.
    std::vector<std::size_t> After(std::size_t rank) const
    {
        std::vector<std::size_t> found;
        const std::optional<Rect<double, 0u>>& own = boxes_[rank];
        if (!own) {
            for (std::size_t later = rank + 1; later < boxes_.size(); ++later)
                found.push_back(later);
            return found;
        }
        for (auto at = std::upper_bound(unknown_.begin(), unknown_.end(), rank); at != unknown_.end(); ++at)
            found.push_back(*at);
        // Values equal by RelativelyEqual differ by less than
        // (|left| + 1) * f / (1 - f); the window takes twice that.
        const double left = own->Left();
        auto from = byLeft_.begin(), to = byLeft_.end();
        if (std::isfinite(left)) {
            const double reach = 2.0 * (std::fabs(left) + 1.0) * Tolerance / (1.0 - Tolerance);
            from = std::lower_bound(byLeft_.begin(), byLeft_.end(), std::pair<double, std::size_t>(left - reach, 0));
            to = std::upper_bound(from, byLeft_.end(), std::pair<double, std::size_t>(left + reach, boxes_.size()));
        }
        for (auto at = from; at != to; ++at)
            if (at->second > rank && ShapeBoxesEqual(*own, *boxes_[at->second], Tolerance))
                found.push_back(at->second);
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    // ShapeBoxesEqual's own tolerance.
    static constexpr double Tolerance = 1e-5;
    std::vector<std::optional<Rect<double, 0u>>> boxes_;
    std::vector<std::size_t> unknown_;
    std::vector<std::pair<double, std::size_t>> byLeft_;
};

} // namespace

bool ContainContour::operator()(const ShapeContainer& inner, const ShapeContainer& outer) const
{
    if (outer.containsAll)
        return true;
    if (inner.shape.Index() == ArcShapeIndex || outer.shape.Index() == ArcShapeIndex)
        throw ShapeTypeError("ContainContour in ShapeTree2D.cpp not implemented for ShapeType ShapeArc", inner.shape);
    // Every point of a linearised outline lies in its shape's box: shapes
    // whose boxes lie apart cannot nest, and need no linearisation.
    if (!BoxesOverlap(BoxOf(inner), BoxOf(outer)))
        return false;
    const TieContour* innerOutline = OutlineOf(inner);
    const TieContour* outerOutline = innerOutline ? OutlineOf(outer) : nullptr;
    if (!innerOutline || !outerOutline)
        return false;
    const TieContour& a = *innerOutline;
    const TieContour& b = *outerOutline;
    if (!Within(a.geometry.Bounds(), b.geometry.Bounds()))
        return false;
    try {
        if (ContoursCross(a.geometry, b.geometry))
            return false;
        // The two nested as the contours of a drawing are: inner lies in
        // outer when outer becomes its container.
        ContourRelationBuilder relation({&a, &b});
        ComputeContourRelations(relation);
        return relation.parent[0] == 1;
    } catch (const Error& error) {
        ShapeCompareError failure(JoinTexts(error, "\n"), inner.shape, outer.shape);
        failure.Messages().push_back("Error during contour relation check.");
        throw failure;
    }
}

ShapeTree2D<ContainContour>::ShapeTree2D()
{
    const Path empty(Point<double, 0u>(0.0, 0.0));
    MakeNode(nullptr, ShapeContainer{BasicShape2D<Path>(empty, empty, 0.0), true});
}

void ShapeTree2D<ContainContour>::Clear(bool keepRoot)
{
    grids_.clear();
    ImportTree::Clear(keepRoot);
}

std::size_t ShapeTree2D<ContainContour>::NextCandidate(const Node& parent, std::size_t from,
                                                       const ShapeContainer& value) const
{
    const std::vector<Node*>& children = parent.children;
    if (children.size() < FewestForGrid || from >= children.size())
        return from;
    const std::optional<Rect<double, 0u>> box = GridBoxOf(value);
    if (!box || !Finite(*box))
        return from;
    Siblings& siblings = grids_[&parent];
    const bool grown = siblings.revision == Revision() && siblings.count <= children.size();
    if (!grown || children.size() > 2 * siblings.grid.BuiltSize()) {
        std::vector<std::optional<Rect<double, 0u>>> boxes;
        boxes.reserve(children.size());
        for (const Node* child : children)
            boxes.push_back(GridBoxOf(child->value));
        siblings.grid.Build(boxes);
    } else {
        for (std::size_t i = siblings.count; i < children.size(); ++i)
            siblings.grid.Append(GridBoxOf(children[i]->value));
    }
    siblings.revision = Revision();
    siblings.count = children.size();
    return siblings.grid.Next(*box, from);
}

void ShapeTree2D<ContainContour>::MoveChildren(Node* duplicate, Node* survivor)
{
    if (survivor->children.empty()) {
        survivor->children = std::move(duplicate->children);
        duplicate->children.clear();
        for (Node* child : survivor->children)
            child->parent = survivor;
        NoteRelinked();
        return;
    }
    Links links;
    SaveLinks(survivor, links);
    SaveLinks(duplicate, links);
    try {
        const std::vector<Node*> moving = std::move(duplicate->children);
        duplicate->children.clear();
        NoteRelinked();
        for (Node* child : moving) {
            child->parent = nullptr;
            PlaceSubtree(survivor->children.front(), child);
        }
    } catch (...) {
        RestoreLinks(links);
        throw;
    }
}

DuplicateRemoval ShapeTree2D<ContainContour>::RemoveDuplicates(Node* node, const ProgressHerald* progress)
{
    DuplicateRemoval result;
    // Every kind of duplicate has the box of the shape it repeats: boxes
    // known to differ tell at once. The children only leave the list while
    // it is searched (those below a survivor stay below it), so their ranks
    // at the start keep their order.
    const DuplicateCandidates candidates(node->children);
    std::vector<std::size_t> ranks(node->children.size());
    for (std::size_t rank = 0; rank < ranks.size(); ++rank)
        ranks[rank] = rank;
    std::vector<bool> gone(ranks.size(), false);
    for (std::size_t i = 0; i < node->children.size(); ++i) {
        Node* kept = node->children[i];
        for (const std::size_t rank : candidates.After(ranks[i])) {
            if (gone[rank])
                continue;
            if (progress != nullptr)
                progress->CheckAbort(true);
            const std::size_t j = static_cast<std::size_t>(
                std::lower_bound(ranks.begin() + static_cast<std::ptrdiff_t>(i) + 1, ranks.end(), rank) -
                ranks.begin());
            Node* later = node->children[j];
            try {
                if (!IsDuplicate(kept->value.shape, later->value.shape))
                    continue;
                MoveChildren(later, kept);
            } catch (ShapeCompareError& error) {
                error.Messages().push_back("ShapeTree2D::RemoveDuplicates(): Error during congruence check.\n");
                result.errors.push_back(error);
                continue;
            }
            node->children.erase(node->children.begin() + static_cast<std::ptrdiff_t>(j));
            NoteRelinked();
            ranks.erase(ranks.begin() + static_cast<std::ptrdiff_t>(j));
            gone[rank] = true;
            later->parent = nullptr;
            result.removed.push_back(later->value.shape);
        }
        if (progress != nullptr && i % 1024 == 0)
            progress->CheckAbort(true);
        DuplicateRemoval below = RemoveDuplicates(kept, progress);
        for (BasicShape2dVar& shape : below.removed)
            result.removed.push_back(std::move(shape));
        for (ShapeCompareError& error : below.errors)
            result.errors.push_back(std::move(error));
    }
    return result;
}

} // namespace Halvorn
