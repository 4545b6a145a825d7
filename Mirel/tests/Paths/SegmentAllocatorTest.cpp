// The blocks of the segment lists: kept by the thread that frees them,
// handed out again, capped, given back at the thread's end, and poisoned
// while kept under AddressSanitizer (all but the link to the next, which
// the leak checker follows).
#include "PathTestSupport.h"

#include "Paths/SegmentAllocator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#if defined(PW_SEGMENT_BLOCKS_POISON)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// A path of n straight runs and arcs in turn, each its own segment.
Path Zigzag(int n)
{
    Path path(P(0, 0));
    for (int k = 0; k < n; ++k) {
        if (k % 2 == 0)
            path.LineTo(P(k + 1, 0));
        else
            path.AppendArc(Path::SeqArc(P(k + 1, 0), 1.0));
    }
    return path;
}

std::uint32_t Kept()
{
    return SegmentBlocks::KeptCount();
}

// Runs the check on a thread of its own, which keeps no blocks yet.
void OnFreshThread(const std::function<void()>& check)
{
    std::thread(check).join();
}

TEST(SegmentAllocatorTest, AFreedPathsNodesAreKeptAndHandedOutAgain)
{
    OnFreshThread([] {
        const std::uint32_t before = Kept();
        {
            const Path path = Zigzag(10);
            EXPECT_EQ(path.SegmentCount(), 10u);
        }
        EXPECT_EQ(Kept(), before + 10);
        {
            const Path again = Zigzag(4);
            EXPECT_EQ(Kept(), before + 6);
            // A copy takes blocks too; the copy is equal.
            const Path copy = again;
            EXPECT_EQ(Kept(), before + 2);
            EXPECT_EQ(copy, again);
        }
        EXPECT_EQ(Kept(), before + 10);
    });
}

TEST(SegmentAllocatorTest, SegmentsTakenOverKeepTheirNodes)
{
    OnFreshThread([] {
        // A run followed by an arc: the tail's first run does not merge.
        Path head = Zigzag(2);
        Path tail = Zigzag(5);
        const std::uint32_t before = Kept();
        // Moved over, not copied: no block is taken or freed.
        head.AppendSegmentsOf(std::move(tail));
        EXPECT_EQ(Kept(), before);
        EXPECT_EQ(head.SegmentCount(), 7u);
        head = Path();
        EXPECT_EQ(Kept(), before + 7);
    });
}

TEST(SegmentAllocatorTest, AThreadKeepsNoMoreThanItsShare)
{
    std::uint32_t kept = 0;
    std::thread([&kept] {
        {
            const Path path = Zigzag(static_cast<int>(SegmentBlocks::keptBlocks) + 50);
        }
        kept = Kept();
    }).join();
    EXPECT_EQ(kept, SegmentBlocks::keptBlocks);
}

TEST(SegmentAllocatorTest, APathFreedOnAnotherThreadLeavesItsNodesThere)
{
    OnFreshThread([] {
        auto path = std::make_unique<Path>(Zigzag(7));
        const std::uint32_t here = Kept();
        std::uint32_t there = 0;
        // The other thread's blocks go back to the heap at its end, which the
        // leak check of the test build would tell otherwise.
        std::thread([&] {
            path.reset();
            there = Kept();
        }).join();
        EXPECT_EQ(there, 7u);
        EXPECT_EQ(Kept(), here);
    });
}

#if defined(PW_SEGMENT_BLOCKS_POISON)
TEST(SegmentAllocatorTest, AKeptBlockIsPoisonedUntilHandedOut)
{
    OnFreshThread([] {
        void* block = SegmentBlocks::Take();
        EXPECT_FALSE(__asan_address_is_poisoned(block));
        SegmentBlocks::Give(block);
        EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(block) + 16));
        EXPECT_EQ(SegmentBlocks::Take(), block);
        EXPECT_FALSE(__asan_address_is_poisoned(static_cast<char*>(block) + 16));
        SegmentBlocks::Give(block);
    });
}

// The kept blocks are not lost while the thread runs: the leak checker, as
// a fuzz target runs it after each input, finds each through the one kept
// before it.
TEST(SegmentAllocatorTest, KeptBlocksAreNoLeakWhileTheThreadRuns)
{
    OnFreshThread([] {
        {
            const Path dropped = Zigzag(40);
        }
        ASSERT_GE(Kept(), 40u);
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    });
}
#endif

} // namespace
