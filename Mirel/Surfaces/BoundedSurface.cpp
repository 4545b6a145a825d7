/*
 * Answers the surface questions for a single outline, mostly by handing them on. Length and box
 * come from the outline itself, polygons from its linearised hull, and offsets from a composite
 * without holes, so that both kinds of surface share one offset routine.
 */
#include "Surfaces/BoundedSurface.h"

#include "Surfaces/SurfaceConversions.h"
#include "Surfaces/SurfaceDetail.h"

namespace Halvorn {

SurfaceVar BoundedSurface::ToPolygonSurface(const LinearizeOptions& options, LinearizeMethod mode) const
{
    if (outline_.Segments().empty())
        return BoundedSurface();
    return PolygonToSurface(ToHullWithHoles(options, mode), Detail::WholeMillimetres(options.tolerance, 10.0));
}

std::vector<SurfaceVar> BoundedSurface::Offset(std::int32_t offset, const LinearizeOptions& options,
                                               LinearizeMethod mode) const
{
    return CompositeSurface(*this, {}).Offset(offset, options, mode);
}

Rect<double, 0u> BoundedSurface::BoundingBox() const
{
    // The options are fixed, so the box does not depend on a tolerance chosen by a caller.
    return outline_.BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
}

double BoundedSurface::Perimeter(bool) const
{
    return outline_.Length();
}

MonoSurfaceVar BoundedSurface::Cover(const LinearizeOptions&, LinearizeMethod) const
{
    return *this;
}

HullWithHoles BoundedSurface::ToHullWithHoles(const LinearizeOptions& options, LinearizeMethod mode) const
{
    return OutlineHullWithHoles(outline_, {mode, options}, true);
}

} // namespace Halvorn
