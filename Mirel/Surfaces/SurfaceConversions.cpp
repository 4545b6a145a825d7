/*
 * Carries polygons from ClipperLib's integer coordinates into surfaces in millimetres and flattens
 * nested path trees. For an integer region, the hull and every hole go separately through the same
 * conversion and simplification before they are joined in a composite. For a path tree, a copy is
 * split until nothing lies deeper than a hole; each root with its direct children then gives one
 * surface.
 */
#include "Surfaces/SurfaceConversions.h"

#include "Paths/CheckedInt32.h"
#include "Paths/PolylineSimplification.h"
#include "Support/Goof.h"

#include <memory>

namespace Halvorn {

namespace {

double ToMillimetres(ClipperLib::cInt units)
{
    // The range is checked on the integer before dividing: 1500 gives 1.5, while 2147483648
    // throws.
    const std::optional<std::int32_t> value = CheckedInt32(units);
    if (!value)
        throw ValueError("ClipperPathToPolyline: coordinate outside the 32-bit range");
    return *value / 1000.0;
}

Path ClosedPolygonPath(const ClipperLib::Path& polygon, std::uint32_t tolerance)
{
    return Path(ClipperPathToPolyline(polygon, tolerance, true));
}

} // namespace

Polyline ClipperPathToPolyline(const ClipperLib::Path& path, std::uint32_t tolerance, bool closed)
{
    if (path.empty())
        return Polyline();
    std::vector<Point<double, 0u>> points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        points.emplace_back(ToMillimetres(p.X), ToMillimetres(p.Y));
    // This must come before the first point is taken off below: a triangle then becomes a start
    // and three further points, the last one equal to the start.
    if (closed)
        points.push_back(points.front());
    const Point<double, 0u> start = points.front();
    points.erase(points.begin());
    const LinearizeOptions options{static_cast<double>(tolerance), 0.001, 1e-7, 0.0, 0.0, 1e-5, 20, 0.3};
    std::vector<Point<double, 0u>> kept = SimplifyPolyline(Polyline(start, std::move(points)), options, 0);
    // Relies on the simplified list holding at least one point.
    const Point<double, 0u> first = kept.front();
    kept.erase(kept.begin());
    return Polyline(first, std::move(kept));
}

ClipperLib::Path Hull(const ClipperLib::PolyTree& tree)
{
    const std::vector<const ClipperLib::PolyNode*> covers = Covers(tree);
    if (covers.empty())
        throw Error("Clipper: Hull: no cover found");
    if (covers.size() > 1)
        throw Error("Clipper: Hull: multiple covers found");
    return covers.front()->Contour;
}

void HullsWithHoles(PathTree& tree, bool keepIslands, bool single)
{
    // Counts only the roots present on entry; islands lifted below may still bring the tree to
    // several roots.
    if (single && tree.roots.size() > 1)
        throw Error("Clipping: HullsWithHoles: multiple surface found!");
    std::vector<std::unique_ptr<PathTree>> lifted;
    for (PathTree::Node& root : tree.roots) {
        for (PathTree::Node& hole : root.children) {
            // Both branches below take islands out of hole.children, so that list cannot be walked
            // while they work.
            std::vector<PathTree::Node*> islands;
            for (PathTree::Node& island : hole.children)
                islands.push_back(&island);
            for (PathTree::Node* island : islands) {
                if (keepIslands) {
                    auto own = std::make_unique<PathTree>();
                    tree.MoveSubtree(*island, *own);
                    own->SplitIslands();
                    lifted.push_back(std::move(own));
                } else {
                    // The contents go first, so that the island has no children left when it is
                    // removed itself.
                    tree.RemoveDescendants(*island);
                    tree.Remove(*island);
                }
            }
        }
    }
    // New roots are added only now because the loops above walk tree.roots.
    for (const std::unique_ptr<PathTree>& own : lifted)
        tree.CopyFrom(nullptr, *own);
}

SurfaceVar PolygonToSurface(const HullWithHoles& region, std::uint32_t tolerance)
{
    std::vector<MonoSurfaceVar> holes;
    holes.reserve(region.holes.size());
    for (const ClipperLib::Path& hole : region.holes)
        holes.emplace_back(BoundedSurface(ClosedPolygonPath(hole, tolerance)));
    return CompositeSurface(BoundedSurface(ClosedPolygonPath(region.hull, tolerance)), holes);
}

std::vector<SurfaceVar> SurfacesFromPathTree(const PathTree& tree)
{
    PathTree copy;
    // SplitIslands works in place and the caller's tree must stay as it is, hence the copy.
    PathTree::CopyNodes(tree.roots, copy, nullptr);
    copy.SplitIslands();
    if (copy.roots.empty())
        return {CompositeSurface(BoundedSurface(), {})};
    std::vector<SurfaceVar> surfaces;
    for (const PathTree::Node& root : copy.roots) {
        std::vector<MonoSurfaceVar> holes;
        // After the split these children have no islands left, so two levels cover the whole tree:
        // an outline with a hole and an island in it has become two roots.
        for (const PathTree::Node& hole : root.children)
            holes.emplace_back(BoundedSurface(hole.Value().geometry));
        surfaces.emplace_back(CompositeSurface(BoundedSurface(root.Value().geometry), holes));
    }
    return surfaces;
}

} // namespace Halvorn
