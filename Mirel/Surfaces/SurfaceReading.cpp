/*
 * Reads paths and measures out of surfaces through their common interface. The path readers copy
 * the stored outlines as they are, while box, polygon perimeter and area first ask for the polygon
 * form and measure that, so those results depend on the linearisation. Outline hands out a
 * reference into the surface, which has to outlive its use.
 */
#include "Surfaces/SurfaceReading.h"

#include "Geometry/PolylineArea.h"
#include "Surfaces/TypedAccess.h"

#include <cmath>

namespace Halvorn {

const Path& Outline(const MonoSurfaceVar& surface)
{
    return AsSurfaceBase(surface).Outline();
}

const Path& Outline(const SurfaceVar& surface)
{
    return AsSurfaceBase(surface).Outline();
}

std::vector<Path> SurfaceToPaths(const SurfaceVar& surface)
{
    if (const auto* composite = boost::variant2::get_if<CompositeSurface>(&surface)) {
        std::vector<Path> paths{Outline(composite->Outer())};
        for (const MonoSurfaceVar& hole : composite->Holes())
            paths.push_back(Outline(hole));
        return paths;
    }
    return {Outline(surface)};
}

std::vector<Path> SurfacesToPaths(const std::vector<SurfaceVar>& surfaces)
{
    std::vector<Path> paths;
    for (const SurfaceVar& surface : surfaces) {
        // An empty outer skips the whole surface, so the holes of such a composite are dropped as
        // well.
        if (Outline(surface).Segments().empty())
            continue;
        std::vector<Path> own = SurfaceToPaths(surface);
        paths.insert(paths.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    return paths;
}

double LengthOfSurface(const MonoSurfaceVar& surface, bool withHoles)
{
    return AsSurfaceBase(surface).Perimeter(withHoles);
}

Rect<double, 0u> PolygonBoundingBox(const Surface& surface, const LinearizeOptions& options, LinearizeMethod mode)
{
    // The polygon surface is a temporary: the reference from Outline is used up within this one
    // expression.
    return Outline(surface.ToPolygonSurface(options, mode)).BoundingBoxWithOptions(options, mode);
}

double PolygonPerimeter(const Surface& surface, bool withHoles, const LinearizeOptions& options, LinearizeMethod mode)
{
    return AsSurfaceBase(surface.ToPolygonSurface(options, mode)).Perimeter(withHoles);
}

namespace {

// |signed area| of a polygon outline, whose one segment is its polyline.
double PolygonOutlineArea(const Path& outline)
{
    return std::fabs(SignedArea(Get<Polyline>(outline.FirstCurve())));
}

} // namespace

double SurfaceArea(const SurfaceVar& surface, bool withHoles)
{
    const SurfaceVar polygons =
        AsSurfaceBase(surface).ToPolygonSurface(EstimateLinearizeOptions, ProjectionBasedMethod);
    // The polygon form may be bounded or composite; wrapping it gives one shape to read, with no
    // holes in the bounded case.
    const CompositeSurface composite(polygons);
    const Path& outer = Outline(composite.Outer());
    if (outer.Segments().empty())
        return 0.0;
    double area = PolygonOutlineArea(outer);
    // Both areas are magnitudes, so the direction of a hole does not matter: a 10 x 10 outline
    // with a 2 x 2 hole gives 100 - 4 = 96.
    if (withHoles)
        for (const MonoSurfaceVar& hole : composite.Holes())
            area -= PolygonOutlineArea(Outline(hole));
    return area;
}

bool IsCounterClockwise(const Surface& surface)
{
    const MonoSurfaceVar cover = surface.Cover(FineLinearizeOptions, EqualAngleMethod);
    return SignedArea(Outline(cover).Linearize(StandardLinearizeOptions, EqualAngleMethod)) >= 0.0;
}

} // namespace Halvorn
