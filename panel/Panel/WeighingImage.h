// The panel drawn for weighing: the image of about one million pixels with
// the size in millimetres of the outline box it covers.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

#include <wx/image.h>

namespace Halvorn::PWCore {

struct WeighingImage {
    // Width and height of the outline's box, millimetres.
    Halvorn::Point<double, 0u> size;
    // 3 bytes a pixel (red, green, blue), rows from the top; shares its data
    // with its copies. No pixels for an outline box without width or height.
    wxImage image;
};

// The area that keeps material (square millimetres) and the weight (1/100 g).
struct MaterialAreaAndWeight {
    double area = 0.0;
    std::int32_t weight = 0;
};

} // namespace Halvorn::PWCore
