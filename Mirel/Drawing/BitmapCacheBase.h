// The bitmap cache of one printed PDF page: tiles of the page rendered at
// various resolutions by a background worker, composed into the bitmap of
// a requested area with the blit policy, the missing parts requested, and
// the tiles kept within a pixel budget. Used on the user-interface thread
// only; the worker's completion callbacks run on its job threads.
//
// The blit policy provides: Picture (what jobs render), Bitmap-making
// ToBitmap(Picture) (on this thread), BlitList, PlacePageTiles and
// ComposeBlits.
#pragma once

#include "Drawing/AsyncWorker.h"
#include "Drawing/BitmapCacheTiles.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace Halvorn {

template <class Document, class Bitmap, class Blit>
class BitmapCacheBase {
public:
    using Picture = typename Blit::Picture;
    using Worker = AsyncWorker<std::tuple<Document, BitmapCache::Area>, BitmapCache::Tile<Picture>>;
    using RequestPtr = typename Worker::RequestPtr;
    using Tiles = std::list<BitmapCache::CachedTile<Bitmap>>;
    using PixelCallback = std::function<void(const Rect<long, 0u>&)>;

    struct ReqEntry {
        RequestPtr request;
        BitmapCache::Area area;
        std::int32_t scope = BitmapCache::ScopeDetail;
    };

    // The cache of the document's page, rendered by the worker (which
    // outlives the cache).
    BitmapCacheBase(Document document, Worker& worker) : document_(std::move(document)), worker_(&worker) {}
    // Tiles, requests and settings copied; then every copied tile is
    // invalidated and every copied open request cancelled.
    BitmapCacheBase(const BitmapCacheBase& other)
        : tiles_(other.tiles_), tileCount_(other.tileCount_), totalPixels_(other.totalPixels_),
          defaultScope_(other.defaultScope_), fallback_(other.fallback_), document_(other.document_),
          worker_(other.worker_), requests_(other.requests_), tiling_(other.tiling_), touchUsed_(other.touchUsed_),
          pixelBudget_(other.pixelBudget_)
    {
        Invalidate(Rect<double, 0u>(), false);
    }
    BitmapCacheBase& operator=(const BitmapCacheBase&) = delete;
    // Open requests are cancelled, not awaited.
    ~BitmapCacheBase() { CancelAll(BitmapCache::Asynchronous); }

    void SetTiling(const BitmapCache::TilingSettings& tiling) { tiling_ = tiling; }
    void SetTouchUsedTiles(bool touch) { touchUsed_ = touch; }
    // 0: no budget.
    void SetPixelBudget(std::uint64_t budget) { pixelBudget_ = budget; }
    const Tiles& GetTiles() const { return tiles_; }
    Tiles& GetTiles() { return tiles_; }
    std::uint64_t TileCount() const { return tileCount_; }
    std::uint64_t TotalPixels() const { return totalPixels_; }
    const std::list<ReqEntry>& Requests() const { return requests_; }
    // Adds a finished tile at the front (scope AllScopes: the default scope).
    void AddTile(BitmapCache::Tile<Bitmap> tile, std::int32_t scope)
    {
        tiles_.emplace_front(std::move(tile), scope == BitmapCache::AllScopes ? defaultScope_ : scope);
        ++tileCount_;
        totalPixels_ += tiles_.front().Pixels();
    }
    // The tiles of the second composition pass.
    Tiles& FallbackTiles() { return fallback_; }

    // A request of the area at the pixel size. Asynchronous: the tile is
    // collected by a later RequestBitmap. Synchronous: waits for it and
    // keeps it; a cancelled request gives nothing, a failed one rethrows its
    // error, and so does a result that is there while the request never
    // reached a final state (a job that could not start).
    void Acquire(const Rect<double, 0u>& area, const Point<long, 0u>& pixelSize, BitmapCache::SyncSpec sync,
                 std::int32_t scope, std::function<void()> callback = {})
    {
        auto entry = Request(BitmapCache::Area{area, Rect<long, 0u>(Point<long, 0u>(0, 0), pixelSize)}, scope,
                             std::move(callback));
        if (sync != BitmapCache::Synchronous)
            return;
        Settle(entry, &tiles_);
    }

