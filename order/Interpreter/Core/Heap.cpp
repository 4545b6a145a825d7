#include "Interpreter/Core/Heap.h"

#include "Support/AddressSanitizer.h"

#include <cstdlib>
#include <vector>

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

// The arena as a scratch scope found it.
struct Mark {
    Block* newestBlock;
    std::byte* next;
    std::byte* end;
    std::size_t handedOut;
};

std::uint32_t lastScope = 0;
Mark mark{};
// The destructors of the open scope's objects that own memory, oldest
// first; the vector keeps its capacity from scope to scope.
std::vector<std::pair<void*, void (*)(void*)>> destructors;

} // namespace

namespace Scratch {

std::uint32_t open = 0;
std::size_t bindingsBefore = 0;

bool Begin(std::size_t bindings)
{
    if (open != 0)
        return false;
    open = ++lastScope;
    if (open == 0) // after four billion scopes the numbers start again above 0
        open = lastScope = 1;
    bindingsBefore = bindings;
    mark = {newestBlock, next, end, handedOut};
    destructors.clear();
    return true;
}

void End(bool keep)
{
    if (open != 0 && !keep) {
        for (auto made = destructors.rbegin(); made != destructors.rend(); ++made)
            made->second(made->first);
        while (newestBlock != mark.newestBlock) {
            Block* block = newestBlock;
            newestBlock = block->previous;
            std::free(block);
        }
        next = mark.next;
        end = mark.end;
        handedOut = mark.handedOut;
    }
    destructors.clear();
    // A scope around this one, if any, keeps what it made: it was not
    // releasing, or this one could not have begun.
    open = 0;
}

void Keep()
{
    open = 0;
    destructors.clear();
}

void NoteDestructor(void* object, void (*destroy)(void*))
{
    destructors.emplace_back(object, destroy);
}

} // namespace Scratch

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
