// The page bitmap cache over a worker whose tiles are numbers: the tile
// grid, the base bitmap size, reuse of open requests, the collection of
// finished and failed requests, synchronous requests, cancelling,
// invalidation, the callbacks of split requests and the eviction.
#include "Drawing/BitmapCacheBase.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace Halvorn;
using namespace Halvorn::BitmapCache;

namespace {

Area MakeArea(double x0, double y0, double x1, double y1, long px0, long py0, long px1, long py1)
{
    return {Rect<double, 0u>(Point<double, 0u>(x0, y0), Point<double, 0u>(x1, y1)),
            Rect<long, 0u>(Point<long, 0u>(px0, py0), Point<long, 0u>(px1, py1))};
}

Rect<double, 0u> R(double x0, double y0, double x1, double y1)
{
    return Rect<double, 0u>(Point<double, 0u>(x0, y0), Point<double, 0u>(x1, y1));
}

// Tiles are the document number; a negative document fails; while closed
// the work waits.
class NumberWorker : public AsyncWorker<std::tuple<int, Area>, Tile<int>> {
public:
    explicit NumberWorker(bool open = true) : AsyncWorker(1), open_(open) {}
    // Stopping here, not in the base destructor, ends the job thread while the mutex, the
    // condition and the Work and Abort overrides it uses still exist.
    ~NumberWorker() override { Stop(); }
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

protected:
    Tile<int> Work(const std::tuple<int, Area>& input, Request<Tile<int>>&, std::any&) override
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return open_; });
        if (std::get<0>(input) < 0)
            throw Error("tile failed");
        const Area& area = std::get<1>(input);
        // The millimetre area is kept, but the pixel rectangle only carries the size: its first
        // corner is (width, height) and its second (0, 0), so the position is lost and the corners
        // are in descending order.
        return {Area{area.area,
                     Rect<long, 0u>(Point<long, 0u>(area.PixelWidth(), area.PixelHeight()), Point<long, 0u>(0, 0))},
                std::get<0>(input)};
    }
    // A work that waits at the latch can only return once it opens, so aborting opens it; it stays
    // open for the works after that.
    void Abort(std::any&) override { Open(); }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_;
};

// Covers an area with the first candidate of its density that contains it.
struct NumberBlit {
    using Picture = int;
    using BlitList = std::vector<int>;
    static int ToBitmap(int picture) { return picture; }
    // Both result lists empty means the area is covered, while an area that no tile covers comes
    // back whole in the second list. The unnamed flag is ignored, and an area is not pieced
    // together from several tiles.
    static std::pair<std::vector<Area>, std::vector<Area>> PlacePageTiles(const Area& area, std::int32_t preference,
                                                                          bool, std::list<CachedTile<int>*>& tiles,
                                                                          BlitList& blits,
                                                                          std::list<CachedTile<int>*>* used)
    {
        for (auto it = tiles.begin(); it != tiles.end(); ++it) {
            const Area& a = (*it)->tile.area;
            // Shared edges count as contained, so a tile from 0 to 10 mm serves a request for
            // exactly 0 to 10; a tile that covers only part is passed over.
            if (MinX(a) <= MinX(area) && MaxX(area) <= MaxX(a) && MinY(a) <= MinY(area) && MaxY(area) <= MaxY(a) &&
                AcceptsDensity(preference, (*it)->density, DensityOf(area), (*it)->step)) {
                blits.push_back((*it)->tile.bitmap);
                if (used)
                    used->push_back(*it);
                // The iterator is dead after the erase, so the bitmap and the used entry are taken
                // first and the loop is left at once. Only the pointer leaves the candidate list;
                // the tile itself is untouched.
                tiles.erase(it);
                return {};
            }
        }
        return {{}, {area}};
    }
    static int ComposeBlits(const BlitList& blits) { return blits.empty() ? 0 : blits.front(); }
};

using Cache = BitmapCacheBase<int, int, NumberBlit>;

// Until every open request is final (its value comes just before its state).
void WaitAll(const Cache& cache)
{
    // Needs an open worker, or this blocks. Waiting does not rethrow a work's error, so it serves
    // failing caches as well, and it leaves the finished entries in the cache's list.
    for (const auto& entry : cache.Requests()) {
        entry.request->future.wait();
        while (!IsFinalRequestState(entry.request->state))
            std::this_thread::yield();
    }
}

} // namespace

