// The tiles the page bitmap cache keeps and how areas are cut into tiles:
// scopes and resolution preferences, densities, the tile grid and the
// eviction of tiles within a pixel budget.
#pragma once

#include "Drawing/BitmapCacheArea.h"
#include "Geometry/Point.h"

#include <cmath>
#include <cstdint>
#include <list>
#include <vector>

namespace Halvorn::BitmapCache {

// Kinds of cached tiles, a bit mask.
enum Scope : std::int32_t {
    ScopeBase = 1,
    ScopeFallback = 2,
    ScopeInvalidated = 4,
    ScopeDetail = 8,
    // A request of this scope files its tile under the cache's default scope.
    AllScopes = 15,
};

// Which resolutions, compared with the wanted one, are acceptable.
enum DPIPreference : std::int32_t {
    PreferLower = 0x200,
    PreferEqual = 0x400,
    PreferHigher = 0x800,
    AllResolutions = 0xE00,
};

// Whether Acquire waits for its tile.
enum SyncSpec : std::int32_t {
    Asynchronous = 0,
    Synchronous = 1
};

inline double MinX(const Area& a)
{
    return std::fmin(a.area.first.x, a.area.second.x);
}
inline double MaxX(const Area& a)
{
    return std::fmax(a.area.first.x, a.area.second.x);
}
inline double MinY(const Area& a)
{
    return std::fmin(a.area.first.y, a.area.second.y);
}
inline double MaxY(const Area& a)
{
    return std::fmax(a.area.first.y, a.area.second.y);
}
inline double WidthOf(const Area& a)
{
    return MaxX(a) - MinX(a);
}
inline double HeightOf(const Area& a)
{
    return MaxY(a) - MinY(a);
}
// Pixels per millimetre on each axis.
inline Point<double, 0u> DensityOf(const Area& a)
{
    return Point<double, 0u>(a.PixelWidth() / WidthOf(a), a.PixelHeight() / HeightOf(a));
}

// PreferLower when the density is below the wanted one by more than the
// step, PreferHigher when above by more, else PreferEqual.
std::int32_t DensityClass(double density, double wanted, double step);
// Whether the preference accepts the densities' classes on both axes.
bool AcceptsDensity(std::int32_t preference, const Point<double, 0u>& density, const Point<double, 0u>& wanted,
                    const Point<double, 0u>& step);

// Whether the two rectangles overlap by more than 1e-10 mm both ways
// (touching edges do not).
bool Overlaps(const Rect<double, 0u>& a, const Rect<double, 0u>& b);
// Whether the rectangle is at most 1e-10 mm wide or high.
bool IsDegenerate(const Rect<double, 0u>& r);

// A finished tile in the cache: its scope, its density (pixels per
// millimetre) and its density step (1.5 / millimetre extent: one and a half
// pixels).
template <class Bitmap>
struct CachedTile {
    Tile<Bitmap> tile;
    std::int32_t scope = ScopeDetail;
    Point<double, 0u> density;
    Point<double, 0u> step;

    CachedTile(Tile<Bitmap> t, std::int32_t s) : tile(std::move(t)), scope(s)
    {
        density = DensityOf(tile.area);
        step = Point<double, 0u>(1.5 / WidthOf(tile.area), 1.5 / HeightOf(tile.area));
    }
    std::uint64_t Pixels() const
    {
        return static_cast<std::uint64_t>(tile.area.PixelWidth()) * static_cast<std::uint64_t>(tile.area.PixelHeight());
    }
};

// How requests are cut into tiles: flags 0 none; bit value 1 a grid of
// tiles of the tile size (pixels) from the origin (millimetres), with bit
// value 2 as well merged into one grid-aligned piece; bit value 2 alone one
// piece grown to at least the tile size.
struct TilingSettings {
    std::int32_t flags = 0;
    std::int32_t tileWidth = 1;
    std::int32_t tileHeight = 1;
    Point<double, 0u> origin;
};

// The pieces of the area by the settings. Throws Halvorn::Bug "Somebody
// forgot to handle a non-null auto-tiling option: N" for flags that are not
// 0 and have neither bit value 1 nor 2.
std::vector<Area> SplitArea(const TilingSettings& settings, const Area& area);

// The pixel size of the base bitmap of a placed page (millimetres): 75 dots
// per inch, at most 1024 x 768, rounded half away from zero.
Point<long, 0u> BaseBitmapSize(const Point<double, 0u>& placedSize);

// Removes, while the total exceeds the budget (0: no budget), tiles of
// scope 4 and then of scope 8 from the oldest (the back) towards the
// newest, lowering the count and the total; other tiles stay.
template <class Bitmap>
void EvictTiles(std::list<CachedTile<Bitmap>>& tiles, std::uint64_t& count, std::uint64_t& total, std::uint64_t budget)
{
    if (budget == 0)
        return;
    for (const std::int32_t scope : {ScopeInvalidated, ScopeDetail}) {
        for (auto it = tiles.end(); it != tiles.begin() && total > budget;) {
            --it;
            if (!(it->scope & scope))
                continue;
            total -= it->Pixels();
            --count;
            it = tiles.erase(it);
        }
    }
}

} // namespace Halvorn::BitmapCache
