// The box an element's shape covers when turned by its angle.
#pragma once

#include "Geometry/Rect.h"
#include "Panel/Model/ElementShape.h"

#include <cstdint>

namespace Halvorn::PWCore {

// The bounds in mm of the shape's surfaces turned by the angle (1/1000
// degree) about the origin.
Halvorn::Box GetRotatedBounds(const ElementShape& shape, std::int32_t angle);

} // namespace Halvorn::PWCore
