// The allocator of a path's segment list. Paths are made and dropped by the
// thousand (an offset and its loop removal build several per contour), each
// segment a list node of its own: the nodes come from blocks of one size
// that each thread keeps when they are freed and hands out again, instead
// of asking the heap for every node. A block freed on another thread than
// the one that took it joins that thread's blocks. Under AddressSanitizer a
// kept block is poisoned until it is handed out again, so a use after free
// is still told.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PW_SEGMENT_BLOCKS_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_SEGMENT_BLOCKS_POISON 1
#endif
#endif
#ifdef PW_SEGMENT_BLOCKS_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace Halvorn {

namespace SegmentBlocks {

// The size of a block: room for the list node of a segment.
inline constexpr std::size_t blockSize = 112;
// At most this many freed blocks are kept per thread; the others go back to
// the heap.
inline constexpr std::uint32_t keptBlocks = 4096;

// The blocks a thread keeps, as a chain through their first bytes. Without
// a destructor, so that it can still be read after the thread's blocks
// have been given back at its end (ended then set).
struct Kept {
    void* head = nullptr;
    std::uint32_t count = 0;
    // Set once the thread's end will give its blocks back (Open).
    bool open = false;
    bool ended = false;
};
inline constinit thread_local Kept kept;

// Makes the thread's end give its kept blocks back to the heap.
void Open();
// Marks a block kept (poisons it under AddressSanitizer), and one handed
// out again as usable.
inline void Keep([[maybe_unused]] void* block)
{
#ifdef PW_SEGMENT_BLOCKS_POISON
    ASAN_POISON_MEMORY_REGION(block, blockSize);
#endif
}
inline void Unkeep([[maybe_unused]] void* block)
{
#ifdef PW_SEGMENT_BLOCKS_POISON
    ASAN_UNPOISON_MEMORY_REGION(block, blockSize);
#endif
}

// A block of blockSize bytes: one the thread keeps, else a new one.
inline void* Take()
{
    if (void* block = kept.head) {
        Unkeep(block);
        kept.head = *static_cast<void**>(block);
        --kept.count;
        return block;
    }
    return ::operator new(blockSize);
}

// Keeps the block for the thread, or gives it back to the heap once the
// thread keeps enough or has ended.
inline void Give(void* block)
{
    if (kept.count >= keptBlocks || kept.ended) {
        ::operator delete(block);
        return;
    }
    if (!kept.open)
        Open();
    *static_cast<void**>(block) = kept.head;
    Keep(block);
    kept.head = block;
    ++kept.count;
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
