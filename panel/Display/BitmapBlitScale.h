// How the page bitmap cache covers an area with its tiles: the choice of
// tiles by resolution, the recursive cover that leaves the rest of the area
// to later tiles, and the composition of the chosen tile parts into one
// bitmap. Rectangles count y upwards, bitmaps count rows downwards. Also
// the token through which finished tiles ask a window to repaint.
#pragma once

#include "Drawing/BitmapCacheTiles.h"

#include <list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>

class wxWindow;

namespace Halvorn {

// One tile part: the tile's picture, the rectangle of its pixels and the
// rectangle of the area's pixels it goes to.
struct BlitEntry {
    wxBitmap bitmap;
    Rect<long, 0u> source;
    Rect<long, 0u> destination;
};

struct BlitList {
    std::vector<BlitEntry> entries;
    void Add(const wxBitmap& bitmap, const Rect<long, 0u>& source, const Rect<long, 0u>& destination)
    {
        entries.push_back({bitmap, source, destination});
    }
};

template <class Bitmap>
struct BitmapBlitScale;

template <>
struct BitmapBlitScale<wxBitmap> {
    using Picture = wxImage;
    using BlitList = Halvorn::BlitList;
    using Tile = BitmapCache::CachedTile<wxBitmap>;
    using Regions = std::vector<BitmapCache::Area>;

    // A window bitmap of a rendered picture, on the user-interface thread;
    // empty for an empty picture.
    static wxBitmap ToBitmap(const wxImage& picture);

    // Covers the area from the tiles of the preferred resolution (taken out
    // of the list, into used when given); with fallback the regions they
    // leave are covered from the other tiles and then from the invalidated
    // and fallback tiles (which leave the list in any case). Gives the
    // regions that stay blank (none without fallback) and the regions no
    // tile of the preferred resolution covers.
    static std::pair<Regions, Regions> PlacePageTiles(const BitmapCache::Area& area, std::int32_t preference,
                                                      bool fallback, std::list<Tile*>& tiles, BlitList& blits,
                                                      std::list<Tile*>* used);

    // Covers the region with the first candidate that overlaps it, then
    // the four strips around that part (left, above, below, right) with the
    // candidates after it; gives the regions no candidate covers.
    static Regions TileCover(const BitmapCache::Area& region, std::list<Tile*>::const_iterator begin,
                             std::list<Tile*>::const_iterator end, BlitList& blits);

    // One bitmap of all blits, transparent where none draws, as large as the
    // box of the unit square at the origin and all destinations.
    static wxBitmap ComposeBlits(const BlitList& blits);
};

// The window a drawing area draws into, for the tile-ready events of its
// cache, which finished tiles post from the rasteriser's job thread. The
// area clears it when its window goes; then nothing more is posted.
class WindowToken {
public:
    explicit WindowToken(wxWindow* window) : window_(window) {}
    void Clear();
    // Posts the tile-ready event to the window while there is one; false
    // when there is none.
    bool Post();

private:
    std::mutex mutex_;
    wxWindow* window_;
};

// Posts the tile-ready event (hvnEVT_CACHE_REFRESH) to the token's window.
void PostRefreshEvent(const std::shared_ptr<WindowToken>& token);

} // namespace Halvorn