TEST(BitmapCache, SplitAreaByTheTilingFlags)
{
    // 600 x 300 pixels over 600 x 300 mm from (0, 0), tiles of 256 x 256.
    const Area area = MakeArea(0, 0, 600, 300, 0, 0, 600, 300);
    TilingSettings tiling{1, 256, 256, Point<double, 0u>(0, 0)};
    // Both flags give the same grid: 600 / 256 needs 3 columns and 300 / 256 needs 2 rows, row by
    // row. Piece 2 starts at pixel 512 and piece 3 opens the second row at 256. Tiles keep their
    // full size past the area, so the last ends at 3 x 256 = 768 mm.
    for (const std::int32_t flags : {1, 5}) {
        tiling.flags = flags;
        const auto grid = SplitArea(tiling, area);
        ASSERT_EQ(grid.size(), 6u) << flags;
        EXPECT_EQ(grid[2].pixels.first.x, 512);
        EXPECT_EQ(grid[3].pixels.first.y, 256);
        EXPECT_DOUBLE_EQ(MaxX(grid[5]), 768.0);
    }
    tiling.flags = 3;
    const auto merged = SplitArea(tiling, area);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].PixelWidth(), 768);
    EXPECT_EQ(merged[0].PixelHeight(), 512);
    // Bit value 2 alone: one piece grown to the tile size.
    for (const std::int32_t flags : {2, 6}) {
        tiling.flags = flags;
        const auto grown = SplitArea(tiling, MakeArea(10, 10, 110, 60, 0, 0, 100, 50));
        ASSERT_EQ(grown.size(), 1u);
        EXPECT_EQ(grown[0].PixelWidth(), 256);
        EXPECT_EQ(grown[0].PixelHeight(), 256);
        EXPECT_DOUBLE_EQ(MinX(grown[0]), 10.0);
        EXPECT_DOUBLE_EQ(MaxX(grown[0]), 266.0);
    }
    tiling.flags = 0;
    EXPECT_EQ(SplitArea(tiling, area).size(), 1u);
    tiling.flags = 4;
    try {
        SplitArea(tiling, area);
        ADD_FAILURE();
    } catch (const Bug& bug) {
        EXPECT_EQ(JoinTexts(bug, "\n"), "Somebody forgot to handle a non-null auto-tiling option: 4");
    }
}

TEST(BitmapCache, BaseBitmapSize)
{
    struct Case {
        double width, height;
        long x, y;
    };
    // The small page gets about 2.95 pixels per mm both ways (295 / 100, 148 / 50). The large one
    // would pass 1024 x 768 at that density and gets just that size, 2.05 by 2.56 per mm, so its
    // proportions are not kept.
    for (const Case& c : {Case{500, 300, 1024, 768}, Case{100, 50, 295, 148}}) {
        const Point<long, 0u> size = BaseBitmapSize(Point<double, 0u>(c.width, c.height));
        EXPECT_EQ(size.x, c.x);
        EXPECT_EQ(size.y, c.y);
    }
}

TEST(BitmapCache, EvictionTakesInvalidatedThenDetailTilesFromTheOldest)
{
    NumberWorker worker;
    Cache cache(1, worker);
    // Oldest first: three invalidated tiles of 65536 pixels, a detail tile
    // and the base bitmap; 1,100,000 pixels in all.
    for (int i = 0; i < 3; ++i)
        cache.AddTile({MakeArea(0, 0, 1, 1, 0, 0, 256, 256), i}, ScopeInvalidated);
    cache.AddTile({MakeArea(0, 0, 1, 1, 0, 0, 900000, 1), 3}, ScopeDetail);
    cache.AddTile({MakeArea(0, 0, 1, 1, 0, 0, 3392, 1), 4}, ScopeBase);
    ASSERT_EQ(cache.TotalPixels(), 1100000u);
    // EvictTiles works on this list and updates both counters by reference. The newest tile is in
    // front, so the oldest go from the back.
    auto tiles = cache.GetTiles();
    std::uint64_t count = cache.TileCount(), total = cache.TotalPixels();
    EvictTiles(tiles, count, total, 0);
    EXPECT_EQ(count, 5u);
    EvictTiles(tiles, count, total, 1000000);
    // 1,100,000 - 65,536 = 1,034,464 is still over the limit, and the second eviction brings it to
    // 968,928. Eviction stops there, so the newest invalidated tile, number 2, is left at the
    // back.
    EXPECT_EQ(total, 968928u);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(tiles.back().tile.bitmap, 2);
    // Below the detail tile the base bitmap alone stays.
    EvictTiles(tiles, count, total, 1);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles.front().scope, ScopeBase);
}

