/*
 * Gives outlines a running direction by the sign of their linearised area, and builds edge rings
 * by offsetting a contour and making the smaller of the two shapes a hole in the larger. The two
 * public functions share no state; each works only on what it is given.
 */
#include "Panel/Model/SurfaceOutlines.h"

#include "Geometry/PolylineArea.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceOffsetting.h"
#include "Surfaces/SurfaceReading.h"

#include <boost/variant2/variant.hpp>

#include <cmath>

namespace Halvorn::PWCore {

namespace {

// Whether the outline must run backwards to have the wanted orientation.
bool NeedsReversing(const Halvorn::Path& outline, bool positive)
{
    const double area =
        Halvorn::SignedArea(outline.Linearize(Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod));
    return positive ? area < 0.0 : area > 0.0;
}

void Orient(Halvorn::MonoSurfaceVar& part, bool positive)
{
    // outline may refer into part, so the reversed surface is built completely before part is
    // assigned.
    const Halvorn::Path& outline = Halvorn::Outline(part);
    if (NeedsReversing(outline, positive))
        part = Halvorn::BoundedSurface(outline.Reversed());
}

// The offset of the part by width micrometres, keeping its arcs (fine
// options, mode 2): nothing when it shrinks by at least the part's width or
// height, or when the offset vanishes.
std::vector<Halvorn::SurfaceUnion> OffsetPart(const Halvorn::MonoSurfaceVar& part, std::int32_t width)
{
    // Micrometres become millimetres; the division by a double keeps the fraction, so 1500 gives
    // 1.5 and -250 gives -0.25.
    return Halvorn::OffsetSurfaces(part, width / 1000.0, Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod,
                                   false);
}

} // namespace

void OrientSurfaceOutlines(std::vector<Halvorn::SurfaceUnion>& surfaces, bool flag)
{
    for (Halvorn::SurfaceUnion& surface : surfaces) {
        if (auto* composite = boost::variant2::get_if<Halvorn::CompositeSurface>(&surface)) {
            // Outer part and holes are turned as copies, and the composite is then rebuilt from
            // them as a whole.
            Halvorn::MonoSurfaceVar outer = composite->Outer();
            Orient(outer, flag);
            std::vector<Halvorn::MonoSurfaceVar> holes = composite->Holes();
            for (Halvorn::MonoSurfaceVar& hole : holes)
                Orient(hole, !flag);
            *composite = Halvorn::CompositeSurface(outer, holes);
        } else if (auto* bounded = boost::variant2::get_if<Halvorn::BoundedSurface>(&surface)) {
            // A bounded surface is treated like a hole: with flag set an area of +12 is reversed
            // and one of -12 stays.
            if (NeedsReversing(bounded->Outline(), !flag))
                *bounded = Halvorn::BoundedSurface(bounded->Outline().Reversed());
        } else {
            throw Halvorn::Error("Impl Missing: Tried to build outline of TrackSurface.");
        }
    }
}

std::vector<Halvorn::SurfaceUnion> BuildSurfacesFromPaths(std::int32_t width, const Halvorn::MonoSurfaceVar& part)
{
    const std::vector<Halvorn::SurfaceUnion> offsets = OffsetPart(part, width);
    const Halvorn::SurfaceUnion whole = Halvorn::AsSurface(part);
    if (offsets.empty()) {
        if (width == 0)
            return {};
        return {Halvorn::CompositeSurface(whole)};
    }
    Halvorn::CompositeSurface ring(offsets.front());
    const Halvorn::Box ringBox = ring.BoundingBox();
    const Halvorn::Box partBox = Halvorn::AsSurfaceBase(part).BoundingBox();
    // The box widths tell which shape encloses the other. A part 100 mm wide with width 5000 has
    // an offset 110 mm wide, which becomes the outer shape; with -5000 the offset is 90 mm wide
    // and the part stays outside. Equal widths also keep the part outside.
    if (std::fabs(ringBox.second.x - ringBox.first.x) > std::fabs(partBox.second.x - partBox.first.x)) {
        ring.AddHole(part);
        return {ring};
    }
    // Shrinking can split a part at a narrow place into several surfaces, so every one of them
    // becomes a hole.
    std::vector<Halvorn::MonoSurfaceVar> holes;
    for (const Halvorn::SurfaceUnion& offset : offsets)
        holes.push_back(Halvorn::AsSurfaceBase(offset).Cover(Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod));
    return {Halvorn::CompositeSurface(part, holes)};
}

} // namespace Halvorn::PWCore
