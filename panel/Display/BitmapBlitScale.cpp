/*
 * Assembles a picture of an area from cached tiles of differing resolution. PlacePageTiles sorts
 * the tiles into groups and runs TileCover on one group after another, each time over the regions
 * left open so far; TileCover appends the parts it uses to the blit list. ComposeBlits then paints
 * that list into one bitmap, turning the upward y of the rectangles into downward rows.
 * WindowToken is separate from this: it guards a window pointer with a mutex so that events can be
 * posted from another thread.
 */
#include "Display/BitmapBlitScale.h"

#include "Display/CacheRefreshEvent.h"

#include <algorithm>
#include <cmath>

#include <wx/window.h>

namespace Halvorn {

using namespace BitmapCache;

namespace {

long Round(double value)
{
    return std::lround(value);
}

Area MakeRegion(double x0, double y0, double x1, double y1, long px0, long py0, long px1, long py1)
{
    return {Rect<double, 0u>(Point<double, 0u>(x0, y0), Point<double, 0u>(x1, y1)),
            Rect<long, 0u>(Point<long, 0u>(px0, py0), Point<long, 0u>(px1, py1))};
}

// The two corners of a pixel rectangle may come in either order, so these four helpers compare
// them instead of trusting first to be the lower one.
long MinPx(const Area& a)
{
    return std::min(a.pixels.first.x, a.pixels.second.x);
}
long MaxPx(const Area& a)
{
    return std::max(a.pixels.first.x, a.pixels.second.x);
}
long MinPy(const Area& a)
{
    return std::min(a.pixels.first.y, a.pixels.second.y);
}
long MaxPy(const Area& a)
{
    return std::max(a.pixels.first.y, a.pixels.second.y);
}

} // namespace

wxBitmap BitmapBlitScale<wxBitmap>::ToBitmap(const wxImage& picture)
{
    return picture.IsOk() ? wxBitmap(picture) : wxBitmap();
}

BitmapBlitScale<wxBitmap>::Regions BitmapBlitScale<wxBitmap>::TileCover(const Area& region,
                                                                        std::list<Tile*>::const_iterator begin,
                                                                        std::list<Tile*>::const_iterator end,
                                                                        BlitList& blits)
{
    // A region without extent or without pixels counts as covered. Slivers left by rounding
    // therefore do not come back as missing.
    if (WidthOf(region) <= 1e-10 || HeightOf(region) <= 1e-10 || region.PixelWidth() == 0 || region.PixelHeight() == 0)
        return {};
    const Point<double, 0u> k = DensityOf(region);
    for (auto it = begin; it != end; ++it) {
        const Tile& tile = **it;
        const Area& t = tile.tile.area;
        const double ix0 = std::fmax(MinX(t), MinX(region)), ix1 = std::fmin(MaxX(t), MaxX(region));
        const double iy0 = std::fmax(MinY(t), MinY(region)), iy1 = std::fmin(MaxY(t), MaxY(region));
        if (!(ix1 - ix0 > 1e-10 && iy1 - iy0 > 1e-10))
            continue;
        // Source pixels count from the tile's own lower left corner. With a tile starting at x =
        // 10, a density of 2 and an overlap starting at 15, sx is 10.
        const long sx = Round((ix0 - MinX(t)) * tile.density.x), sy = Round((iy0 - MinY(t)) * tile.density.y);
        const Rect<long, 0u> source(Point<long, 0u>(sx, sy), Point<long, 0u>(sx + Round((ix1 - ix0) * tile.density.x),
                                                                             sy + Round((iy1 - iy0) * tile.density.y)));
        const long dx = MinPx(region) + Round((ix0 - MinX(region)) * k.x);
        const long dy = MinPy(region) + Round((iy0 - MinY(region)) * k.y);
        // Start and width are rounded separately and can together pass the region's edge, hence
        // the cap. In a region 3 pixels wide, an offset of 0.5 and a width of 2.5 round to 1 and
        // 3, which would end at 4.
        const long dx1 = std::min(dx + Round((ix1 - ix0) * k.x), MaxPx(region));
        const long dy1 = std::min(dy + Round((iy1 - iy0) * k.y), MaxPy(region));
        blits.Add(tile.tile.bitmap, source, Rect<long, 0u>(Point<long, 0u>(dx, dy), Point<long, 0u>(dx1, dy1)));
        // The strips reuse the rounded borders dx, dx1, dy and dy1, so they meet the drawn part
        // without gap or overlap. Left and right take the full height, the other two only the
        // width of the overlap. In a region of 100 by 100 pixels with the overlap at 20 to 60 and
        // 30 to 80, the strips hold 2000, 800, 1200 and 4000 pixels, and the overlap holds the
        // other 2000.
        const Area strips[4] = {
            MakeRegion(MinX(region), MinY(region), ix0, MaxY(region), MinPx(region), MinPy(region), dx, MaxPy(region)),
            MakeRegion(ix0, iy1, ix1, MaxY(region), dx, dy1, dx1, MaxPy(region)),
            MakeRegion(ix0, MinY(region), ix1, iy0, dx, MinPy(region), dx1, dy),
            MakeRegion(ix1, MinY(region), MaxX(region), MaxY(region), dx1, MinPy(region), MaxPx(region), MaxPy(region)),
        };
        Regions uncovered;
        for (const Area& strip : strips) {
            if (strip.PixelWidth() == 0 || strip.PixelHeight() == 0)
                continue;
            // Earlier candidates did not overlap the region and so cannot overlap a strip of it.
            // Starting after the current tile also bounds the depth of the recursion by the number
            // of candidates.
            for (Area& rest : TileCover(strip, std::next(it), end, blits))
                uncovered.push_back(std::move(rest));
        }
        // The loop ends at the first overlapping tile, because the recursive calls have already
        // tried the later ones on what was left.
        return uncovered;
    }
    return {region};
}

std::pair<BitmapBlitScale<wxBitmap>::Regions, BitmapBlitScale<wxBitmap>::Regions> BitmapBlitScale<
    wxBitmap>::PlacePageTiles(const Area& area, std::int32_t preference, bool fallback, std::list<Tile*>& tiles,
                              BlitList& blits, std::list<Tile*>* used)
{
    const Point<double, 0u> k = DensityOf(area);
    std::list<Tile*> setAside, candidates;
    // These tiles are taken out first so that they cannot pass as candidates, even when their
    // density would fit. Only the pointers move between the lists; no tile is deleted here.
    for (auto it = tiles.begin(); it != tiles.end();) {
        if ((*it)->scope & (ScopeFallback | ScopeInvalidated)) {
            setAside.push_back(*it);
            it = tiles.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = tiles.begin(); it != tiles.end();) {
        if (AcceptsDensity(preference, (*it)->density, k, (*it)->step)) {
            candidates.push_back(*it);
            it = tiles.erase(it);
        } else {
            ++it;
        }
    }
    // Kept apart from the fallback result: a region that a fallback tile fills still counts as
    // missing, so the caller can tell where tiles of the preferred resolution are lacking.
    const Regions missing = TileCover(area, candidates.begin(), candidates.end(), blits);
    Regions blank;
    if (!missing.empty() && fallback) {
        Regions others;
        for (const Area& region : missing)
            for (Area& rest : TileCover(region, tiles.begin(), tiles.end(), blits))
                others.push_back(std::move(rest));
        for (const Area& region : others)
            for (Area& rest : TileCover(region, setAside.begin(), setAside.end(), blits))
                blank.push_back(std::move(rest));
    }
    // All candidates move over, including those that covered nothing. Without a used list they end
    // up in neither list.
    if (used)
        used->splice(used->end(), candidates);
    return {blank, missing};
}

wxBitmap BitmapBlitScale<wxBitmap>::ComposeBlits(const BlitList& blits)
{
    // Starting from the unit square keeps the bitmap at least 1 by 1, so an empty blit list gives
    // one transparent pixel.
    std::int32_t x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    for (const BlitEntry& blit : blits.entries) {
        const Rect<long, 0u>& d = blit.destination;
        x0 = std::min({x0, d.first.x, d.second.x});
        y0 = std::min({y0, d.first.y, d.second.y});
        x1 = std::max({x1, d.first.x, d.second.x});
        y1 = std::max({y1, d.first.y, d.second.y});
    }
    const int width = static_cast<int>(x1 - x0), height = static_cast<int>(y1 - y0);
    wxImage result(width, height, true);
    result.InitAlpha();
    // InitAlpha starts out opaque, so the channel has to be cleared for uncovered places to be
    // transparent.
    std::fill(result.GetAlpha(), result.GetAlpha() + static_cast<std::size_t>(width) * height, 0);
    for (const BlitEntry& blit : blits.entries) {
        const Rect<long, 0u>& s = blit.source;
        const Rect<long, 0u>& d = blit.destination;
        const int sw = std::abs(s.first.x - s.second.x), sh = std::abs(s.first.y - s.second.y);
        const int dw = std::abs(d.first.x - d.second.x), dh = std::abs(d.first.y - d.second.y);
        if (!blit.bitmap.IsOk() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
            continue;
        wxImage tile = blit.bitmap.ConvertToImage();
        // A tile without alpha gets an opaque channel, so that there is alpha to paste over the
        // transparent ground.
        if (!tile.HasAlpha())
            tile.InitAlpha();
        const int sx = std::min(s.first.x, s.second.x);
        // The upper edge in y becomes the first row: in a tile 256 high, y from 200 to 240 starts
        // at row 16.
        const int row = tile.GetHeight() - std::max(s.first.y, s.second.y);
        // Rounding can push the source past the tile's edge, and GetSubImage needs a rectangle
        // inside the image. What remains is stretched to the full destination size.
        const wxRect inside = wxRect(sx, row, sw, sh).Intersect(wxRect(0, 0, tile.GetWidth(), tile.GetHeight()));
        if (inside.IsEmpty())
            continue;
        wxImage part = tile.GetSubImage(inside);
        if (part.GetWidth() != dw || part.GetHeight() != dh)
            part.Rescale(dw, dh, wxIMAGE_QUALITY_NEAREST);
        // Copied as it is, alpha included.
        result.Paste(part, static_cast<int>(std::min(d.first.x, d.second.x) - x0),
                     static_cast<int>(height - (std::max(d.first.y, d.second.y) - y0)));
    }
    return wxBitmap(result);
}

// Waits for a Post that is under way; after Clear returns, no later Post reaches the window.
void WindowToken::Clear()
{
    std::lock_guard lock(mutex_);
    window_ = nullptr;
}

bool WindowToken::Post()
{
    // Held until the event is queued, so the window cannot be cleared between the test and its
    // use.
    std::lock_guard lock(mutex_);
    if (!window_)
        return false;
    // wxQueueEvent takes ownership of the event and may be called from a thread other than the
    // main one.
    wxQueueEvent(window_, new wxCommandEvent(hvnEVT_CACHE_REFRESH));
    return true;
}

void PostRefreshEvent(const std::shared_ptr<WindowToken>& token)
{
    if (token)
        token->Post();
}

} // namespace Halvorn
