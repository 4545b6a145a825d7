// The panel drawn for weighing: the image of about one million pixels with
// the size in millimetres of the outline box it covers.
#pragma once

#include "Geometry/Point.h"

#include <wx/image.h>

namespace Halvorn::PWCore {

struct WeighingImage {
    // Width and height of the outline's box, millimetres.
    Halvorn::Point<double, 0u> size;
    // 3 bytes a pixel (red, green, blue), rows from the top; shares its data
    // with its copies. No pixels for an outline box without width or height.
    wxImage image;
};

} // namespace Halvorn::PWCore