    // An open request that covers the area at a density within 0.1 pixel
    // per millimetre on both axes, or a new one (the callback then goes with
    // it; for an existing one it is dropped).
    typename std::list<ReqEntry>::iterator Request(const BitmapCache::Area& area, std::int32_t scope,
                                                   std::function<void()> callback)
    {
        const Point<double, 0u> density = BitmapCache::DensityOf(area);
        for (auto it = requests_.end(); it != requests_.begin();) {
            --it;
            if (it->request->state > 2)
                continue;
            const Point<double, 0u> own = BitmapCache::DensityOf(it->area);
            if (BitmapCache::MinX(it->area) <= BitmapCache::MinX(area) &&
                BitmapCache::MaxX(area) <= BitmapCache::MaxX(it->area) &&
                BitmapCache::MinY(it->area) <= BitmapCache::MinY(area) &&
                BitmapCache::MaxY(area) <= BitmapCache::MaxY(it->area) && std::fabs(own.x - density.x) <= 0.1 &&
                std::fabs(own.y - density.y) <= 0.1)
                return it;
        }
        requests_.push_back(ReqEntry{worker_->Submit({document_, area}, std::move(callback)), area, scope});
        return std::prev(requests_.end());
    }

    // Cuts the missing areas into tiles and requests them asynchronously;
    // the callback hears of each tile's pixel rectangle (perTile) or once of
    // the whole request's when the last of them is done. It runs on the
    // worker's job threads.
    void requestArea(const BitmapCache::Area& request, const std::vector<BitmapCache::Area>& missing,
                     const PixelCallback& callback, bool perTile)
    {
        std::vector<BitmapCache::Area> pieces;
        for (const BitmapCache::Area& area : missing)
            for (BitmapCache::Area& piece : BitmapCache::SplitArea(tiling_, area))
                pieces.push_back(std::move(piece));
        auto counter = std::make_shared<std::atomic<std::uint32_t>>(static_cast<std::uint32_t>(pieces.size()));
        const long baseX = std::min(request.pixels.first.x, request.pixels.second.x);
        const long baseY = std::min(request.pixels.first.y, request.pixels.second.y);
        for (const BitmapCache::Area& piece : pieces) {
            const Rect<long, 0u> relative(
                Point<long, 0u>(piece.pixels.first.x - baseX, piece.pixels.first.y - baseY),
                Point<long, 0u>(piece.pixels.second.x - baseX, piece.pixels.second.y - baseY));
            std::function<void()> done;
            if (perTile)
                done = [callback, relative] { callback(relative); };
            else
                done = [counter, callback, whole = request.pixels] {
                    if (counter->fetch_sub(1) == 1)
                        callback(whole);
                };
            Acquire(piece.area, Point<long, 0u>(piece.PixelWidth(), piece.PixelHeight()), BitmapCache::Asynchronous,
                    BitmapCache::ScopeDetail, std::move(done));
        }
    }

    // The bitmap of the area at the pixel size from the tiles at hand, and
    // whether it is complete; what no tile of the preferred resolution
    // covers is requested. Rethrows the error of a failed tile job.
    std::pair<bool, Bitmap> RequestBitmap(const Rect<double, 0u>& rect, const Point<long, 0u>& pixelSize,
                                          std::int32_t preference, const PixelCallback& callback = {},
                                          bool perTile = false)
    {
        Harvest();
        const BitmapCache::Area area{rect, Rect<long, 0u>(pixelSize, Point<long, 0u>(0, 0))};
        typename Blit::BlitList blits;
        std::list<BitmapCache::CachedTile<Bitmap>*> candidates, used;
        for (auto& tile : tiles_)
            if (tile.scope & BitmapCache::AllScopes)
                candidates.push_back(&tile);
        auto [blank, missing] = Blit::PlacePageTiles(area, preference, true, candidates, blits, &used);
        if (touchUsed_)
            for (auto it = used.rbegin(); it != used.rend(); ++it)
                for (auto tile = tiles_.begin(); tile != tiles_.end(); ++tile)
                    if (&*tile == *it) {
                        tiles_.splice(tiles_.begin(), tiles_, tile);
                        break;
                    }
        for (const BitmapCache::Area& region : blank) {
            std::list<BitmapCache::CachedTile<Bitmap>*> fallback;
            for (auto& tile : fallback_)
                if (tile.scope & BitmapCache::AllScopes)
                    fallback.push_back(&tile);
            Blit::PlacePageTiles(region, preference, true, fallback, blits, nullptr);
        }
        if (!missing.empty())
            requestArea(area, missing, callback ? callback : PixelCallback([](const Rect<long, 0u>&) {}), perTile);
        std::pair<bool, Bitmap> result{missing.empty(), Blit::ComposeBlits(blits)};
        BitmapCache::EvictTiles(tiles_, tileCount_, totalPixels_, pixelBudget_);
        return result;
    }

