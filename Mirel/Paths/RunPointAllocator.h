// The allocator of the points of a path's straight runs. The runs of an
// offset and its loop removal are made and dropped by the thousand, most
// with room for a few points: a room of up to roomPoints points comes from
// blocks each thread keeps (ThreadBlocks) instead of the heap. A point's
// destructor does nothing beyond its virtual dispatch, so the points a run
// drops are left undestroyed instead of dispatching once per point.
#pragma once

#include "Paths/ThreadBlocks.h"

#include <boost/container/new_allocator.hpp>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Halvorn {

namespace RunRooms {

// The points a kept block has room for (a run begun at a corner of an
// offset asks for that many), and the blocks a thread keeps at most.
inline constexpr std::size_t roomPoints = 8;
inline constexpr std::uint32_t keptRooms = 1024;

} // namespace RunRooms

// T is a type whose destructor the program never needs to run.
template <class T>
class RunPointAllocator : public boost::container::new_allocator<T> {
public:
    // The blocks of rooms for roomPoints objects (for an allocator rebound to
    // void, which allocates nothing, of pointers).
    using Blocks = ThreadBlocks<RunRooms::roomPoints * sizeof(std::conditional_t<std::is_void_v<T>, void*, T>),
                                RunRooms::keptRooms>;

    template <class U>
    struct rebind {
        using other = RunPointAllocator<U>;
    };

    RunPointAllocator() noexcept = default;
    template <class U>
    RunPointAllocator(const RunPointAllocator<U>&) noexcept
    {
    }

    // Room for n objects: a kept block for up to roomPoints, else from the
    // heap.
    T* allocate(std::size_t n)
    {
        if (n <= RunRooms::roomPoints)
            return static_cast<T*>(Blocks::Take());
        return boost::container::new_allocator<T>::allocate(n);
    }
    // Gives back what allocate gave for n.
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n <= RunRooms::roomPoints)
            Blocks::Give(p);
        else
            boost::container::new_allocator<T>::deallocate(p, n);
    }

    // Leaves the object as it is: its storage is reused or given back.
    template <class U>
    void destroy(U*) noexcept
    {
    }

    friend bool operator==(const RunPointAllocator&, const RunPointAllocator&) noexcept { return true; }
    friend bool operator!=(const RunPointAllocator&, const RunPointAllocator&) noexcept { return false; }
};

} // namespace Halvorn
