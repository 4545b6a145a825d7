// The second interface of the elements whose geometry comes from an imported
// file (the panel outline of a DXF shape, the free contour, the HPGL
// engraving): it lets the element's reference point follow the file's
// geometry.
#pragma once

#include "Geometry/Point.h"

class hvnFreeFormFile;

namespace Halvorn::PWCore {

class RefPointChanger {
public:
    virtual ~RefPointChanger() = default;

    // The file's own origin seen from its geometry, negated; each class
    // answers its own.
    virtual Halvorn::Point<long, 3u> GetFileOriginOffset() const = 0;
    // Throws Halvorn::ValueError "This element cannot process the input
    // 'offset from the element'".
    virtual Halvorn::Point<long, 3u> GetOffsetFromElement() const;
    // The lower-left and upper-right corners of the file's bounding box.
    // Throw Halvorn::ValueError "File is null!" without file.
    virtual Halvorn::Point<long, 3u> GetFileBoundsMin() const;
    virtual Halvorn::Point<long, 3u> GetFileBoundsMax() const;
    // The file whose geometry the element uses, or null.
    virtual const hvnFreeFormFile* GetRefFile() const = 0;

protected:
    RefPointChanger() = default;
    RefPointChanger(const RefPointChanger&) = default;
    RefPointChanger& operator=(const RefPointChanger&) = default;
};

} // namespace Halvorn::PWCore
