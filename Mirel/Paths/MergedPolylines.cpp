/*
 * Walks the segments once, remembering only whether the previous one was a straight run, and stops
 * at the first adjacent pair.
 */
#include "Paths/MergedPolylines.h"

#include "Paths/Path.h"

namespace Halvorn {

bool PolylinesAreMerged(const Path& path)
{
    bool previousIsPolyline = false;
    for (const Path::Segment& segment : path.Segments()) {
        const bool isPolyline = Path::KindOf(segment) == Path::Kind::Polyline;
        if (isPolyline && previousIsPolyline)
            return false;
        previousIsPolyline = isPolyline;
    }
    return true;
}

} // namespace Halvorn