TEST(BitmapCache, OpenRequestsAreReusedWithinATenthOfAPixelPerMillimetre)
{
    NumberWorker worker(false);
    Cache cache(1, worker);
    cache.Request(MakeArea(0, 0, 100, 100, 0, 0, 1000, 1000), ScopeDetail, {});
    // Contained, at the same density and at 0.1 more: the same request.
    cache.Request(MakeArea(20, 20, 50, 50, 0, 0, 300, 300), ScopeDetail, {});
    // 10.1 against 10 pixels per mm: a difference of exactly one step still matches, while the
    // 10.11 below does not.
    cache.Request(MakeArea(0, 0, 100, 100, 0, 0, 1010, 1010), ScopeDetail, {});
    EXPECT_EQ(cache.Requests().size(), 1u);
    // At 0.11 more, or reaching outside: new requests.
    cache.Request(MakeArea(0, 0, 100, 100, 0, 0, 1011, 1011), ScopeDetail, {});
    cache.Request(MakeArea(50, 50, 150, 150, 0, 0, 1000, 1000), ScopeDetail, {});
    EXPECT_EQ(cache.Requests().size(), 3u);
    worker.Open();
}

TEST(BitmapCache, FinishedRequestsBecomeTilesFailedOnesRethrow)
{
    NumberWorker worker;
    {
        Cache cache(7, worker);
        const auto first = cache.RequestBitmap(R(0, 0, 10, 10), Point<long, 0u>(100, 100), PreferEqual);
        // The first call finds no tile and only leaves a request; the tile enters the cache in the
        // next call, not when the work ends.
        EXPECT_FALSE(first.first);
        EXPECT_EQ(cache.Requests().size(), 1u);
        WaitAll(cache);
        // The finished tile is collected and covers the area now.
        const auto second = cache.RequestBitmap(R(0, 0, 10, 10), Point<long, 0u>(100, 100), PreferEqual);
        EXPECT_TRUE(second.first);
        EXPECT_EQ(second.second, 7);
        EXPECT_EQ(cache.TileCount(), 1u);
        EXPECT_EQ(cache.TotalPixels(), 10000u);
        EXPECT_EQ(cache.GetTiles().front().scope, ScopeDetail);
    }
    Cache failing(-1, worker);
    failing.RequestBitmap(R(0, 0, 10, 10), Point<long, 0u>(100, 100), PreferEqual);
    WaitAll(failing);
    // The call that collects the failure throws it, even though it asks for another area.
    EXPECT_THROW(failing.RequestBitmap(R(20, 20, 30, 30), Point<long, 0u>(100, 100), PreferEqual), Error);
    // The failed entry went before the error was rethrown.
    EXPECT_EQ(failing.Requests().size(), 0u);
}

TEST(BitmapCache, SynchronousRequestsWaitAndEndAfterTheWorkerStops)
{
    NumberWorker worker;
    Cache cache(3, worker);
    cache.Acquire(R(0, 0, 50, 30), Point<long, 0u>(148, 89), Synchronous, ScopeBase);
    ASSERT_EQ(cache.TileCount(), 1u);
    EXPECT_EQ(cache.GetTiles().front().scope, ScopeBase);
    EXPECT_TRUE(cache.Requests().empty());

    Cache failing(-1, worker);
    EXPECT_THROW(failing.Acquire(R(0, 0, 5, 5), Point<long, 0u>(5, 5), Synchronous, ScopeBase), Error);
    EXPECT_TRUE(failing.Requests().empty());

    // After the worker stopped a synchronous request ends at once.
    worker.Stop();
    Cache late(3, worker);
    late.Acquire(R(0, 0, 50, 30), Point<long, 0u>(148, 89), Synchronous, ScopeBase);
    // Unlike a failed work, a stopped worker is no error here: the call returns without a tile and
    // leaves no request.
    EXPECT_EQ(late.TileCount(), 0u);
    EXPECT_TRUE(late.Requests().empty());
}

