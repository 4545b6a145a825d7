// What the machine has to do for one element: the surfaces it mills,
// engraves or prints, how deep, the treatment of their edges at the front and
// the back of the panel, and the surfaces those edge treatments mill.
// Surfaces are in millimetres, relative to the element's reference point and
// not yet turned by its angle.
#pragma once

#include "Panel/Model/EdgeKind.h"
#include "Surfaces/SurfaceVar.h"

#include <cstdint>
#include <vector>

namespace Halvorn::PWCore {

struct ElementShape {
    std::int32_t depth = 0; // micrometres; -1 through the whole panel
    EdgeKind front;
    EdgeKind back;
    std::vector<Halvorn::SurfaceUnion> frontBevelSurfaces;
    std::vector<Halvorn::SurfaceUnion> backBevelSurfaces;
    std::vector<Halvorn::SurfaceUnion> surfaces;
};

} // namespace Halvorn::PWCore
