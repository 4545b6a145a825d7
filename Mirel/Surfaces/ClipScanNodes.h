// The ordered lists of the clipping sweep: the edges of a scan node by key
// (equal keys in order of entry, as in a multimap) and the scan nodes of a
// level by x (each x once, as in a map). Both are sorted vectors, so that
// the sweep walks contiguous memory, and the node list keeps the storage of
// cleared nodes for the next level's rebuild instead of freeing it. A list
// of edges can keep their reach beside them for the neighbour search, and
// the node list the span of each run of nodes and of all nodes from a place
// on, so that the search passes over a run, or the rest of the list, at
// once.
#pragma once

#include "Offset/Edge.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvorn {

namespace Detail {

// Where an entry of the key goes into the sorted items: after every entry
// whose key is not above it (the end when it is not below the last key).
template <class Items>
auto KeyedInsertPlace(Items& items, double key)
{
    if (items.empty() || !(key < items.back().first))
        return items.end();
    return std::upper_bound(items.begin(), items.end(), key, [](double k, const auto& e) { return k < e.first; });
}

// The first of the sorted items whose key is not below the key; the end
// when none.
template <class Items>
auto KeyedLowerBound(Items& items, double key)
{
    return std::lower_bound(items.begin(), items.end(), key, [](const auto& e, double k) { return e.first < k; });
}

} // namespace Detail

template <class P>
class ReachedList;

template <class V>
class KeyedList {
    // A reached list hands its entries over in their storage.
    template <class P>
    friend class ReachedList;

public:
    using value_type = std::pair<double, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Inserts the value after every entry whose key is not above the key;
    // gives its place.
    iterator emplace(double key, V value)
    {
        // Mostly the entries come in order of their keys: the short way is
        // kept apart, so that callers take it in place.
        if (!items_.empty() && key < items_.back().first)
            return EmplaceInside(key, std::move(value));
        items_.emplace_back(key, std::move(value));
        return std::prev(items_.end());
    }

    // The first entry whose key is not below the key; end() when none.
    iterator lower_bound(double key) { return Detail::KeyedLowerBound(items_, key); }

    // Drops every entry, keeping the storage.
    void clear() { items_.clear(); }

    // Exchanges the entries and their storage with the other list.
    void swap(KeyedList& other) noexcept { items_.swap(other.items_); }
    friend void swap(KeyedList& a, KeyedList& b) noexcept { a.swap(b); }

private:
    // emplace for a key below the last entry's.
    [[gnu::noinline]] iterator EmplaceInside(double key, V value)
    {
        return items_.emplace(Detail::KeyedInsertPlace(items_, key), key, std::move(value));
    }

    std::vector<value_type> items_;
};

// An end of an edge as EdgeXAt reads it.
struct ReachEnd {
    double x = 0.0;
    double y = 0.0;
};

// Where an edge reaches: its x range and its top y, and the ends and the
// slope they come from.
struct EdgeReach {
    double minX = 0.0;
    double maxX = 0.0;
    double topY = 0.0;
    ReachEnd bottom;
    ReachEnd top;
    double slope = HorizontalSlope;

    // The edge's x at height y, as EdgeXAt gives it.
    double XAt(double y) const { return EdgeXAt(bottom, top, slope, y); }
};

// Where some edges reach together: the lowest minX, the highest maxX and
// the highest topY of their reaches; of no edges, minX +infinity and maxX
// and topY -infinity, which every finite test passes over.
struct EdgeSpan {
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double topY = -std::numeric_limits<double>::infinity();
};

// The span of the edges of two spans together.
inline EdgeSpan JoinedSpans(const EdgeSpan& a, const EdgeSpan& b)
{
    return {std::min(a.minX, b.minX), std::max(a.maxX, b.maxX), std::max(a.topY, b.topY)};
}

// A keyed list of edge pointers P (to edges with MinX(), MaxX(), ends and a
// slope) that keeps each edge's reach beside it, so that a search can pass
// over an edge by its reach without reading the edge. The reach is the one the edge
// had when it entered or was last refreshed: whoever changes the ends of an
// edge in the list refreshes it.
template <class P>
class ReachedList {
public:
    using value_type = std::pair<double, P>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Inserts the edge after every entry whose key is not above the key,
    // with its reach now; gives its place.
    [[gnu::always_inline]] iterator emplace(double key, P edge)
    {
        const EdgeReach reach = ReachOf(*edge);
        return emplace(key, std::move(edge), reach);
    }

