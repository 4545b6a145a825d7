#include "Offset/SelfMeetings.h"

#include "Offset/IntersectionTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace Halvorn {

namespace {

using Piece = LoopDetection::TiePathLengthSum;
using PieceEdge = IntersectEdge<Piece>;

constexpr std::size_t none = static_cast<std::size_t>(-1);

// A level to sort: the ordered bits of its y and the edge whose top it is.
using Key = std::pair<std::uint64_t, std::size_t>;

// The bits of a double as an unsigned number in the order of the values
// (-0 just below +0, which compare equal and share a level).
std::uint64_t OrderedBits(double y)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(y);
    return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
}

double FromOrderedBits(std::uint64_t bits)
{
    return std::bit_cast<double>(bits >> 63 ? bits & ~(std::uint64_t{1} << 63) : ~bits);
}

// Sorts the keys by their bits: a radix sort of 11 bits a pass, passing over
// the digits that all keys share; few keys are sorted by comparison.
void SortKeys(std::vector<Key>& keys, std::vector<Key>& spare)
{
    if (keys.size() < 512) {
        std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.first < b.first; });
        return;
    }
    constexpr int bits = 11;
    constexpr std::size_t radix = std::size_t{1} << bits;
    spare.resize(keys.size());
    std::array<std::size_t, radix> counts;
    for (int shift = 0; shift < 64; shift += bits) {
        counts.fill(0);
        for (const Key& key : keys)
            ++counts[(key.first >> shift) & (radix - 1)];
        if (counts[(keys.front().first >> shift) & (radix - 1)] == keys.size())
            continue;
        std::size_t sum = 0;
        for (std::size_t& count : counts) {
            const std::size_t c = count;
            count = sum;
            sum += c;
        }
        for (const Key& key : keys)
            spare[counts[(key.first >> shift) & (radix - 1)]++] = key;
        keys.swap(spare);
    }
}

// An entry of the active list, which only grows: an entry whose edge has
// ended below the sweep level is passed over, and one whose edge has handed
// over to its successor within the level is dead.
struct Active {
    std::size_t edge;
    double xMin, xMax;
    // The edge's x at the level of that number, once asked for there.
    double x;
    std::size_t xLevel;
};

// An entry in a bucket, with what the scan of the bucket tests.
struct Slot {
    std::size_t id;
    double xMin, xMax, top;
};

// The working room of a sweep, kept per thread from sweep to sweep, so that
// the offsets of a pocket, swept one after the other, reuse it.
struct SweepRoom {
    std::vector<PieceEdge> edges;
    std::vector<std::size_t> successor;
    std::vector<std::size_t> topLevel;
    std::vector<std::pair<double, std::size_t>> minima;
    std::vector<double> levels;
    std::vector<std::pair<std::uint64_t, std::size_t>> keys, spare;
    std::vector<Active> active;
    std::vector<std::size_t> firstEnding, lastEnding, nextEnding;
    std::vector<std::vector<Slot>> buckets;
    std::vector<std::uint8_t> dead;
    std::vector<std::size_t> seen;
    std::vector<std::size_t> candidates;
};

