// The union of tagged closed outlines: outlines that cross or touch one
// another are united into regions, counter-clockwise outlines adding
// material and clockwise ones taking it away, and every region remembers
// the tags of the outlines that formed it.
#pragma once

#include "Geometry/Rect.h"
#include "Paths/Path.h"
#include "Surfaces/Surface.h"
#include "Surfaces/SurfaceVar.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Halvorn {

// One closed outline in millimetres, directed (counter-clockwise adds,
// clockwise removes), with its bounding box and the tag of what it came
// from.
struct TaggedOutline {
    Path path;
    Rect<double, 0u> bounds;
    std::uint32_t tag = 0;
};

// One region of a union: an outer outline with its holes (a composite) or
// without (a bounded surface), and the tags of the outlines that formed it.
struct TaggedRegion {
    SurfaceUnion surface;
    std::set<std::uint32_t> tags;
};

// The outlines grouped by where their edges meet (outlines of one tag
// belong together, such as an outline and its holes) and each group united
// under the positive fill rule, its contours nested into outer outlines
// with holes. Outlines that cross one another always end up in one region;
// an outline that meets no other forms no region. Every region of a group
// carries all the group's tags. Throws the errors of the intersection
// search and of the clipping.
std::vector<TaggedRegion> UniteTaggedPaths(const std::vector<TaggedOutline>& outlines);

} // namespace Halvorn
