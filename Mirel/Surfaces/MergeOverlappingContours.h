// The union of closed contours that cross or touch one another, directly or
// through a chain of others, keeping their arcs: which objects overlap, and
// the outline of their union.
#pragma once

#include "Offset/TiePath.h"
#include "Surfaces/SurfaceVar.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Halvorn {

// One region of the union of a cluster of overlapping contours.
struct MergedSurface {
    // The source numbers of the cluster, ascending.
    std::set<std::int32_t> sources;
    // A bounded surface, or a composite of bounded surfaces when the region
    // has holes.
    SurfaceVar surface;
};

// Groups the contours by the places where they meet (contours sharing a
// source number belong together: an outline and its holes) and unites every
// group under the positive fill rule, so outlines run counter-clockwise and
// holes clockwise. One merged surface per region of each group's union, the
// groups in the order their first meeting was found; contours that meet
// nothing are not returned. The contours are taken over: every tie path of
// the list is empty on return. A failure of the meeting search leaves the
// list as it was; later failures may leave it emptied.
std::vector<MergedSurface> MergeOverlappingContours(std::vector<TiePath>& contours);

// The clusters of source numbers that the meeting records connect, in the
// order the records found them: every record's numbers join the first
// cluster holding one of them, and clusters they bridge merge into it.
std::vector<std::set<std::int32_t>> ContourClusters(const std::vector<std::set<std::int32_t>>& records);

} // namespace Halvorn