    // As emplace, with the reach the edge is known to have.
    [[gnu::always_inline]] iterator emplace(double key, P edge, const EdgeReach& reach)
    {
        span_ = Joined(span_, reach);
        // Mostly the edges come in order of their keys: the short way is kept
        // apart, so that callers take it in place.
        if (!items_.empty() && key < items_.back().first)
            return EmplaceInside(key, std::move(edge), reach);
        const std::size_t place = items_.size();
        if (place == reaches_.size())
            GrowReaches();
        reaches_[place] = reach;
        items_.emplace_back(key, std::move(edge));
        return std::prev(items_.end());
    }

    // The first entry whose key is not below the key; end() when none.
    iterator lower_bound(double key) { return Detail::KeyedLowerBound(items_, key); }

    // The reach kept for the entry at the place.
    const EdgeReach& Reach(std::size_t place) const { return reaches_[place]; }

    // Gives the entry at the place the key, which must keep the entries in
    // order.
    void SetKey(std::size_t place, double key) { items_[place].first = key; }

    // The span of every entry's kept reach; that of no edges when the list
    // is empty.
    const EdgeSpan& Span() const { return span_; }

    // Reads the reach of the entry at the place anew from its edge.
    void Refresh(std::size_t place)
    {
        reaches_[place] = ReachOf(*items_[place].second);
        Respan();
    }

    // Reads every entry's reach anew.
    void RefreshAll()
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            reaches_[i] = ReachOf(*items_[i].second);
        Respan();
    }

    // Drops every entry, keeping the storage.
    void clear()
    {
        items_.clear();
        span_ = EdgeSpan{};
    }

    // Moves the one entry of this list, under the key, into the list, which
    // must be empty: the two exchange their entries' storage, and this list
    // is left empty.
    void MoveSoleEntryTo(KeyedList<P>& target, double key)
    {
        target.items_.swap(items_);
        target.items_.front().first = key;
        span_ = EdgeSpan{};
    }

    // Exchanges the entries, their reaches and storage with the other list.
    void swap(ReachedList& other) noexcept
    {
        std::swap(span_, other.span_);
        items_.swap(other.items_);
        reaches_.swap(other.reaches_);
    }
    friend void swap(ReachedList& a, ReachedList& b) noexcept { a.swap(b); }

private:
    // emplace for a key below the last entry's.
    [[gnu::noinline]] iterator EmplaceInside(double key, P edge, const EdgeReach& reach)
    {
        const auto at = Detail::KeyedInsertPlace(items_, key);
        const std::size_t count = items_.size();
        if (count == reaches_.size())
            GrowReaches();
        const auto place = reaches_.begin() + (at - items_.begin());
        std::move_backward(place, reaches_.begin() + static_cast<std::ptrdiff_t>(count),
                           reaches_.begin() + static_cast<std::ptrdiff_t>(count + 1));
        *place = reach;
        return items_.emplace(at, key, std::move(edge));
    }

    // More room for the reaches: the list's storage grows, not its entries.
    [[gnu::noinline]] void GrowReaches() { reaches_.resize(std::max<std::size_t>(2 * reaches_.size(), 4)); }

    template <class E>
    static EdgeReach ReachOf(const E& edge)
    {
        return {edge.MinX(), edge.MaxX(), edge.top.y, {edge.bottom.x, edge.bottom.y}, {edge.top.x, edge.top.y},
                edge.slope};
    }

    static EdgeSpan Joined(const EdgeSpan& a, const EdgeReach& b)
    {
        return {std::min(a.minX, b.minX), std::max(a.maxX, b.maxX), std::max(a.topY, b.topY)};
    }

    void Respan()
    {
        span_ = EdgeSpan{};
        for (std::size_t i = 0; i < items_.size(); ++i)
            span_ = Joined(span_, reaches_[i]);
    }

    // The span first, the one field a search passing over the list reads.
    EdgeSpan span_;
    std::vector<value_type> items_;
    // The reach of each entry, at the same place; the places from size() on
    // are room for more, so that an entry's reach is written without a
    // call.
    std::vector<EdgeReach> reaches_;
};

