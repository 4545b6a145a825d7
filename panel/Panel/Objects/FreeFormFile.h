// The base of the files imported for panel elements (HPGL drawings, DXF
// contours, graphics): what the elements read of every file kind.
#pragma once

#include "Geometry/Point.h"

class hvnFreeFormFile {
public:
    virtual ~hvnFreeFormFile() = default;

    // The bounding box of the file's geometry in micrometres.
    Halvorn::Point<long, 3u> BoundsMin;
    Halvorn::Point<long, 3u> BoundsMax;
    // An element that is being saved refers to the file.
    bool InUse = false;

protected:
    hvnFreeFormFile() = default;
    hvnFreeFormFile(const hvnFreeFormFile&) = default;
    hvnFreeFormFile& operator=(const hvnFreeFormFile&) = default;
};
