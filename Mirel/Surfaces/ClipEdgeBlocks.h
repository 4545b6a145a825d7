// Where a clip table makes its edges: blocks of edges made one after the
// other, so that a clip allocates once a block rather than once an edge.
// Shared blocks give each edge's pointer its block's count (an aliasing
// shared pointer), so that an edge's memory lives as long as any pointer to
// it; blocks bound to their table give pointers that hold no count, for a
// table whose edges never leave it, and spare the count's atomic updates on
// every copy and the walk over every edge when the table goes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Halvorn {

// How long the edges made in blocks live.
enum class ClipEdgeLifetime {
    // As long as any pointer to them (kept past their table too).
    Shared,
    // As long as their blocks: no pointer to them may be used after that.
    BoundToTable,
};

// The storage of one block: room for a number of edges, made in order and
// destroyed with the block, except those abandoned before.
template <class E>
class ClipEdgeBlock {
public:
    // Room for the given number of edges, none made yet.
    explicit ClipEdgeBlock(std::size_t capacity)
        : edges_(static_cast<E*>(::operator new (capacity * sizeof(E), std::align_val_t{alignof(E)}))),
          capacity_(capacity)
    {
    }
    ClipEdgeBlock(const ClipEdgeBlock&) = delete;
    ClipEdgeBlock& operator=(const ClipEdgeBlock&) = delete;
    ~ClipEdgeBlock()
    {
        std::destroy_n(edges_, size_);
        ::operator delete (edges_, std::align_val_t{alignof(E)});
    }

    E* data() { return edges_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    E* begin() { return edges_; }
    E* end() { return edges_ + size_; }

    // A new edge after the others, made from the arguments; the block must
    // have room for it.
    template <class... From>
    E& emplace_back(const From&... from)
    {
        E* const made = ::new (static_cast<void*>(edges_ + size_)) E(from...);
        ++size_;
        return *made;
    }

    // The room left after the edges made.
    E* Rest() { return edges_ + size_; }
    // Counts the next edges as made: the caller has made them in the room
    // after the others, which must have held them.
    void Made(std::size_t count) { size_ += count; }

    // The block's edges go with its memory without their destructors, which
    // are to do nothing (or have been called already).
    void Abandon() { size_ = 0; }

private:
    E* edges_;
    std::size_t size_ = 0;
    std::size_t capacity_;
};

// E is the edge type: copyable, with a successor pointer (reset by
// Release), a blocks pointer to the blocks it was made in, and
// HoldsHeapMemory(), true when its destruction has memory to free (an edge
// that holds none comes to hold some only by a change its maker notes with
// HeldHeapMemory).
template <class E>
class ClipEdgeBlocks {
public:
    // Blocks whose edges live as the lifetime says.
    explicit ClipEdgeBlocks(ClipEdgeLifetime edgeLifetime = ClipEdgeLifetime::Shared) : lifetime(edgeLifetime) {}
    ClipEdgeBlocks(const ClipEdgeBlocks&) = delete;
    ClipEdgeBlocks& operator=(const ClipEdgeBlocks&) = delete;
    ~ClipEdgeBlocks() { Release(); }

    // A copy of the edge, marked as made here.
    std::shared_ptr<E> Copy(const E& edge) { return Place(edge); }

    // Room for the given number of edges one after the other, in the last
    // block (a new one when the last has too little room left; one that
    // holds them all when they are more than a block holds): the first
    // place. The caller makes exactly that many edges there, each marked as
    // made here and holding no memory of its own, without anything that may
    // throw in between, and then tells Made.
    E* Room(std::size_t count)
    {
        if (blocks_.empty() || blocks_.back()->capacity() - blocks_.back()->size() < count) {
            const std::size_t size =
                blocks_.empty() ? firstBlock : std::min(2 * blocks_.back()->capacity(), largestBlock);
            blocks_.push_back(std::make_shared<ClipEdgeBlock<E>>(std::max(size, count)));
        }
        return blocks_.back()->Rest();
    }
    // Counts the edges made in the room Room gave as made here.
    void Made(std::size_t count) { blocks_.back()->Made(count); }
    // The pointer to an edge of the last block: one that holds the block's
    // count, or none for blocks bound to their table.
    std::shared_ptr<E> PointerTo(E* edge) const
    {
        if (lifetime == ClipEdgeLifetime::BoundToTable)
            return std::shared_ptr<E>(std::shared_ptr<void>(), edge);
        return std::shared_ptr<E>(blocks_.back(), edge);
    }