// N is the node type; it needs Clear(), which empties it for reuse, and for
// the spans of runs of nodes Span(), the span of its edges. The nodes stay
// where they were made, in blocks that the list keeps for its life: the
// list orders small entries, an x and the node's address, so that a node
// made left of others and a node that leaves shift only those. A cleared
// list hands its nodes out again in the order of their storage, so that a
// list refilled from left to right walks its nodes in the order they lie
// in memory.
template <class N>
class ScanNodeList {
    // A node in use, or kept for reuse past the nodes in use.
    struct Entry {
        double x;
        N* node;
    };

    template <bool Const>
    class Iterator;

public:
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    ScanNodeList() = default;
    ScanNodeList(const ScanNodeList&) = delete;
    ScanNodeList& operator=(const ScanNodeList&) = delete;
    ScanNodeList(ScanNodeList&&) = default;
    ScanNodeList& operator=(ScanNodeList&&) = default;

    iterator begin() { return iterator(entries_.data()); }
    iterator end() { return iterator(entries_.data() + count_); }
    const_iterator begin() const { return const_iterator(entries_.data()); }
    const_iterator end() const { return const_iterator(entries_.data() + count_); }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // The first node whose x is not below x; end() when none.
    iterator lower_bound(double x) { return begin() + static_cast<std::ptrdiff_t>(Place(x)); }

    // The node at exactly x and false when there is one; else a new empty
    // node there and true. Places of the nodes right of it change then; the
    // nodes stay where they are.
    std::pair<iterator, bool> try_emplace(double x)
    {
        // Mostly the nodes come from left to right: the short way is kept
        // apart, so that callers take it in place.
        if (count_ != 0 && !(entries_[count_ - 1].x < x)) {
            if (entries_[count_ - 1].x == x)
                return {end() - 1, false};
            return EmplaceInside(x);
        }
        if (count_ == entries_.size())
            Grow();
        entries_[count_].x = x;
        keptRuns_ = std::min(keptRuns_, count_ / runLength);
        // The kept spans from each place on hold the new empty node too.
        if (suffixFrom_ != noSuffix)
            suffix_.emplace_back();
        return {begin() + static_cast<std::ptrdiff_t>(count_++), true};
    }

    // A new last node at x, which must lie right of every node, that takes
    // over the contents of the node given by exchanging them with the
    // storage of an emptied one: the node given is left empty. Gives the new
    // node. No node moves.
    iterator AppendTaken(double x, N& node)
    {
        if (count_ == entries_.size())
            Grow();
        using std::swap;
        swap(*entries_[count_].node, node);
        entries_[count_].x = x;
        keptRuns_ = std::min(keptRuns_, count_ / runLength);
        // The kept spans from each place on miss the new node's.
        suffixFrom_ = noSuffix;
        return begin() + static_cast<std::ptrdiff_t>(count_++);
    }

