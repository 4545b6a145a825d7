// The mapping of panel micrometres (y up) to the pixels of a window (y
// down) through which the grips of the canvas selection are drawn and
// hit-tested. The panel document maps through its view.
#pragma once

#include "Geometry/Point.h"

namespace Halvorn::PWCore {

class ScreenMapping {
public:
    virtual ~ScreenMapping() = default;

    // The pixel of the panel point.
    virtual Halvorn::Point<long, 3u> ToScreen(const Halvorn::Point<long, 3u>& point) const = 0;
};

} // namespace Halvorn::PWCore
