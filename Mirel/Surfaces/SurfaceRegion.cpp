/*
 * Turns surfaces into clipper polygons, strictly or weakly simple. Strict requests go to the
 * surface's own method, weak ones are worked out here for bounded and composite surfaces. A
 * composite comes back to SurfaceRegion for its outer and each hole, then joins the parts directly
 * where they already form a valid polygon, or else by a clipper difference.
 */
#include "Surfaces/SurfaceRegion.h"

#include "Regions/ValidPolygon.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceVar.h"

#include <utility>

namespace Halvorn {

HullWithHoles SurfaceRegion(const Surface& surface, const LinearizeOptions& options, LinearizeMethod mode,
                            Simplicity simplicity)
{
    if (simplicity == Simplicity::Strict)
        return surface.ToHullWithHoles(options, mode);
    if (const auto* bounded = dynamic_cast<const BoundedSurface*>(&surface))
        return OutlineHullWithHoles(bounded->Outline(), {mode, options}, true, simplicity);
    if (const auto* composite = dynamic_cast<const CompositeSurface*>(&surface))
        return CompositeRegion(*composite, options, mode, simplicity);
    return surface.ToHullWithHoles(options, mode);
}

HullWithHoles CompositeRegion(const CompositeSurface& surface, const LinearizeOptions& options, LinearizeMethod mode,
                              Simplicity simplicity)
{
    HullWithHoles outer = SurfaceRegion(AsSurfaceBase(surface.Outer()), options, mode, simplicity);
    ClipperLib::Paths holes;
    // Just the hull of a hole is kept, so a hole surface that has holes itself is cut out solid.
    for (const MonoSurfaceVar& hole : surface.Holes())
        holes.push_back(SurfaceRegion(AsSurfaceBase(hole), options, mode, simplicity).hull);
    if (simplicity == Simplicity::Weak) {
        // Holes apart from each other inside the outer boundary are cut
        // out as they stand.
        ClipperLib::Paths clockwise = outer.holes;
        // Each hole is copied, because the clipper run below still needs the holes in their first
        // direction if the check fails.
        for (ClipperLib::Path hole : holes) {
            if (ClipperLib::Orientation(hole))
                ClipperLib::ReversePath(hole);
            clockwise.push_back(std::move(hole));
        }
        if (IsValidPolygon(outer.hull, clockwise))
            return PolygonRegion(outer.hull, clockwise);
    }
    ClipperLib::Clipper clipper;
    clipper.AddPath(outer.hull, ClipperLib::ptSubject, true);
    if (!outer.holes.empty()) {
        // The positive fill rule counts counter-clockwise contours, so the outer's clockwise holes
        // are turned round before they can cut.
        ClipperLib::ReversePaths(outer.holes);
        clipper.AddPaths(outer.holes, ClipperLib::ptClip, true);
    }
    for (const ClipperLib::Path& hole : holes)
        clipper.AddPath(hole, ClipperLib::ptClip, true);
    clipper.StrictlySimple(simplicity == Simplicity::Strict);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftPositive, ClipperLib::pftPositive);
    return HullsWithHoles(tree, true).front();
}

} // namespace Halvorn