    // Empties every node, keeping them for later use in the order of their
    // storage.
    void clear()
    {
        for (std::size_t i = 0; i < count_; ++i)
            entries_[i].node->Clear();
        if (!inStorageOrder_) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                entries_[i].node = &blocks_[i / blockLength][i % blockLength];
            inStorageOrder_ = true;
        }
        count_ = 0;
        keptRuns_ = 0;
        suffixFrom_ = noSuffix;
        ++moves_;
    }

    // Gives the nodes new xs in place, keeping their order: the node at
    // place i takes xs[i], or, where xs[i] is not a number, is emptied and
    // leaves the list, its storage kept for later use. xs holds one entry
    // for each node; the kept xs must rise strictly. Every place may change.
    void Reposition(const std::vector<double>& xs)
    {
        Reposition(xs, [](N&, double) {});
    }
    // As Reposition, calling visit(node, x) on each node that stays, with
    // its new x, so that the nodes are walked once.
    template <class Visit>
    void Reposition(const std::vector<double>& xs, const Visit& visit)
    {
        std::size_t i = 0;
        RepositionUntil([&](N& node, std::size_t) {
            const double x = xs[i++];
            if (!std::isnan(x))
                visit(node, x);
            return x;
        });
    }

    // As Reposition, with the new x of each node given by place(node,
    // newPlace) as the node is walked: a number, the node's new x (the
    // numbers rise strictly), not a number for a node that leaves, or
    // +infinity to stop the walk at that node, which place must not have
    // changed. Gives the number of nodes moved; when the walk stopped, the
    // nodes from the stop on follow them at their old xs, and the list is in
    // order only within each of the two parts until it is rebuilt.
    template <class Place>
    std::size_t RepositionUntil(const Place& place)
    {
        std::size_t kept = 0, i = 0;
        for (; i < count_; ++i) {
            const double x = place(*entries_[i].node, kept);
            if (x == std::numeric_limits<double>::infinity())
                break;
            if (std::isnan(x)) {
                entries_[i].node->Clear();
                continue;
            }
            if (kept != i) {
                std::swap(entries_[kept].node, entries_[i].node);
                inStorageOrder_ = false;
            }
            entries_[kept].x = x;
            ++kept;
        }
        // The nodes from the stop on close up behind the ones moved.
        if (kept != i) {
            inStorageOrder_ = false;
            for (std::size_t j = i; j < count_; ++j)
                std::swap(entries_[kept + (j - i)], entries_[j]);
            count_ -= i - kept;
        }
        keptRuns_ = 0;
        suffixFrom_ = noSuffix;
        ++moves_;
        return kept;
    }

    void swap(ScanNodeList& other)
    {
        blocks_.swap(other.blocks_);
        entries_.swap(other.entries_);
        std::swap(count_, other.count_);
        std::swap(inStorageOrder_, other.inStorageOrder_);
        runs_.swap(other.runs_);
        std::swap(keptRuns_, other.keptRuns_);
        suffixFrom_ = other.suffixFrom_ = noSuffix;
        ++moves_;
        ++other.moves_;
    }

    // A count that changes whenever nodes may have left their places (a node
    // made left of others, a clear, a swap): while it stays, a place found
    // before still holds the same node.
    std::size_t Moves() const { return moves_; }

    // The nodes in runs of this many by place, the last run perhaps shorter.
    static constexpr std::size_t runLength = 16;

    // A span holding the spans of every node of the run (the nodes at places
    // run * runLength onwards): read from the nodes when it was not kept, or
    // a node was made at or left of the run since; else the kept one with
    // every Widen since. A search that passes over the span passes over each
    // node of the run. The run must hold a node.
    const EdgeSpan& RunSpan(std::size_t run) const
    {
        // Mostly the span is kept: the short way is kept apart, so that
        // callers take it in place.
        if (run < keptRuns_)
            return runs_[run];
        return ReadRunSpans(run);
    }

    // The searches below look at this many nodes next to their start one by
    // one before they look at the spans of runs: most searches end there.
    static constexpr std::size_t nearNodes = 4;

    // The first place from `from` on whose node passes(span) does not pass
    // over, or size() when it passes over each. passes must hold for a
    // span whenever it holds for one holding it, so that a run passed over
    // by its span is passed over node by node too.
    template <class Passes>
    [[gnu::always_inline]] std::size_t NextNotPassed(std::size_t from, const Passes& passes) const
    {
        std::size_t i = from;
        for (const std::size_t near = std::min(from + nearNodes, count_); i < near; ++i)
            if (!passes(entries_[i].node->Span()))
                return i;
        while (i < count_) {
            const std::size_t run = i / runLength, runEnd = std::min((run + 1) * runLength, count_);
            if (passes(RunSpan(run))) {
                i = runEnd;
                continue;
            }
            for (; i < runEnd; ++i)
                if (!passes(entries_[i].node->Span()))
                    return i;
        }
        return count_;
    }

    // As NextNotPassed leftwards: the nearest place below `before` whose
    // node passes does not pass over; nothingLeft when it passes over each.
    static constexpr std::size_t nothingLeft = std::numeric_limits<std::size_t>::max();
    template <class Passes>
    [[gnu::always_inline]] std::size_t PreviousNotPassed(std::size_t before, const Passes& passes) const
    {
        std::size_t i = before;
        for (const std::size_t near = before > nearNodes ? before - nearNodes : 0; i > near;)
            if (!passes(entries_[--i].node->Span()))
                return i;
        while (i > 0) {
            const std::size_t run = (i - 1) / runLength, runStart = run * runLength;
            if (passes(RunSpan(run))) {
                i = runStart;
                continue;
            }
            while (i > runStart)
                if (!passes(entries_[--i].node->Span()))
                    return i;
        }
        return nothingLeft;
    }

    // A span holding the spans of every node at the place `from` (at most
    // size()) and right of it: kept from one call to the next while nodes
    // are made, grow (with Widen) and shrink, and read anew after a clear,
    // a swap or a Reposition. None when the kept spans stop more than a few
    // runs right of `from` (nodes grew there since), where reading them
    // would cost more than a search.
    const EdgeSpan* SpanFrom(std::size_t from) const
    {
        // Mostly the span is kept: the short way is kept apart, so that
        // callers take it in place.
        if (suffixFrom_ <= from)
            return &suffix_[from];
        return ReadSpansFrom(from);
    }

    // True when passes holds for SpanFrom(from): then NextNotPassed(from,
    // passes) is size(), without a look at the nodes. False where that span
    // is not at hand, as where it does not pass.
    template <class Passes>
    bool PassesAllFrom(std::size_t from, const Passes& passes) const
    {
        const EdgeSpan* span = SpanFrom(from);
        return span && passes(*span);
    }

    // The kept span of the run of the node at exactly x takes in that node's
    // span as it is now; to be called whenever a node's span may have grown.
    // Nothing when no node is at x or its run's span is not kept.
    void Widen(double x)
    {
        if (keptRuns_ == 0 && suffixFrom_ == noSuffix)
            return;
        const std::size_t place = Place(x);
        if (place != count_ && entries_[place].x == x)
            Widen(begin() + static_cast<std::ptrdiff_t>(place));
    }
    // Widen for the node at the place.
    [[gnu::always_inline]] void Widen(iterator node)
    {
        const auto place = static_cast<std::size_t>(node - begin());
        const std::size_t run = place / runLength;
        if (run < keptRuns_)
            runs_[run] = JoinedSpans(runs_[run], node.entry_->node->Span());
        // The kept spans from places up to the node's may miss its growth.
        if (suffixFrom_ <= place)
            suffixFrom_ = place + 1;
    }

