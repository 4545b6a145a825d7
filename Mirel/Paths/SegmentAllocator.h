// The allocator of a path's segment list. Paths are made and dropped by the
// thousand (an offset and its loop removal build several per contour), each
// segment a list node of its own: the nodes come from blocks of one size
// that each thread keeps (ThreadBlocks), instead of asking the heap for
// every node.
#pragma once

#include "Paths/ThreadBlocks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace Halvorn {

namespace SegmentBlocks {

// The size of a block: room for the list node of a segment.
inline constexpr std::size_t blockSize = 112;
// At most this many freed blocks are kept per thread; the others go back to
// the heap.
inline constexpr std::uint32_t keptBlocks = 4096;
using Blocks = ThreadBlocks<blockSize, keptBlocks>;

// A block of blockSize bytes: one the thread keeps, else a new one.
inline void* Take()
{
    return Blocks::Take();
}
// Keeps the block for the thread, or gives it back to the heap once the
// thread keeps enough or has ended.
inline void Give(void* block)
{
    Blocks::Give(block);
}
// The number of blocks the thread keeps.
inline std::uint32_t KeptCount()
{
    return Blocks::KeptCount();
}

} // namespace SegmentBlocks

// A stateless allocator: single objects that fit a block come from the
// thread's blocks (SegmentBlocks), everything else from the heap. All
// instances are equal, so lists splice and move their nodes freely.
template <class T>
class SegmentAllocator {
public:
    using value_type = T;
    using is_always_equal = std::true_type;

    SegmentAllocator() noexcept = default;
    template <class U>
    SegmentAllocator(const SegmentAllocator<U>&) noexcept
    {
    }

    // Room for n objects: a block for one that fits, else from the heap.
    T* allocate(std::size_t n)
    {
        if (n == 1 && fits)
            return static_cast<T*>(SegmentBlocks::Take());
        return std::allocator<T>().allocate(n);
    }
    // Gives back what allocate gave for n.
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n == 1 && fits)
            SegmentBlocks::Give(p);
        else
            std::allocator<T>().deallocate(p, n);
    }

    template <class U>
    bool operator==(const SegmentAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static constexpr bool fits =
        sizeof(T) <= SegmentBlocks::blockSize && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;
};

} // namespace Halvorn
