// Blocks of one size that each thread keeps when they are freed and hands
// out again, instead of asking the heap for every one: the segment nodes of
// paths and the rooms of their straight runs are made and dropped by the
// thousand. A block freed on another thread than the one that took it
// joins that thread's blocks; a thread's kept blocks go back to the heap at
// its end. Under AddressSanitizer a kept block is poisoned until it is
// handed out again, so a use after free is still told; all but its first
// bytes, which hold the link to the next kept block: the leak checker
// takes no pointer from poisoned memory, and would tell every kept block
// but the first as lost when it looks while the thread runs (as a fuzz
// target's check after each input does).
#pragma once

#include "Support/AddressSanitizer.h"

#include <cstddef>
#include <cstdint>
#include <new>

#ifdef PW_ADDRESS_SANITIZER
#define PW_SEGMENT_BLOCKS_POISON 1
#endif
#ifdef PW_SEGMENT_BLOCKS_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace Halvorn {

// Blocks of Size bytes (at least a pointer's), of which a thread keeps at
// most MostKept.
template <std::size_t Size, std::uint32_t MostKept>
class ThreadBlocks {
public:
    static_assert(Size >= sizeof(void*), "a kept block holds the link to the next");
    static constexpr std::size_t blockSize = Size;
    static constexpr std::uint32_t keptBlocks = MostKept;

    // A block: one the thread keeps, else a new one from the heap.
    static void* Take()
    {
        if (void* block = kept.head) {
            Unkeep(block);
            kept.head = *static_cast<void**>(block);
            --kept.count;
            return block;
        }
        return ::operator new(Size);
    }

    // Keeps the block for the thread, or gives it back to the heap once the
    // thread keeps enough or has ended.
    static void Give(void* block)
    {
        if (kept.count >= MostKept || kept.ended) {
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

    // The number of blocks the thread keeps.
    static std::uint32_t KeptCount() { return kept.count; }

private:
    // The chain of kept blocks through their first bytes. Without a
    // destructor, so that it can still be read after the thread's blocks
    // have been given back at its end (ended then set).
    struct Kept {
        void* head = nullptr;
        std::uint32_t count = 0;
        // Set once the thread's end will give its blocks back (Open).
        bool open = false;
        bool ended = false;
    };
    static inline constinit thread_local Kept kept;

    // Gives the thread's kept blocks back to the heap at its end.
    struct GiveBackAtEnd {
        GiveBackAtEnd() = default;
        GiveBackAtEnd(const GiveBackAtEnd&) = delete;
        GiveBackAtEnd& operator=(const GiveBackAtEnd&) = delete;
        ~GiveBackAtEnd()
        {
            kept.ended = true;
            while (void* block = kept.head) {
                Unkeep(block);
                kept.head = *static_cast<void**>(block);
                ::operator delete(block);
            }
            kept.count = 0;
        }
    };

    // Makes the thread's end give its kept blocks back.
    [[gnu::noinline]] static void Open()
    {
        static thread_local GiveBackAtEnd giveBack;
        kept.open = true;
    }

    // Marks a block kept (poisons it under AddressSanitizer, but for the
    // link at its start), and one handed out again as usable.
    static void Keep([[maybe_unused]] void* block)
    {
#ifdef PW_SEGMENT_BLOCKS_POISON
        ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(void*), Size - sizeof(void*));
#endif
    }
    static void Unkeep([[maybe_unused]] void* block)
    {
#ifdef PW_SEGMENT_BLOCKS_POISON
        ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(void*), Size - sizeof(void*));
#endif
    }
};

} // namespace Halvorn
