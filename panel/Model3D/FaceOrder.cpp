/*
 * Walks down a shape recursively to its shells, sorts each shell's faces by edge count and
 * rebuilds the containers above it. An unchanged shape is handed back as the same object, and this
 * is how the recursion tells whether a parent needs a new copy.
 */
#include "Model3D/FaceOrder.h"

#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <utility>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// Counts occurrences, not distinct edges: a cylinder wall bounded by two circles and a seam counts
// 4, as the seam is met twice.
int EdgeCount(const TopoDS_Shape& face)
{
    int count = 0;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
        ++count;
    return count;
}

// The shape's own children, without its location and orientation, which
// its empty copy keeps.
std::vector<TopoDS_Shape> Children(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Shape> children;
    for (TopoDS_Iterator child(shape, false, false); child.More(); child.Next())
        children.push_back(child.Value());
    return children;
}

// The empty copy of the shape holding the children, with its flags of
// closure and orientability.
TopoDS_Shape Rebuilt(const TopoDS_Shape& shape, const std::vector<TopoDS_Shape>& children)
{
    BRep_Builder builder;
    TopoDS_Shape copy = shape.EmptyCopied();
    for (const TopoDS_Shape& child : children)
        builder.Add(copy, child);
    copy.Closed(shape.Closed());
    copy.Orientable(shape.Orientable());
    return copy;
}

TopoDS_Shape OrderedShell(const TopoDS_Shape& shell)
{
    std::vector<std::pair<int, TopoDS_Shape>> faces;
    for (const TopoDS_Shape& face : Children(shell))
        faces.emplace_back(EdgeCount(face), face);
    const auto fewer = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Returning the shell itself, not an equal copy, lets the caller's IsEqual see that nothing
    // changed.
    if (std::is_sorted(faces.begin(), faces.end(), fewer))
        return shell;
    // Stable, so ties keep their order: faces with 6, 4, 4 and 5 edges come out as 4, 4, 5, 6, the
    // two fours as they stood.
    std::stable_sort(faces.begin(), faces.end(), fewer);
    std::vector<TopoDS_Shape> ordered;
    ordered.reserve(faces.size());
    for (auto& face : faces)
        ordered.push_back(std::move(face.second));
    return Rebuilt(shell, ordered);
}

} // namespace

TopoDS_Shape WithSmallFacesFirst(const TopoDS_Shape& shape)
{
    // Must come first, as asking a null shape for its type throws.
    if (shape.IsNull())
        return shape;
    switch (shape.ShapeType()) {
    case TopAbs_SHELL:
        return OrderedShell(shape);
    case TopAbs_SOLID:
    case TopAbs_COMPSOLID:
    case TopAbs_COMPOUND: {
        std::vector<TopoDS_Shape> children = Children(shape);
        bool changed = false;
        for (TopoDS_Shape& child : children) {
            TopoDS_Shape ordered = WithSmallFacesFirst(child);
            // Only a child with a replaced shell below it differs here, so copying stays on the
            // path from that shell to the root.
            if (!ordered.IsEqual(child)) {
                child = std::move(ordered);
                changed = true;
            }
        }
        return changed ? Rebuilt(shape, children) : shape;
    }
    default:
        return shape;
    }
}

} // namespace Halvorn::PWCore
