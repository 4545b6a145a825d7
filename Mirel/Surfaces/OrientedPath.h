// Closed paths turned to run one way round.
#pragma once

#include "Geometry/LinearizeOptions.h"
#include "Paths/Path.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// How the orientation of a path is judged: the linearisation it is read
// from.
struct OrientationRequest {
    std::int32_t mode;
    LinearizeOptions options;
};

// A copy of the path when it runs the wished way, else the path reversed.
// It runs counter-clockwise when the signed area of its linearisation is
// above 0; an area of exactly 0 counts as clockwise.
Path OrientedPath(const Path& path, bool counterClockwise, const OrientationRequest& request);

// Appends OrientedPath of the path at the end of the list.
void AppendOrientedPath(std::vector<Path>& paths, const Path& path, bool counterClockwise,
                        const OrientationRequest& request);

} // namespace Halvorn
