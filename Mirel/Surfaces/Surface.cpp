#include "Surfaces/Surface.h"

#include "Regions/ClipperRegions.h"
#include "Surfaces/SurfaceRegion.h"

namespace Halvorn {

double Surface::Area(bool withHoles, const LinearizeOptions& options, LinearizeMethod mode) const
{
    // Only the area counts: the region need not be strictly simple.
    return HullArea(SurfaceRegion(*this, options, mode, Simplicity::Weak), withHoles);
}

} // namespace Halvorn
