#include "Interpreter/Core/Heap.h"

#include "Support/AddressSanitizer.h"

#include <cstdlib>

namespace Expr {
namespace {

#ifdef PW_ADDRESS_SANITIZER
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr std::size_t kAlignment = alignof(std::max_align_t);
constexpr std::size_t kBlockBytes = 64 * 1024;

// Blocks are chained from the newest one; the chain is the arena's root.
struct Block {
    Block* previous;
    std::size_t size;
};

constexpr std::size_t kHeaderBytes = (sizeof(Block) + kAlignment - 1) / kAlignment * kAlignment;

Block* newestBlock = nullptr;
std::byte* next = nullptr;
std::byte* end = nullptr;
std::size_t handedOut = 0;

std::byte* NewBlock(std::size_t payload)
{
    void* memory = std::malloc(kHeaderBytes + payload);
    if (memory == nullptr)
        throw std::bad_alloc();
    Block* block = static_cast<Block*>(memory);
    block->previous = newestBlock;
    block->size = payload;
    newestBlock = block;
    return static_cast<std::byte*>(memory) + kHeaderBytes;
}

} // namespace

void* AllocateObjectStorage(std::size_t bytes)
{
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    handedOut += bytes;
    // Under AddressSanitizer every object gets a block of its own, so that
    // overruns between neighbouring objects are caught.
    if (kAddressSanitizer || bytes > kBlockBytes / 4)
        return NewBlock(bytes); // a block of its own; the open block stays in use
    if (static_cast<std::size_t>(end - next) < bytes) {
        next = NewBlock(kBlockBytes);
        end = next + kBlockBytes;
    }
    void* storage = next;
    next += bytes;
    return storage;
}

std::size_t ObjectStorageBytes()
{
    return handedOut;
}

} // namespace Expr
