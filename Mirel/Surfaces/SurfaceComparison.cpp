/*
 * Compares surfaces through Boolean operations on their polygon forms. The difference functions
 * work on integer regions: one returns the pieces covered by exactly one surface, the other
 * shrinks those pieces and adds up the area that is left. The containment and hole tests clip
 * linearised outlines instead and look only at the roots of the resulting tree.
 */
#include "Surfaces/SurfaceComparison.h"

#include "Geometry/Polyline.h"
#include "Surfaces/ClipTree.h"
#include "Surfaces/SurfaceConversions.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/TypedAccess.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

// The polygonisation of the containment test: the simplification set with
// the chord tolerance 0.001.
constexpr LinearizeOptions withinOptions{0.001, 0.001, 1e-7, 0, 0, 1e-5, 20, 0.3};

// The paths of the surface's polygon form (outline, then holes), linearised
// with the fine set.
std::vector<Polyline> PolygonBoundaries(const SurfaceVar& surface, const LinearizeOptions& polygonOptions)
{
    const SurfaceVar polygon = CompositeSurface(surface).ToPolygonSurface(polygonOptions, EqualAngleMethod);
    std::vector<Polyline> polylines;
    for (const Path& path : SurfaceToPaths(SurfaceVar(Get<CompositeSurface>(polygon))))
        polylines.push_back(path.Linearize(FineLinearizeOptions, EqualAngleMethod));
    return polylines;
}

} // namespace

std::vector<SurfaceVar> SymmetricDifference(const Surface& a, const Surface& b, LinearizeRequest request)
{
    const LinearizeOptions& o = request.options;
    // A tolerance of 0.5 gives 0, 2.7 gives 2 and 25 gives 10.
    const auto simplification = static_cast<std::uint32_t>(std::trunc(std::min(o.tolerance, 10.0)));
    std::vector<SurfaceVar> parts;
    for (const HullWithHoles& record :
         ExclusiveOrRegions(a.ToHullWithHoles(o, request.method), b.ToHullWithHoles(o, request.method)))
        if (!record.hull.empty())
            parts.push_back(PolygonToSurface(record, simplification));
    return parts;
}

double SymmetricDifferenceArea(const Surface& a, const Surface& b, double shrink, LinearizeRequest request)
{
    // Offset takes 1/1000 mm and shrinks for negative values: a shrink of 0.05 becomes -50, which
    // takes 0.05 mm off either side of a piece.
    const std::int32_t offset = Detail::RoundToInt32(-1000.0 * shrink);
    double total = 0.0;
    // Shrinking may split a piece or leave nothing of it, so the inner loop can run several times
    // or not at all.
    for (const SurfaceVar& part : SymmetricDifference(a, b, request))
        for (const SurfaceVar& rest : AsSurfaceBase(part).Offset(offset, FineLinearizeOptions, EqualAngleMethod))
            total += AsSurfaceBase(rest).Area(true, FineLinearizeOptions, EqualAngleMethod);
    return total;
}

bool SurfaceWithin(const SurfaceVar& a, const SurfaceVar& b)
{
    ClipTree<Polyline> tree;
    // Positive filling counts a point inside an outline as winding 1; the holes have to run the
    // other way so that they cancel it to 0.
    tree.Build(PolygonBoundaries(a, withinOptions), FillPositive, PolygonBoundaries(b, withinOptions), FillPositive,
               ClipDifference, ClipTreeOptions{1e-4, 0.01, 0.01});
    return tree.roots.empty();
}

bool HolesDisjoint(const SurfaceVar& surface)
{
    // Each hole's own polygon form: in the composite's polygon form holes
    // that overlap are already one.
    const CompositeSurface composite(surface);
    std::vector<Polyline> holes;
    for (const MonoSurfaceVar& hole : composite.Holes()) {
        const SurfaceVar polygon = AsSurfaceBase(hole).ToPolygonSurface(FineLinearizeOptions, EqualAngleMethod);
        // A hole without segments is left out here and so does not count in n below.
        if (Outline(polygon).SegmentCount() > 0)
            holes.push_back(Outline(polygon).Linearize(FineLinearizeOptions, EqualAngleMethod));
    }
    const std::size_t n = holes.size();
    ClipTree<Polyline> tree;
    tree.Build(holes, FillPositive, {}, FillPositive, ClipUnion, ClipTreeOptions{1e-6, 0.001, 0.001});
    // No roots although there were holes means that the clip kept none of them, which is answered
    // with false.
    if (tree.roots.empty())
        return n == 0;
    // Holes that overlap merge in the union: of three holes, two overlapping, two roots remain and
    // the answer is false.
    return tree.roots.size() == n;
}

} // namespace Halvorn
