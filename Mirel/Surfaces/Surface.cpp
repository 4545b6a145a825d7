#include "Surfaces/Surface.h"

#include "Regions/ClipperRegions.h"

namespace Halvorn {

double Surface::Area(bool withHoles, const LinearizeOptions& options, LinearizeMethod mode) const
{
    return HullArea(ToHullWithHoles(options, mode), withHoles);
}

} // namespace Halvorn