// The sweep of NextScanbeam level by level, over the edges of one piece.
// Instead of testing a new edge against every active entry, the entries are
// kept in buckets by their x range, and only those of the buckets that the
// new edge's x range touches are tested, in the order of the active list.
class SelfSweep {
public:
    SelfSweep(const Piece& piece, bool closed, SweepRoom& room) : room_(room)
    {
        minima_.clear();
        levels_.clear();
        keys_.clear();
        active_.clear();
        nextEnding_.clear();
        seen_.clear();
        dead_.clear();
        // The edges in curve order, in the edge objects of earlier sweeps
        // where there are enough (each field the sweep reads is set anew);
        // their predecessors point into the vector, which is not resized
        // afterwards.
        std::size_t count = 0;
        ForEachEdgeOf(piece, closed, [&](std::size_t, std::size_t) { ++count; });
        if (edges_.size() < count)
            edges_.resize(count);
        ForEachEdgeOf(piece, closed, [&](std::size_t from, std::size_t to) {
            PieceEdge& edge = edges_[count_];
            edge.reversed = false;
            SetEdgeEnds(edge, piece, from, to);
            edge.predecessor = count_ > 0 ? &edges_[count_ - 1] : nullptr;
            ++count_;
        });
        if (count_ == 0)
            return;
        if (closed)
            edges_.front().predecessor = &edges_[count_ - 1];

        successor_.assign(count_, none);
        ForEachBound(
            count_, [&](std::size_t i) { return edges_[i].reversed; },
            [&](std::size_t begin, std::size_t end, bool reversed) {
                if (reversed) {
                    for (std::size_t k = begin + 1; k < end; ++k)
                        successor_[k] = k - 1;
                    AddBound(end - 1);
                } else {
                    for (std::size_t k = begin; k + 1 < end; ++k)
                        successor_[k] = k + 1;
                    AddBound(begin);
                }
            });
        std::stable_sort(minima_.begin(), minima_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        // The levels: every bound's bottom y and every edge's top y, sorted
        // once, each edge told the position of its top there.
        for (std::size_t e = 0; e < count_; ++e)
            keys_.push_back({OrderedBits(edges_[e].top.y), e});
        SortKeys(keys_, spare_);
        topLevel_.resize(count_);
        for (const Key& key : keys_) {
            const double value = FromOrderedBits(key.first);
            if (levels_.empty() || levels_.back() != value)
                levels_.push_back(value);
            if (key.second != none)
                topLevel_[key.second] = levels_.size() - 1;
        }
        firstEnding_.assign(levels_.size(), none);
        lastEnding_.assign(levels_.size(), none);

        double left = edges_.front().MinX(), right = edges_.front().MaxX();
        for (std::size_t e = 0; e < count_; ++e) {
            const PieceEdge& edge = edges_[e];
            left = std::fmin(left, edge.MinX());
            right = std::fmax(right, edge.MaxX());
        }
        const std::size_t buckets = std::clamp<std::size_t>(count_ / edgesPerBucket, 1, maxBuckets);
        left_ = left;
        scale_ = right > left ? static_cast<double>(buckets) / (right - left) : 0.0;
        buckets_.resize(buckets);
        for (std::vector<Slot>& bucket : buckets_)
            bucket.clear();
    }

    std::vector<PieceMeeting> Run()
    {
        std::size_t nextMinimum = 0;
        for (level_ = 0; level_ < levels_.size(); ++level_) {
            const double y = levels_[level_];
            t_ = y;

            // Bounds that go on: the entries whose edge ends here, in the
            // order of the active list, also those appended on the way.
            for (std::size_t id = firstEnding_[level_]; id != none; id = nextEnding_[id]) {
                if (dead_[id])
                    continue;
                const std::size_t e = active_[id].edge;
                const PieceEdge& edge = edges_[e];
                if (successor_[e] == none)
                    continue;
                active_[id].xLevel = level_;
                active_[id].x = y == edge.bottom.y ? edge.bottom.x : edge.top.x;
                Insert(successor_[e]);
                if (!edge.IsHorizontal())
                    dead_[id] = 1;
                else
                    successor_[e] = none;
            }

            // Bounds that begin here, with the horizontal edges at their foot.
            while (nextMinimum < minima_.size() && minima_[nextMinimum].first <= y) {
                std::size_t e = minima_[nextMinimum++].second;
                Insert(e);
                while (edges_[e].top.y == y && successor_[e] != none) {
                    const std::size_t next = successor_[e];
                    successor_[e] = none;
                    Insert(next);
                    e = next;
                }
            }
        }
        return std::move(meetings_);
    }

private:
    // Sizes the buckets so that each holds a few edges of the piece.
    static constexpr std::size_t edgesPerBucket = 8;
    static constexpr std::size_t maxBuckets = 4096;

    // Enters a bound; the tops of its edges are among the levels anyway.
    void AddBound(std::size_t lowest)
    {
        minima_.emplace_back(edges_[lowest].bottom.y, lowest);
        keys_.push_back({OrderedBits(edges_[lowest].bottom.y), none});
    }

    std::size_t BucketOf(double x) const
    {
        const double k = std::floor((x - left_) * scale_);
        return k <= 0.0 ? 0 : std::min(buckets_.size() - 1, static_cast<std::size_t>(k));
    }

    // InsertEdge: the edge against every live entry before it whose x range
    // meets its own, in the order of the active list.
    void Insert(std::size_t index)
    {
        const PieceEdge& e = edges_[index];
        const double h = e.XAt(t_);
        const double xMin = e.MinX(), xMax = e.MaxX();
        const std::size_t id = active_.size();
        const std::size_t from = BucketOf(xMin), to = BucketOf(xMax);

        candidates_.clear();
        for (std::size_t b = from; b <= to; ++b) {
            std::vector<Slot>& bucket = buckets_[b];
            std::size_t kept = 0;
            for (const Slot& slot : bucket) {
                if (dead_[slot.id] || t_ > slot.top)
                    continue;
                bucket[kept++] = slot;
                if (slot.xMax < xMin || xMax < slot.xMin || seen_[slot.id] == id)
                    continue;
                seen_[slot.id] = id;
                candidates_.push_back(slot.id);
            }
            bucket.resize(kept);
        }
        std::sort(candidates_.begin(), candidates_.end());

        active_.push_back({index, xMin, xMax, h, level_});
        dead_.push_back(0);
        seen_.push_back(none);
        nextEnding_.push_back(none);
        const std::size_t top = topLevel_[index];
        (firstEnding_[top] == none ? firstEnding_[top] : nextEnding_[lastEnding_[top]]) = id;
        lastEnding_[top] = id;
        for (std::size_t b = from; b <= to; ++b)
            buckets_[b].push_back({id, xMin, xMax, e.top.y});

        for (std::size_t other : candidates_) {
            Active& entry = active_[other];
            const PieceEdge& a = edges_[entry.edge];
            if (entry.xLevel != level_) {
                entry.x = a.XAt(t_);
                entry.xLevel = level_;
            }
            double y = 0.0;
            Interval onA, onE;
            if (MeetEdges(e, h, a, entry.x, t_, y, onA, onE))
                meetings_.push_back({e.bottomInfo->position, e.topInfo->position, onE, a.bottomInfo->position,
                                     a.topInfo->position, onA});
        }
    }

    SweepRoom& room_;
    std::vector<PieceEdge>& edges_ = room_.edges;
    // The edges of this piece: the first count_ of edges_.
    std::size_t count_ = 0;
    std::vector<std::size_t>& successor_ = room_.successor;
    // The position in levels_ of each edge's top y.
    std::vector<std::size_t>& topLevel_ = room_.topLevel;
    // The lowest edge of every bound by its bottom y, in order of entry.
    std::vector<std::pair<double, std::size_t>>& minima_ = room_.minima;
    std::vector<double>& levels_ = room_.levels;
    // The levels to sort: the value's ordered bits and the edge whose top it
    // is (none for a bound's bottom).
    std::vector<Key>& keys_ = room_.keys;
    std::vector<Key>& spare_ = room_.spare;
    std::vector<Active>& active_ = room_.active;
    // For each level the entries whose edge ends there, linked in the order
    // of the active list.
    std::vector<std::size_t>&firstEnding_ = room_.firstEnding, &lastEnding_ = room_.lastEnding,
    &nextEnding_ = room_.nextEnding;
    // The live entries by the buckets their x range touches.
    std::vector<std::vector<Slot>>& buckets_ = room_.buckets;
    // Set for an entry whose edge has handed over to its successor.
    std::vector<std::uint8_t>& dead_ = room_.dead;
    double left_ = 0.0, scale_ = 0.0;
    // The entry last found a candidate of: an entry is tested once.
    std::vector<std::size_t>& seen_ = room_.seen;
    std::vector<std::size_t>& candidates_ = room_.candidates;
    std::vector<PieceMeeting> meetings_;
    std::size_t level_ = 0;
    double t_ = 0.0;
};

} // namespace

std::vector<PieceMeeting> FindSelfMeetings(const LoopDetection::TiePathLengthSum& piece, bool closed)
{
    thread_local SweepRoom room;
    return SelfSweep(piece, closed, room).Run();
}

} // namespace Halvorn
