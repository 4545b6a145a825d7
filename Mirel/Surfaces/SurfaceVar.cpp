/*
 * Visits the variants to reach the base interface, to widen a variant or to add a hole; the base
 * references point into the variant and end with it.
 */
#include "Surfaces/SurfaceVar.h"

namespace Halvorn {

const Surface& AsSurfaceBase(const SurfaceVar& surface)
{
    return boost::variant2::visit([](const auto& held) -> const Surface& { return held; }, surface);
}

const Surface& AsSurfaceBase(const MonoSurfaceVar& surface)
{
    return boost::variant2::visit([](const auto& held) -> const Surface& { return held; }, surface);
}

SurfaceVar AsSurface(const MonoSurfaceVar& surface)
{
    return boost::variant2::visit([](const auto& held) { return SurfaceVar(held); }, surface);
}

void AddHole(SurfaceVar& surface, const MonoSurfaceVar& hole)
{
    // Works on a composite copy, so the surface stays as it was until the hole is in.
    CompositeSurface composite(surface);
    composite.AddHole(hole);
    surface = std::move(composite);
}

} // namespace Halvorn
