/*
 * Turns a centre line and a width into the swept region. ToHullWithHoles does the sweep with a
 * round clipper offset, the polygon form simplifies its result, and the cover is taken from that
 * polygon form. Box and perimeter come straight from the centre line without a sweep.
 */
#include "Surfaces/TrackSurface.h"

#include "Support/Goof.h"
#include "Surfaces/SurfaceConversions.h"
#include "Surfaces/SurfaceDetail.h"

namespace Halvorn {

SurfaceVar TrackSurface::ToPolygonSurface(const LinearizeOptions& options, LinearizeMethod mode) const
{
    if (path_.Segments().empty())
        return BoundedSurface();
    // The width is in 1/1000 mm, so dividing by 60000 gives a sixtieth of it in mm: 6000 is 6 mm
    // and yields 0.1.
    return PolygonToSurface(ToHullWithHoles(options, mode),
                            Detail::WholeMillimetres(static_cast<double>(width_) / 60000.0, options.tolerance));
}

std::vector<SurfaceVar> TrackSurface::Offset(std::int32_t offset, const LinearizeOptions& options,
                                             LinearizeMethod mode) const
{
    std::vector<SurfaceVar> result = CompositeSurface(*this, {}).Offset(offset, options, mode);
    if (keepHoles_)
        return result;
    return Inflate(result);
}

Rect<double, 0u> TrackSurface::BoundingBox() const
{
    const Rect<double, 0u> box = path_.BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
    // A width of 2000 is 2 mm, so the box grows by 1 mm on each side.
    const double half = static_cast<double>(width_) / 1000.0 * 0.5;
    return {{box.Left() - half, box.Bottom() - half}, {box.Right() + half, box.Top() + half}};
}

double TrackSurface::Perimeter(bool) const
{
    return 2.0 * path_.Length();
}

MonoSurfaceVar TrackSurface::Cover(const LinearizeOptions& options, LinearizeMethod mode) const
{
    return AsSurfaceBase(ToPolygonSurface(options, mode)).Cover(options, mode);
}

HullWithHoles TrackSurface::ToHullWithHoles(const LinearizeOptions& options, LinearizeMethod mode) const
{
    const ClipperLib::Path centre = PolylineToClipperPath(path_.Linearize(options, mode));
    ClipperLib::ClipperOffset offsetter(Detail::OffsetMiterLimit, Detail::OffsetArcTolerance);
    offsetter.AddPath(centre, ClipperLib::jtRound, ClipperLib::etOpenRound);
    ClipperLib::PolyTree tree;
    // The delta is half the width because the offset goes out on both sides of the open path.
    offsetter.Execute(tree, static_cast<double>(width_) * 0.5);
    if (keepHoles_)
        return HullsWithHoles(tree, true).front();
    // Hull takes the outer contour alone; areas enclosed by the track are filled.
    return {Hull(tree), {}};
}

std::vector<SurfaceVar> TrackSurface::Inflate(const std::vector<SurfaceVar>& surfaces)
{
    std::vector<SurfaceVar> result;
    result.reserve(surfaces.size());
    for (const SurfaceVar& surface : surfaces) {
        // Wrapping gives bounded and composite results the same access to their outer.
        const CompositeSurface composite(surface);
        const BoundedSurface* outer = boost::variant2::get_if<BoundedSurface>(&composite.Outer());
        if (!outer)
            throw Failure("Tracksurface::Inflate: cover is not of expected type BoundedSurface.");
        result.emplace_back(BoundedSurface(outer->Outline()));
    }
    return result;
}

} // namespace Halvorn
