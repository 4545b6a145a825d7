/*
 * Maps surfaces by building new ones from transformed paths. A visit picks the Transformed
 * overload for the held kind, and the composite's overload goes back through TransformMonoSurface
 * for its outer and each hole. The boxes and the in-place moves are built on these two entry
 * points.
 */
#include "Surfaces/SurfaceTransformation.h"

#include "Paths/PathTransformation.h"

namespace Halvorn {

namespace {

BoundedSurface Transformed(const Transformation& transformation, const BoundedSurface& surface)
{
    return BoundedSurface(TransformPath(transformation, surface.Outline()));
}

TrackSurface Transformed(const Transformation& transformation, const TrackSurface& surface)
{
    return TrackSurface(TransformPath(transformation, surface.Outline()), surface.Width(), surface.KeepHoles());
}

CompositeSurface Transformed(const Transformation& transformation, const CompositeSurface& surface)
{
    std::vector<MonoSurfaceVar> holes;
    holes.reserve(surface.Holes().size());
    for (const MonoSurfaceVar& hole : surface.Holes())
        holes.push_back(TransformMonoSurface(transformation, hole));
    return CompositeSurface(TransformMonoSurface(transformation, surface.Outer()), holes);
}

} // namespace

MonoSurfaceVar TransformMonoSurface(const Transformation& transformation, const MonoSurfaceVar& surface)
{
    // The result is wrapped in the variant inside the visitor, since the visitor has to return one
    // type for every kind.
    return boost::variant2::visit([&](const auto& held) { return MonoSurfaceVar(Transformed(transformation, held)); },
                                  surface);
}

SurfaceVar TransformSurface(const Transformation& transformation, const SurfaceVar& surface)
{
    return boost::variant2::visit([&](const auto& held) { return SurfaceVar(Transformed(transformation, held)); },
                                  surface);
}

Rect<double, 0u> TransformedSurfacesBoundingBox(const std::vector<SurfaceVar>& surfaces,
                                                const Transformation& transformation)
{
    if (surfaces.empty())
        return {{0.0, 0.0}, {0.0, 0.0}};
    // The box starts from the first surface and not from the origin, which would otherwise be
    // drawn into it. Boxes (5,5)-(6,6) and (8,1)-(9,2) give (5,1)-(9,6).
    Rect<double, 0u> box = AsSurfaceBase(TransformSurface(transformation, surfaces.front())).BoundingBox();
    for (auto it = std::next(surfaces.begin()); it != surfaces.end(); ++it) {
        const Rect<double, 0u> own = AsSurfaceBase(TransformSurface(transformation, *it)).BoundingBox();
        // Two opposite corners are enough to take in an axis-parallel box.
        box.Extend(own.first);
        box.Extend(own.second);
    }
    return box;
}

MonoSurfaceVar& operator<<(MonoSurfaceVar& surface, const Point<double, 0u>& offset)
{
    // The moved surface is complete before it is assigned, so the old one can be read while it is
    // being mapped.
    surface = TransformMonoSurface(Transformation(offset), surface);
    return surface;
}

SurfaceVar& operator<<(SurfaceVar& surface, const Point<double, 0u>& offset)
{
    surface = TransformSurface(Transformation(offset), surface);
    return surface;
}

} // namespace Halvorn
