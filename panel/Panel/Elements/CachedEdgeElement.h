// Elements that keep the rings of their edge machining in a cache, computed
// once per geometry and edge width in their Update: the curved slot, the
// free contour and the panel outline. Each class makes the cache key of its
// geometry and an edge width, and says how the cached rings are placed.
//
// A key is a value ordered component by component (a std::tuple of the
// geometry's integers, for example). An imported file in a key is named by
// its GetInstanceId (FileIdentity of Panel/Objects/FreeFormFile.h), never
// by its address: a file made where a destroyed one lay is another file.
//
// The cache only grows: one entry per distinct key the element has had,
// freed with the element. Offsetting outlines is the expensive part of edge
// machining; rebuilding the machining description of an unchanged element
// then costs a lookup and copies.
#pragma once

#include "Panel/Model/Element.h"
#include "Panel/Model/SurfaceOutlines.h"
#include "Surfaces/SurfaceTransformation.h"

#include <cstdint>
#include <iterator>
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
    // The placement of the cached rings relative to the element; the
    // identity unless the class places them.
    virtual Halvorn::Placement GetEdgeCacheDeformation() const { return Halvorn::Placement(); }

    // The surfaces (GetSurfaces), outer outlines turned one way and hole
    // outlines the other (OrientSurfaceOutlines with the flag of element
    // outlines). Throws Halvorn::Error for a track surface.
    std::vector<Halvorn::SurfaceUnion> GetOutline() const override
    {
        std::vector<Halvorn::SurfaceUnion> outline = GetSurfaces();
        Halvorn::PWCore::OrientSurfaceOutlines(outline, true);
        return outline;
    }

    // Fills the cache entry of the current geometry and the width
    // (micrometres, signed; the rings lie outside outer contours and inside
    // holes for a positive width): for every outline surface the ring along
    // its outer part offset by +width, and for each of its holes the ring
    // offset by -width. Nothing when the key is cached already or the
    // outline is empty. Errors of the outline and the offsets pass, and the
    // cache then holds no entry for the key.
    //
    // The key is formed again once the outline is there: a key that rests
    // on something the outline computes (the derived contour of a free
    // contour) is incomplete before, and the rings are stored under the key
    // their readers form.
    void BuildEdgeCache(std::int32_t width)
    {
        Key key = GetEdgeCacheKey(width);
        if (edgeCache_.count(key) != 0)
            return;
        const std::vector<Halvorn::SurfaceUnion> outline = GetOutline();
        if (outline.empty())
            return;
        key = GetEdgeCacheKey(width);
        if (edgeCache_.count(key) != 0)
            return;
        Halvorn::PWCore::EdgeCacheEntry entry;
        for (const Halvorn::SurfaceUnion& surface : outline) {
            const Halvorn::CompositeSurface composite(surface);
            Append(entry.outer, Halvorn::PWCore::BuildSurfacesFromPaths(width, composite.Outer()));
            for (const Halvorn::MonoSurfaceVar& hole : composite.Holes())
                Append(entry.inner, Halvorn::PWCore::BuildSurfacesFromPaths(-width, hole));
        }
        edgeCache_.emplace(std::move(key), std::move(entry));
    }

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
    // The step of every class's Update after its own geometry and the
    // element base's Update: while the edge machining is active, the
    // entries of the front and the back width that are not 0.
    void BuildEdgeCaches()
    {
        if (!HasActiveBevel())
            return;
        const std::int32_t front = GetBevelDepth(false);
        const std::int32_t back = GetBevelDepth(true);
        if (front != 0)
            BuildEdgeCache(front);
        if (back != 0)
            BuildEdgeCache(back);
    }
    // The step of every class's CopyData after its own fields: the whole
    // cache becomes a copy of the source's.
    void CopyEdgeCache(const CachedEdgeElement& source) { edgeCache_ = source.edgeCache_; }

    std::map<Key, Halvorn::PWCore::EdgeCacheEntry>& EdgeCache() { return edgeCache_; }
    const std::map<Key, Halvorn::PWCore::EdgeCacheEntry>& EdgeCache() const { return edgeCache_; }

private:
    static void Append(std::vector<Halvorn::SurfaceUnion>& to, std::vector<Halvorn::SurfaceUnion> from)
    {
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    }

    std::map<Key, Halvorn::PWCore::EdgeCacheEntry> edgeCache_;
};