private:
    // Walks the entries in use; gives each entry's x and its node as a pair
    // of references, as a map's iterator gives its entries.
    template <bool Const>
    class Iterator {
        using Node = std::conditional_t<Const, const N, N>;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using reference = std::pair<const double&, Node&>;
        using value_type = reference;
        // What -> reaches through: the pair, held for the expression.
        struct pointer {
            reference entry;
            reference* operator->() { return &entry; }
        };

        Iterator() = default;
        // A constant iterator from a mutable one.
        template <bool C = Const, class = std::enable_if_t<C>>
        Iterator(const Iterator<false>& other) : entry_(other.entry_)
        {
        }

        reference operator*() const { return {entry_->x, *entry_->node}; }
        pointer operator->() const { return {**this}; }
        reference operator[](difference_type n) const { return *(*this + n); }

        Iterator& operator++()
        {
            ++entry_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++entry_;
            return before;
        }
        Iterator& operator--()
        {
            --entry_;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator before = *this;
            --entry_;
            return before;
        }
        Iterator& operator+=(difference_type n)
        {
            entry_ += n;
            return *this;
        }
        Iterator& operator-=(difference_type n)
        {
            entry_ -= n;
            return *this;
        }
        friend Iterator operator+(Iterator at, difference_type n) { return at += n; }
        friend Iterator operator+(difference_type n, Iterator at) { return at += n; }
        friend Iterator operator-(Iterator at, difference_type n) { return at -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.entry_ - b.entry_; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.entry_ == b.entry_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.entry_ <=> b.entry_; }

    private:
        friend class ScanNodeList;
        template <bool>
        friend class Iterator;
        using Place = std::conditional_t<Const, const Entry, Entry>;
        explicit Iterator(Place* entry) : entry_(entry) {}
        Place* entry_ = nullptr;
    };

    // RunSpan for a run whose span is not kept: reads the spans of the runs
    // from the first not kept up to it.
    [[gnu::noinline]] const EdgeSpan& ReadRunSpans(std::size_t run) const
    {
        for (; keptRuns_ <= run; ++keptRuns_) {
            if (runs_.size() <= keptRuns_)
                runs_.emplace_back();
            EdgeSpan span;
            const std::size_t from = keptRuns_ * runLength, to = std::min(from + runLength, count_);
            for (std::size_t i = from; i < to; ++i)
                span = JoinedSpans(span, entries_[i].node->Span());
            runs_[keptRuns_] = span;
        }
        return runs_[run];
    }

    // SpanFrom for a place left of the kept spans: joins the spans of the
    // nodes from the first kept one leftwards down to the place (from the
    // end when none is kept).
    [[gnu::noinline]] const EdgeSpan* ReadSpansFrom(std::size_t from) const
    {
        std::size_t i = suffixFrom_;
        if (i == noSuffix) {
            suffix_.resize(count_ + 1);
            suffix_[count_] = EdgeSpan{};
            i = count_;
        } else if (i - from > suffixReadLimit) {
            return nullptr;
        }
        for (; i > from; --i)
            suffix_[i - 1] = JoinedSpans(entries_[i - 1].node->Span(), suffix_[i]);
        suffixFrom_ = from;
        return &suffix_[from];
    }

    // One more node kept for use.
    [[gnu::noinline]] void Grow()
    {
        const std::size_t made = entries_.size();
        if (made == blocks_.size() * blockLength)
            blocks_.push_back(std::make_unique<N[]>(blockLength));
        entries_.push_back({0.0, &blocks_[made / blockLength][made % blockLength]});
    }

    // try_emplace for an x left of the last node's.
    [[gnu::noinline]] std::pair<iterator, bool> EmplaceInside(double x)
    {
        const std::size_t place = Place(x);
        if (place != count_ && entries_[place].x == x)
            return {begin() + static_cast<std::ptrdiff_t>(place), false};
        if (count_ == entries_.size())
            Grow();
        // The kept node past the last goes to the place, the entries there
        // one right.
        const auto at = entries_.begin() + static_cast<std::ptrdiff_t>(place);
        const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(count_);
        N* const made = last->node;
        std::move_backward(at, last, last + 1);
        *at = {x, made};
        ++count_;
        inStorageOrder_ = false;
        // The runs from this node's on hold other nodes now.
        keptRuns_ = std::min(keptRuns_, place / runLength);
        // The span from the new empty node on is the one from the node that
        // was at its place; those right of it move with their nodes.
        if (suffixFrom_ != noSuffix) {
            const EdgeSpan fromHere = suffix_[place];
            suffix_.insert(suffix_.begin() + static_cast<std::ptrdiff_t>(place), fromHere);
            if (suffixFrom_ > place)
                ++suffixFrom_;
        }
        ++moves_;
        return {begin() + static_cast<std::ptrdiff_t>(place), true};
    }

    // The number of nodes whose x is below x: found a few steps right of
    // the last place found (the sweep mostly asks from left to right), else
    // by a binary search without branches on the comparisons.
    std::size_t Place(double x) const
    {
        const std::size_t n0 = count_;
        std::size_t h = finger_;
        if (h <= n0 && (h == 0 || entries_[h - 1].x < x)) {
            for (std::size_t steps = 0; steps < 4 && h < n0 && entries_[h].x < x; ++steps)
                ++h;
            if (h == n0 || !(entries_[h].x < x))
                return finger_ = h;
        }
        finger_ = Search(x);
        return finger_;
    }

    std::size_t Search(double x) const
    {
        const Entry* base = entries_.data();
        std::size_t n = count_;
        if (n == 0)
            return 0;
        while (n > 1) {
            const std::size_t half = n / 2;
            base = base[half - 1].x < x ? base + half : base;
            n -= half;
        }
        return static_cast<std::size_t>(base - entries_.data()) + (base->x < x ? 1 : 0);
    }

    // The storage of the nodes, blockLength nodes to a block, which never
    // moves; the entries hold each node once.
    static constexpr std::size_t blockLength = 64;
    std::vector<std::unique_ptr<N[]>> blocks_;
    // The nodes in order of x, then emptied ones kept for reuse.
    std::vector<Entry> entries_;
    // True while entry i holds the node stored i-th.
    bool inStorageOrder_ = true;
    // The place the last search found.
    mutable std::size_t finger_ = 0;
    std::size_t count_ = 0;
    // The kept spans of the runs; those from keptRuns_ on are read anew
    // when asked for.
    mutable std::vector<EdgeSpan> runs_;
    mutable std::size_t keptRuns_ = 0;
    // The spans from each place on: suffix_[i] holds the spans of the nodes
    // at places i onwards (suffix_[size()] none), kept for the places from
    // suffixFrom_ on; none kept while it is noSuffix.
    static constexpr std::size_t noSuffix = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t suffixReadLimit = 2 * runLength;
    mutable std::vector<EdgeSpan> suffix_;
    mutable std::size_t suffixFrom_ = noSuffix;
    std::size_t moves_ = 0;
};

} // namespace Halvorn
