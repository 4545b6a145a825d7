// The regions of a clip of tie paths as surfaces, each with the numbers of
// the inputs its boundary came from.
#pragma once

#include "Surfaces/ClipTree.h"
#include "Surfaces/SurfaceVar.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Halvorn {

struct SourcedSurface {
    // The source numbers of the tie paths (TiePath::source) along the
    // region's boundary.
    std::set<std::int32_t> sources;
    SurfaceVar surface;
};

// Appends the region of the clip tree's outer polygon with its holes, its
// paths recovered with the tolerance (RecoverPath), when its boundary (the
// outer polygon and the holes) comes from more than one source or when all
// is set; the islands in its holes go first, each by the same rule. A region
// without holes is a bounded surface, one with holes a composite. The
// polygons' source references are used up.
// Throws as RecoverPath.
void SurfacesWithSources(ClipTree<TiePath>::Node& node, double tolerance, bool all,
                         std::vector<SourcedSurface>& result);

} // namespace Halvorn