    // Cancels the open requests whose match equals keep: a request matches
    // when the preference accepts its density against the wanted one (its
    // step one pixel) and, unless the rectangle is degenerate, its area
    // overlaps the rectangle. A request of the base bitmap stays (every
    // later view falls back on it); only CancelAll ends it.
    void Cancel(std::int32_t preference, const Point<double, 0u>& density, const Rect<double, 0u>& rect, bool keep)
    {
        for (ReqEntry& entry : requests_) {
            const std::int32_t state = entry.request->state;
            if ((state != 0 && state != 1) || entry.scope == BitmapCache::ScopeBase)
                continue;
            const Point<double, 0u> step(1.0 / BitmapCache::WidthOf(entry.area),
                                         1.0 / BitmapCache::HeightOf(entry.area));
            bool match = BitmapCache::AcceptsDensity(preference, BitmapCache::DensityOf(entry.area), density, step);
            if (match && !BitmapCache::IsDegenerate(rect))
                match = BitmapCache::Overlaps(entry.area.area, rect);
            if (match == keep)
                worker_->Cancel(entry.request);
        }
    }

    // Cancels every open request; synchronous: also waits for each and
    // discards its tile (rethrowing a failed job's error).
    void CancelAll(BitmapCache::SyncSpec sync)
    {
        for (ReqEntry& entry : requests_)
            worker_->Cancel(entry.request);
        if (sync != BitmapCache::Synchronous)
            return;
        Tiles discarded;
        while (!requests_.empty())
            Settle(requests_.begin(), &discarded);
    }

    // Cancels the requests and gives scope 4 to the tiles overlapping the
    // rectangle (all of them for a degenerate rectangle); with remove those
    // tiles go.
    void Invalidate(const Rect<double, 0u>& rect, bool remove)
    {
        const bool all = BitmapCache::IsDegenerate(rect);
        for (ReqEntry& entry : requests_)
            if (all || BitmapCache::Overlaps(entry.area.area, rect))
                worker_->Cancel(entry.request);
        for (auto& tile : tiles_)
            if (all || BitmapCache::Overlaps(tile.tile.area.area, rect))
                tile.scope = BitmapCache::ScopeInvalidated;
        if (!remove)
            return;
        for (auto it = tiles_.begin(); it != tiles_.end();)
            if (it->scope == BitmapCache::ScopeInvalidated) {
                totalPixels_ -= it->Pixels();
                --tileCount_;
                it = tiles_.erase(it);
            } else {
                ++it;
            }
    }

private:
    // Collects the finished requests: done ones become tiles (a stored error
    // is rethrown), cancelled ones go, a failed one goes and its error is
    // rethrown; open ones stay.
    void Harvest()
    {
        for (auto it = requests_.begin(); it != requests_.end();) {
            const std::int32_t state = it->request->state;
            if (state == 2) {
                const auto request = it->request;
                const std::int32_t scope = it->scope;
                it = requests_.erase(it);
                Keep(request->future.get(), scope, tiles_);
            } else if (state == 4) {
                it = requests_.erase(it);
            } else if (state == 5) {
                // The entry goes first; a stored tile is discarded.
                const auto request = it->request;
                it = requests_.erase(it);
                request->future.get();
            } else {
                ++it;
            }
        }
    }

    void Keep(const BitmapCache::Tile<Picture>& tile, std::int32_t scope, Tiles& into)
    {
        Tiles& target = into;
        target.emplace_front(BitmapCache::Tile<Bitmap>{tile.area, Blit::ToBitmap(tile.bitmap)},
                             scope == BitmapCache::AllScopes ? defaultScope_ : scope);
        if (&target == &tiles_) {
            ++tileCount_;
            totalPixels_ += target.front().Pixels();
        }
    }

    // Waits for the entry's request to settle and drops the entry: a done
    // tile goes into the list, a failed job's error is rethrown, as is an
    // error that is there while the state never became final.
    void Settle(typename std::list<ReqEntry>::iterator entry, Tiles* into)
    {
        const auto request = entry->request;
        const std::int32_t scope = entry->scope;
        request->future.wait();
        for (;;) {
            const std::int32_t state = request->state;
            if (state == 2) {
                requests_.erase(entry);
                Keep(request->future.get(), scope, *into);
                return;
            }
            if (state == 4) {
                requests_.erase(entry);
                return;
            }
            if (state == 5) {
                requests_.erase(entry);
                request->future.get();
                return;
            }
            try {
                request->future.get();
            } catch (...) {
                requests_.erase(entry);
                throw;
            }
            // The value is there; the state follows at once.
            std::this_thread::yield();
        }
    }

    Tiles tiles_;
    std::uint64_t tileCount_ = 0;
    std::uint64_t totalPixels_ = 0;
    std::int32_t defaultScope_ = BitmapCache::ScopeDetail;
    Tiles fallback_;
    Document document_;
    Worker* worker_;
    std::list<ReqEntry> requests_;
    BitmapCache::TilingSettings tiling_;
    bool touchUsed_ = true;
    std::uint64_t pixelBudget_ = 0;
};

} // namespace Halvorn
