// Moving an integer polygon of the clipping library (ClipperLib) by an
// offset. Only ClipperLib's point type is named here, so that its header
// stays out of the callers that do not use it.
#pragma once

#include <vector>

namespace ClipperLib {
struct IntPoint;
}

namespace Halvorn {

// Adds the offset to every point of the polygon, in place, in 64-bit
// integer arithmetic.
void TranslateClipperPath(std::vector<ClipperLib::IntPoint>& polygon, const ClipperLib::IntPoint& offset);

} // namespace Halvorn
