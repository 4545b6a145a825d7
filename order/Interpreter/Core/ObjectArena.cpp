#include "Interpreter/Core/ObjectArena.h"

#include "Support/AddressSanitizer.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

namespace Expr {
namespace {

#ifdef PW_ADDRESS_SANITIZER
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr std::size_t kAlignment = alignof(std::max_align_t);
constexpr std::size_t kBlockBytes = 64 * 1024;

// The newest arena of the process; each one leads to the one made before it.
std::mutex arenasLock;
ObjectArena* newestArena = nullptr;

// The number of the last scope opened on any thread.
std::atomic<std::uint32_t> lastScope{0};

} // namespace

struct ObjectArena::Block {
    Block* previous;
    std::size_t size;
};

ObjectArena& ObjectArena::ThisThread()
{
    // Never destroyed: the objects outlive their thread, and the chain of
    // arenas is their root.
    constinit thread_local ObjectArena* arena = nullptr;
    if (arena == nullptr) {
        auto* made = new ObjectArena();
        const std::lock_guard<std::mutex> lock(arenasLock);
        made->older_ = newestArena;
        newestArena = made;
        arena = made;
    }
    return *arena;
}

std::byte* ObjectArena::NewBlock(std::size_t payload)
{
    constexpr std::size_t kHeaderBytes = (sizeof(Block) + kAlignment - 1) / kAlignment * kAlignment;
    void* memory = std::malloc(kHeaderBytes + payload);
    if (memory == nullptr)
        throw std::bad_alloc();
    Block* block = static_cast<Block*>(memory);
    block->previous = newestBlock_;
    block->size = payload;
    newestBlock_ = block;
    return static_cast<std::byte*>(memory) + kHeaderBytes;
}

void* ObjectArena::Allocate(std::size_t bytes)
{
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    handedOut_ += bytes;
    // Under AddressSanitizer every object gets a block of its own, so that
    // overruns between neighbouring objects are caught.
    if (kAddressSanitizer || bytes > kBlockBytes / 4)
        return NewBlock(bytes); // a block of its own; the open block stays in use
    if (static_cast<std::size_t>(end_ - next_) < bytes) {
        next_ = NewBlock(kBlockBytes);
        end_ = next_ + kBlockBytes;
    }
    void* storage = next_;
    next_ += bytes;
    return storage;
}

bool ObjectArena::BeginScope(const Context& opener, std::size_t bindings)
{
    if (open_ != 0)
        return false;
    open_ = lastScope.fetch_add(1, std::memory_order_relaxed) + 1;
    if (open_ == 0) // after four billion scopes the numbers start again above 0
        open_ = lastScope.fetch_add(1, std::memory_order_relaxed) + 1;
    opener_ = &opener;
    bindingsBefore_ = bindings;
    mark_ = {newestBlock_, next_, end_, handedOut_};
    destructors_.clear();
    return true;
}

void ObjectArena::EndScope(bool keep)
{
    if (open_ != 0 && !keep) {
        for (auto made = destructors_.rbegin(); made != destructors_.rend(); ++made)
            made->second(made->first);
        while (newestBlock_ != mark_.newestBlock) {
            Block* block = newestBlock_;
            newestBlock_ = block->previous;
            std::free(block);
        }
        next_ = mark_.next;
        end_ = mark_.end;
        handedOut_ = mark_.handedOut;
    }
    destructors_.clear();
    // A scope around this one, if any, keeps what it made: it was not
    // releasing, or this one could not have begun.
    open_ = 0;
    opener_ = nullptr;
}

void ObjectArena::Keep()
{
    open_ = 0;
    destructors_.clear();
}

void ObjectArena::NoteDestructor(void* object, void (*destroy)(void*))
{
    destructors_.emplace_back(object, destroy);
}

bool ObjectArena::BindingOutlivesScope(const Context& context, std::size_t index) const
{
    return open_ != 0 && (&context != opener_ || index < bindingsBefore_);
}

} // namespace Expr
