// The region enclosed by one closed outline: the part of positive winding
// once the outline runs counter-clockwise, so that overlapping loops merge
// and loops running the other way drop out.
#pragma once

#include "Paths/Path.h"
#include "Surfaces/Surface.h"

namespace Halvorn {

class BoundedSurface : public Surface {
public:
    // The empty surface: an outline without segments at the origin.
    BoundedSurface() = default;
    explicit BoundedSurface(const Path& outline) : outline_(outline) {}

    // An empty bounded surface for an outline without segments.
    SurfaceVar ToPolygonSurface(const LinearizeOptions& options, LinearizeMethod mode) const override;
    // The offset of the composite with this surface as outer and no holes.
    std::vector<SurfaceVar> Offset(std::int32_t offset, const LinearizeOptions& options,
                                   LinearizeMethod mode) const override;
    Rect<double, 0u> BoundingBox() const override;
    // The outline's length; the flag is not used.
    double Perimeter(bool withHoles) const override;
    // A copy of the surface.
    MonoSurfaceVar Cover(const LinearizeOptions& options, LinearizeMethod mode) const override;
    const Path& Outline() const override { return outline_; }
    // The outline to change in place (a drawing that grows segment by
    // segment).
    Path& EditOutline() { return outline_; }
    // The outline linearised, turned counter-clockwise and united with
    // itself under the positive rule. An empty hull for an empty outline.
    // Throws Halvorn::Error "Clipping: HullsWithHoles: multiple surface
    // found!" when the outline encloses several separate regions, and
    // Halvorn::ValueError for points beyond the clipper range.
    HullWithHoles ToHullWithHoles(const LinearizeOptions& options, LinearizeMethod mode) const override;

private:
    Path outline_;
};

} // namespace Halvorn
