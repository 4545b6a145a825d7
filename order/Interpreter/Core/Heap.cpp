/*
 * Reads the count from the calling thread's own arena; objects of other threads are not included.
 */
#include "Interpreter/Core/Heap.h"

namespace Expr {

std::size_t ObjectStorageBytes()
{
    return ObjectArena::ThisThread().Bytes();
}

} // namespace Expr
