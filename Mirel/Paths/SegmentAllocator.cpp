#include "Paths/SegmentAllocator.h"

namespace Halvorn::SegmentBlocks {

namespace {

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

} // namespace

void Open()
{
    static thread_local GiveBackAtEnd giveBack;
    kept.open = true;
}

} // namespace Halvorn::SegmentBlocks
