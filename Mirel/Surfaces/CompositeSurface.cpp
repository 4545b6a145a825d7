/*
 * Treats an outer surface with holes as one surface by answering simple questions from the outer
 * alone and turning the rest into polygons. ToPolygonSurface goes through Offset, and Offset goes
 * through ToHullWithHoles, so an error about a region in several pieces can come out of all three.
 */
#include "Surfaces/CompositeSurface.h"

#include "Surfaces/SurfaceConversions.h"
#include "Surfaces/SurfaceDetail.h"
#include "Surfaces/SurfaceRegion.h"

namespace Halvorn {

CompositeSurface::CompositeSurface(const SurfaceVar& surface)
{
    boost::variant2::visit(
        [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // The compile-time branch is needed because the outer holds only a bounded surface or
            // a track, so a composite cannot be assigned to it.
            if constexpr (std::is_same_v<T, CompositeSurface>) {
                outer_ = held.outer_;
                holes_ = held.holes_;
            } else {
                outer_ = held;
            }
        },
        surface);
}

SurfaceVar CompositeSurface::ToPolygonSurface(const LinearizeOptions& options, LinearizeMethod mode) const
{
    // Offset 0 yields exactly one surface, which makes front() valid; other offsets may yield
    // none.
    return Offset(0, options, mode).front();
}

std::vector<SurfaceVar> CompositeSurface::Offset(std::int32_t offset, const LinearizeOptions& options,
                                                 LinearizeMethod mode) const
{
    const HullWithHoles region = ToHullWithHoles(options, mode);
    const std::uint32_t tolerance = Detail::WholeMillimetres(options.tolerance, 10.0);
    if (offset == 0)
        return {PolygonToSurface(region, tolerance)};
    // Hull and holes are offset in one run, so that a hole closing up or breaking through the hull
    // shows in the result. A shrinking offset can split the region into several pieces or leave
    // nothing, which gives an empty vector.
    ClipperLib::ClipperOffset offsetter(Detail::OffsetMiterLimit, Detail::OffsetArcTolerance);
    offsetter.AddPath(region.hull, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    offsetter.AddPaths(region.holes, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::PolyTree tree;
    offsetter.Execute(tree, offset);
    std::vector<SurfaceVar> result;
    for (const HullWithHoles& piece : HullsWithHoles(tree, offset > 0))
        result.push_back(PolygonToSurface(piece, tolerance));
    return result;
}

Rect<double, 0u> CompositeSurface::BoundingBox() const
{
    // Holes only take area away, so the outer's box still encloses the region.
    return AsSurfaceBase(outer_).BoundingBox();
}

double CompositeSurface::Perimeter(bool withHoles) const
{
    double perimeter = AsSurfaceBase(outer_).Perimeter(withHoles);
    if (withHoles)
        for (const MonoSurfaceVar& hole : holes_)
            perimeter += AsSurfaceBase(hole).Perimeter(true);
    return perimeter;
}

MonoSurfaceVar CompositeSurface::Cover(const LinearizeOptions& options, LinearizeMethod mode) const
{
    return AsSurfaceBase(outer_).Cover(options, mode);
}

const Path& CompositeSurface::Outline() const
{
    return AsSurfaceBase(outer_).Outline();
}

HullWithHoles CompositeSurface::ToHullWithHoles(const LinearizeOptions& options, LinearizeMethod mode) const
{
    return CompositeRegion(*this, options, mode, Simplicity::Strict);
}

} // namespace Halvorn
