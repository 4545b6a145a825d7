// The rooms of straight runs: rooms of a few points come from the blocks a
// thread keeps and go back there, larger ones from the heap, and a run's
// points stay as they were pushed while its room grows through both.
#include "PathTestSupport.h"

#include "Paths/RunPointAllocator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#if defined(PW_SEGMENT_BLOCKS_POISON)
#include <sanitizer/asan_interface.h>
#endif

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

using Allocator = RunPointAllocator<Point<double, 0u>>;

std::uint32_t KeptRooms()
{
    return Allocator::Blocks::KeptCount();
}

// Runs the check on a thread of its own, which keeps no rooms yet.
void OnFreshThread(const std::function<void()>& check)
{
    std::thread(check).join();
}

TEST(RunPointAllocatorTest, RoomsOfAFewPointsAreKeptAndHandedOutAgain)
{
    struct Case {
        std::size_t points;
        bool kept;
    };
    const Case cases[] = {
        {1, true}, {3, true}, {RunRooms::roomPoints, true}, {RunRooms::roomPoints + 1, false}, {40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        OnFreshThread([&c] {
            Allocator allocator;
            Point<double, 0u>* room = allocator.allocate(c.points);
            allocator.deallocate(room, c.points);
            EXPECT_EQ(KeptRooms(), c.kept ? 1u : 0u);
            if (c.kept) {
                // Any room of a few points takes the kept block.
                EXPECT_EQ(allocator.allocate(2), room);
                EXPECT_EQ(KeptRooms(), 0u);
                allocator.deallocate(room, 2);
            }
        });
    }
}

TEST(RunPointAllocatorTest, ARunKeepsItsPointsWhileItsRoomGrows)
{
    // Past the two points inside the segment, through a kept room of four
    // and one of eight, into the heap.
    for (const int count : {2, 3, 5, 8, 9, 17}) {
        SCOPED_TRACE(count);
        OnFreshThread([count] {
            std::vector<Point<double, 0u>> expected;
            {
                Path path(P(0.5, -1.25));
                for (int k = 1; k <= count; ++k) {
                    expected.emplace_back(1.5 * k, 0.25 - k);
                    path.LineTo(expected.back());
                }
                ASSERT_EQ(path.SegmentCount(), 1u);
                const auto& run = std::get<Path::SeqPolyline>(path.Segments().front());
                EXPECT_TRUE(run.points == expected);
                const Path copy = path;
                EXPECT_EQ(copy, path);
            }
            // The rooms of a few points the run grew through (four and eight
            // points) and its copy's are all back among the thread's blocks:
            // two, one of them handed to the copy and back.
            EXPECT_EQ(KeptRooms(), count <= 2 ? 0u : 2u);
        });
    }
}

#if defined(PW_SEGMENT_BLOCKS_POISON)
TEST(RunPointAllocatorTest, AKeptRoomIsPoisonedUntilHandedOut)
{
    OnFreshThread([] {
        Allocator allocator;
        Point<double, 0u>* room = allocator.allocate(4);
        allocator.deallocate(room, 4);
        EXPECT_TRUE(__asan_address_is_poisoned(reinterpret_cast<char*>(room) + 16));
        EXPECT_EQ(allocator.allocate(4), room);
        EXPECT_FALSE(__asan_address_is_poisoned(reinterpret_cast<char*>(room) + 16));
        allocator.deallocate(room, 4);
    });
}
#endif

} // namespace
