/*
 * Compares the sign of a closed path's linearised area with the wished direction and copies or
 * reverses the path.
 */
#include "Surfaces/OrientedPath.h"

#include "Geometry/PolylineArea.h"

namespace Halvorn {

Path OrientedPath(const Path& path, bool counterClockwise, const OrientationRequest& request)
{
    const bool isCounterClockwise =
        SignedArea(path.Linearize(request.options, static_cast<LinearizeMethod>(request.mode))) > 0.0;
    // With area 0, a counter-clockwise request reverses the path and a clockwise one copies it.
    return isCounterClockwise == counterClockwise ? path : path.Reversed();
}

void AppendOrientedPath(std::vector<Path>& paths, const Path& path, bool counterClockwise,
                        const OrientationRequest& request)
{
    paths.push_back(OrientedPath(path, counterClockwise, request));
}

} // namespace Halvorn
