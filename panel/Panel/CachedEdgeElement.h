// Elements that keep the rings of their edge machining in a cache, computed
// once per geometry and edge width in their Update: the curved slot, the
// free contour and the panel outline. Each class makes the cache key of its
// geometry and an edge width, and says how the cached rings are placed.
#pragma once

#include "Panel/Element.h"
#include "Surfaces/SurfaceTransformation.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Halvorn::PWCore {

// The edge rings of one geometry and width: those along outer contours and
// those along inner contours (holes).
struct EdgeCacheEntry {
    std::vector<Halvorn::SurfaceUnion> outer;
    std::vector<Halvorn::SurfaceUnion> inner;
};

} // namespace Halvorn::PWCore

template <class Key>
class CachedEdgeElement : public Halvorn::PWCore::Element {
public:
    using Element::Element;

    // The key of the element's current geometry with the edge width.
    virtual Key GetEdgeCacheKey(std::int32_t width) const = 0;
    // The placement of the cached rings relative to the element.
    virtual Halvorn::Placement GetEdgeCacheDeformation() const = 0;

    // The cached rings of that side's width, placed by
    // GetEdgeCacheDeformation: contours 1 the outer rings, 2 the inner ones,
    // any other value the outer followed by the inner. Empty for a width of
    // 0 and for a width the cache holds nothing for. Errors of
    // GetEdgeCacheKey pass.
    std::vector<Halvorn::SurfaceUnion> GetBevelSurfaces(std::int32_t side, std::int32_t contours) const override
    {
        const std::int32_t width = GetBevelDepth(side == 1);
        if (width == 0)
            return {};
        std::vector<Halvorn::SurfaceUnion> result;
        const auto found = edgeCache_.find(GetEdgeCacheKey(width));
        if (found != edgeCache_.end()) {
            const Halvorn::PWCore::EdgeCacheEntry& entry = found->second;
            if (contours != Halvorn::PWCore::EdgeContours::Inner)
                result.insert(result.end(), entry.outer.begin(), entry.outer.end());
            if (contours != Halvorn::PWCore::EdgeContours::Outer)
                result.insert(result.end(), entry.inner.begin(), entry.inner.end());
        }
        const Halvorn::Placement placement = GetEdgeCacheDeformation();
        for (Halvorn::SurfaceUnion& surface : result)
            surface = Halvorn::TransformSurface(placement, surface);
        return result;
    }

protected:
    std::map<Key, Halvorn::PWCore::EdgeCacheEntry>& EdgeCache() { return edgeCache_; }
    const std::map<Key, Halvorn::PWCore::EdgeCacheEntry>& EdgeCache() const { return edgeCache_; }

private:
    std::map<Key, Halvorn::PWCore::EdgeCacheEntry> edgeCache_;
};