TEST(BitmapCache, CancelByResolutionAndView)
{
    NumberWorker worker(false);
    Cache cache(1, worker);
    // 1000 x 1000 pixels over 10 x 10 mm: 100 per mm, step 0.1.
    const auto entry = cache.Request(MakeArea(0, 0, 10, 10, 0, 0, 1000, 1000), ScopeDetail, {});
    const auto request = entry->request;
    // The base bitmap's request, at another density, outlives every view's cancel.
    const auto base = cache.Request(MakeArea(0, 0, 10, 10, 0, 0, 47, 47), ScopeBase, {})->request;
    // 100.2 is 0.2 away from the request's 100 per mm, more than its step of 0.1, so the request
    // is not matched.
    cache.Cancel(PreferEqual, Point<double, 0u>(100.2, 100), Rect<double, 0u>(), true);
    // States 0 and 1 both mean still open, depending on whether the job thread has taken the
    // request; 3 and 4 mean cancelled.
    EXPECT_LE(request->state, 1);
    // In view but not at the view's density: kept when keep is true for matches only.
    cache.Cancel(PreferEqual, Point<double, 0u>(100, 100), R(20, 20, 30, 30), true);
    EXPECT_LE(request->state, 1);
    cache.Cancel(PreferEqual, Point<double, 0u>(100, 100), R(5, 5, 30, 30), false);
    EXPECT_LE(request->state, 1);
    // A matching density with an empty view cancels the request. The base bitmap's 4.7 per mm is
    // far from 100.
    cache.Cancel(PreferEqual, Point<double, 0u>(100, 100), Rect<double, 0u>(), true);
    EXPECT_GE(request->state, 3);
    EXPECT_LE(base->state, 1) << "the base bitmap's request";
    cache.CancelAll(Asynchronous);
    EXPECT_GE(base->state, 3);
    worker.Open();
}

TEST(BitmapCache, InvalidateOverlappingTilesAndRequests)
{
    NumberWorker worker(false);
    Cache cache(1, worker);
    cache.AddTile({MakeArea(0, 0, 10, 10, 0, 0, 10, 10), 1}, ScopeDetail);
    const auto request = cache.Request(MakeArea(0, 0, 10, 10, 0, 0, 10, 10), ScopeDetail, {})->request;
    cache.Invalidate(R(10, 0, 20, 10), false); // touches only
    EXPECT_EQ(cache.GetTiles().front().scope, ScopeDetail);
    EXPECT_LE(request->state, 1);
    // An overlap of 0.01 mm is enough. With true the tile leaves the cache and its pixel count,
    // and the open request over the area is cancelled.
    cache.Invalidate(R(9.99, 0, 20, 10), true);
    EXPECT_EQ(cache.TileCount(), 0u);
    EXPECT_EQ(cache.TotalPixels(), 0u);
    EXPECT_GE(request->state, 3);
    worker.Open();
}

TEST(BitmapCache, SplitRequestsCallBackPerTileOrOnceForAll)
{
    for (const bool perTile : {true, false}) {
        NumberWorker worker;
        std::mutex lock;
        std::vector<Rect<long, 0u>> heard;
        {
            Cache cache(1, worker);
            cache.SetTiling(TilingSettings{1, 256, 256, Point<double, 0u>(0, 0)});
            // 768 x 256 pixels: three grid tiles.
            const auto result = cache.RequestBitmap(
                R(0, 0, 768, 256), Point<long, 0u>(768, 256), PreferEqual,
                [&](const Rect<long, 0u>& r) {
                    std::lock_guard guard(lock);
                    heard.push_back(r);
                },
                perTile);
            EXPECT_FALSE(result.first);
            EXPECT_EQ(cache.Requests().size(), 3u);
            WaitAll(cache);
            // Stopping first means no callback is still running when the list is read below
            // without the lock.
            worker.Stop();
        }
        ASSERT_EQ(heard.size(), perTile ? 3u : 1u);
        if (!perTile) {
            // The corners can come in either order, hence the absolute value. 768 is the whole
            // request's width, where a single tile would give 256.
            EXPECT_EQ(std::abs(heard[0].first.x - heard[0].second.x), 768);
        }
    }
}

TEST(BitmapCache, ACopyInvalidatesItsTilesAndCancelsItsRequests)
{
    NumberWorker worker(false);
    Cache cache(1, worker);
    cache.AddTile({MakeArea(0, 0, 10, 10, 0, 0, 10, 10), 1}, ScopeDetail);
    const auto request = cache.Request(MakeArea(0, 0, 10, 10, 0, 0, 10, 10), ScopeDetail, {})->request;
    // Copying changes the source as well: its open request is cancelled, though its tile keeps the
    // detail scope. In the copy the tile counts as invalidated.
    const Cache copy(cache);
    EXPECT_EQ(copy.GetTiles().front().scope, ScopeInvalidated);
    EXPECT_EQ(cache.GetTiles().front().scope, ScopeDetail);
    EXPECT_GE(request->state, 3);
    worker.Open();
}
