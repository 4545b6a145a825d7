#include "Import/ShapeTree2D.h"

#include "Import/ImportShapes.h"
#include "Offset/ContoursCross.h"
#include "Offset/TiePath.h"
#include "Surfaces/ContourRelations.h"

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

void ShapeTree2D<ContainContour>::MoveChildren(Node* duplicate, Node* survivor)
{
    if (survivor->children.empty()) {
        survivor->children = std::move(duplicate->children);
        duplicate->children.clear();
        for (Node* child : survivor->children)
            child->parent = survivor;
        return;
    }
    Links links;
    SaveLinks(survivor, links);
    SaveLinks(duplicate, links);
    try {
        const std::vector<Node*> moving = std::move(duplicate->children);
        duplicate->children.clear();
        for (Node* child : moving) {
            child->parent = nullptr;
            PlaceSubtree(survivor->children.front(), child);
        }
    } catch (...) {
        RestoreLinks(links);
        throw;
    }
}

DuplicateRemoval ShapeTree2D<ContainContour>::RemoveDuplicates(Node* node)
{
    DuplicateRemoval result;
    for (std::size_t i = 0; i < node->children.size(); ++i) {
        Node* kept = node->children[i];
        for (std::size_t j = i + 1; j < node->children.size();) {
            Node* later = node->children[j];
            // Every kind of duplicate has the box of the shape it repeats:
            // boxes known to differ tell at once.
            if (kept->value.box && later->value.box && !ShapeBoxesEqual(*kept->value.box, *later->value.box)) {
                ++j;
                continue;
            }
            try {
                if (!IsDuplicate(kept->value.shape, later->value.shape)) {
                    ++j;
                    continue;
                }
                MoveChildren(later, kept);
            } catch (ShapeCompareError& error) {
                error.Messages().push_back("ShapeTree2D::RemoveDuplicates(): Error during congruence check.\n");
                result.errors.push_back(error);
                ++j;
                continue;
            }
            node->children.erase(node->children.begin() + static_cast<std::ptrdiff_t>(j));
            later->parent = nullptr;
            result.removed.push_back(later->value.shape);
        }
        DuplicateRemoval below = RemoveDuplicates(kept);
        for (BasicShape2dVar& shape : below.removed)
            result.removed.push_back(std::move(shape));
        for (ShapeCompareError& error : below.errors)
            result.errors.push_back(std::move(error));
    }
    return result;
}

} // namespace Halvorn
