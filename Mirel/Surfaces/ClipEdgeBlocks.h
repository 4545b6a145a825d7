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
#include <vector>

namespace Halvorn {

// How long the edges made in blocks live.
enum class ClipEdgeLifetime {
    // As long as any pointer to them (kept past their table too).
    Shared,
    // As long as their blocks: no pointer to them may be used after that.
    BoundToTable,
};

// E is the edge type: copyable, with a successor pointer (reset by
// Release) and a blocks pointer to the blocks it was made in.
template <class E>
class ClipEdgeBlocks {
public:
    // Blocks whose edges live as the lifetime says.
    explicit ClipEdgeBlocks(ClipEdgeLifetime edgeLifetime = ClipEdgeLifetime::Shared) : lifetime(edgeLifetime) {}
    ClipEdgeBlocks(const ClipEdgeBlocks&) = delete;
    ClipEdgeBlocks& operator=(const ClipEdgeBlocks&) = delete;
    ~ClipEdgeBlocks() { Release(); }

    // A new default edge, marked as made here.
    std::shared_ptr<E> Make() { return Place(); }
    // A copy of the edge, marked as made here.
    std::shared_ptr<E> Copy(const E& edge) { return Place(edge); }

    // Shared blocks: every edge made here lets go of its successor (edges of
    // one block would otherwise keep their block alive through each other)
    // and forgets these blocks, so that later copies of it go to the heap.
    // Block by block, so that a block nothing else holds goes while its
    // memory is still at hand; only the edges of a block that something
    // else still holds are written to forget them, the others go with it.
    // Most successors were handed on by the sweep: the empty ones are only
    // read. Blocks bound to their table go at once with their edges.
    void Release()
    {
        if (lifetime == ClipEdgeLifetime::BoundToTable) {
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
    // destroys them.
    static constexpr std::size_t firstBlock = 16;
    static constexpr std::size_t largestBlock = 256;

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
    std::shared_ptr<E> Place(const From&... from)
    {
        if (blocks_.empty() || blocks_.back()->size() == blocks_.back()->capacity()) {
            const std::size_t size =
                blocks_.empty() ? firstBlock : std::min(2 * blocks_.back()->capacity(), largestBlock);
            blocks_.push_back(std::make_shared<std::vector<E>>());
            blocks_.back()->reserve(size);
        }
        std::vector<E>& block = *blocks_.back();
        E& placed = block.emplace_back(from...);
        placed.blocks = this;
        // The edges made next are written soon after: their memory is asked
        // for now, so that the writes do not wait for it one by one.
        if (block.size() + writeAhead <= block.capacity())
            PrefetchForWriting(block.data() + block.size() + writeAhead - 1);
        if (lifetime == ClipEdgeLifetime::BoundToTable)
            return std::shared_ptr<E>(std::shared_ptr<void>(), &placed);
        return std::shared_ptr<E>(blocks_.back(), &placed);
    }

    ClipEdgeLifetime lifetime;
    std::vector<std::shared_ptr<std::vector<E>>> blocks_;
};

} // namespace Halvorn
