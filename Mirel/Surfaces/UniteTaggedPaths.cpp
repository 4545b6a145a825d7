/*
 * Carries tags through the contour merge: each outline becomes a tie path with its tag as source
 * number, and the merged sources are turned back into tags.
 */
#include "Surfaces/UniteTaggedPaths.h"

#include "Geometry/LinearizeOptions.h"
#include "Offset/TiePath.h"
#include "Surfaces/MergeOverlappingContours.h"

namespace Halvorn {

std::vector<TaggedRegion> UniteTaggedPaths(const std::vector<TaggedOutline>& outlines)
{
    std::vector<TiePath> contours;
    contours.reserve(outlines.size());
    for (const TaggedOutline& outline : outlines) {
        TiePath& contour =
            contours.emplace_back(outline.path, LinearizeRequest{EqualAngleMethod, StandardLinearizeOptions});
        // The signed source number keeps the tag's bits, so the cast back restores it: 4294967295
        // travels as -1.
        contour.source = static_cast<std::int32_t>(outline.tag);
    }
    std::vector<TaggedRegion> regions;
    for (MergedSurface& merged : MergeOverlappingContours(contours)) {
        TaggedRegion& region = regions.emplace_back(TaggedRegion{std::move(merged.surface), {}});
        for (const std::int32_t source : merged.sources)
            region.tags.insert(static_cast<std::uint32_t>(source));
    }
    return regions;
}

} // namespace Halvorn
