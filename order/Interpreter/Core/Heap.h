// The storage of interpreter objects: a process-wide arena that is never
// emptied, so that no object is released while the process runs and an
// object's address never changes. The arena stays reachable from a
// process-wide root, which keeps leak checkers quiet about objects that
// nothing refers to any more.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace Expr {

// Storage for one object of that size, aligned for any object kind.
void* AllocateObjectStorage(std::size_t bytes);

// The bytes of object storage handed out since the process started (each
// object's size rounded to the alignment), never less: the arena keeps them
// all.
std::size_t ObjectStorageBytes();

// A new object of the given kind, made in the arena; it is never destroyed.
template <class Kind, class... Arguments>
Kind* New(Arguments&&... arguments)
{
    return ::new (AllocateObjectStorage(sizeof(Kind))) Kind(std::forward<Arguments>(arguments)...);
}

} // namespace Expr
