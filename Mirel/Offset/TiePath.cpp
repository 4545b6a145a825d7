/*
 * Derives the ties from the stored path, then the box corners from the ties.
 */
#include "Offset/TiePath.h"

#include "Paths/LinearizeWhole.h"
#include "Paths/SampledPath.h"

#include <utility>

namespace Halvorn {

TiePath::TiePath(Path curve, LinearizeRequest request) : path(std::move(curve))
{
    // Reads the member path, since curve is already moved from.
    ties = LinearizeWhole(path, request);
    const Rect<double, 0u> box = SampleListBoundingBox(ties.begin(), ties.end());
    lowerLeft = box.first;
    upperRight = box.second;
}

} // namespace Halvorn