    // Notes an edge made here that has just come to hold memory of its own:
    // blocks bound to their table destroy only such edges when they go.
    void HeldHeapMemory(E* edge)
    {
        if (lifetime == ClipEdgeLifetime::BoundToTable)
            heapHolders_.push_back(edge);
    }

    // Shared blocks: every edge made here lets go of its successor (edges of
    // one block would otherwise keep their block alive through each other)
    // and forgets these blocks, so that later copies of it go to the heap.
    // Block by block, so that a block nothing else holds goes while its
    // memory is still at hand; only the edges of a block that something
    // else still holds are written to forget them, the others go with it.
    // Most successors were handed on by the sweep: the empty ones are only
    // read. Blocks bound to their table go at once with their edges,
    // without a walk over them: their successors hold no count, and only the
    // edges noted to hold memory of their own are destroyed.
    void Release()
    {
        if (lifetime == ClipEdgeLifetime::BoundToTable) {
            for (E* edge : heapHolders_)
                std::destroy_at(edge);
            heapHolders_.clear();
            for (auto& block : blocks_)
                block->Abandon();
            blocks_.clear();
            return;
        }
        for (auto& block : blocks_) {
            // The edges were made long ago and are cold: the lines of each,
            // which its destruction reads too, are asked for a few edges
            // ahead.
            E* const edges = block->data();
            const std::size_t count = block->size();
            for (std::size_t i = 0; i < count; ++i) {
                if (i + releaseAhead < count)
                    PrefetchForWriting(edges + i + releaseAhead);
                if (edges[i].successor)
                    edges[i].successor.reset();
            }
            if (block.use_count() > 1)
                for (E& edge : *block)
                    edge.blocks = nullptr;
            block.reset();
        }
        blocks_.clear();
    }

private:
    // The first block holds this many edges, each further one twice as
    // many as the last, up to the largest; small enough that a block still
    // lies in the cache when Release has let go of its edges and the block
    // destroys them, and that the allocator keeps it in its heap rather than
    // mapping pages for it, large enough that few blocks are made.
    static constexpr std::size_t firstBlock = 16;
    static constexpr std::size_t largestBlock = 512;

    // How many edges ahead of the one made the memory is asked for.
    static constexpr std::size_t writeAhead = 4;
    // How many edges ahead of the one let go of the memory is asked for.
    static constexpr std::size_t releaseAhead = 4;

    // Asks for the cache lines of the edge, to be written; nothing where the
    // compiler has no such hint.
    static void PrefetchForWriting(const E* edge)
    {
#if defined(__GNUC__) || defined(__clang__)
        const char* bytes = reinterpret_cast<const char*>(edge);
        for (std::size_t offset = 0; offset < sizeof(E); offset += 64)
            __builtin_prefetch(bytes + offset, 1);
#else
        (void)edge;
#endif
    }

    template <class... From>
    [[gnu::always_inline]] std::shared_ptr<E> Place(const From&... from)
    {
        Room(1);
        ClipEdgeBlock<E>& block = *blocks_.back();
        E& placed = block.emplace_back(from...);
        placed.blocks = this;
        if (placed.HoldsHeapMemory())
            HeldHeapMemory(&placed);
        // The edges made next are written soon after: their memory is asked
        // for now, so that the writes do not wait for it one by one.
        if (block.size() + writeAhead <= block.capacity())
            PrefetchForWriting(block.data() + block.size() + writeAhead - 1);
        return PointerTo(&placed);
    }

    ClipEdgeLifetime lifetime;
    std::vector<std::shared_ptr<ClipEdgeBlock<E>>> blocks_;
    // The edges of blocks bound to their table that hold memory of their own.
    std::vector<E*> heapHolders_;
};

} // namespace Halvorn
