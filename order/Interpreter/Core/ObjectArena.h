// The arena of one thread's interpreter objects and the scratch scope open
// over it. Each thread that makes objects has an arena of its own, so that
// interpreters on two threads never share a block, a free byte or an open
// scope. An arena is never emptied, so that an object's address never
// changes, except back to the mark of a scratch scope that ends with
// nothing it made reachable from outside it (ScratchScope.h, Heap.h). The
// arenas stay reachable from a process-wide root, also after their thread
// has ended, which keeps leak checkers quiet about the objects that nothing
// refers to any more and keeps the objects a thread handed on (NIL and T,
// made by the first context) alive for the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Expr {

class Context;

class ObjectArena {
public:
    // The arena of the calling thread, made at its first use there.
    static ObjectArena& ThisThread();

    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    // Storage for one object of that size, aligned for any object kind.
    void* Allocate(std::size_t bytes);
    // The bytes of object storage handed out by this arena (each object's
    // size rounded to the alignment), less what released scopes gave back.
    std::size_t Bytes() const { return handedOut_; }

    // --- The scratch scope ----------------------------------------------------

    // The number of the open scope; 0 when none is open or the open one
    // keeps what it made. Numbers are unique in the process, so that an
    // object another thread made in a scope of its own is never taken for
    // one made in this arena's scope.
    std::uint32_t OpenScope() const { return open_; }
    // Opens a scope over the opener's variable bindings, of which there are
    // that many; false (and nothing done) while another one is open. A scope
    // may open inside one that keeps what it made: everything made before
    // counts as older than it.
    bool BeginScope(const Context& opener, std::size_t bindings);
    // Ends the scope that BeginScope opened: releases everything made since,
    // unless the scope keeps it or keep is true.
    void EndScope(bool keep);
    // Makes the open scope keep everything it made and will make; no effect
    // without one.
    void Keep();
    // Enters the destructor of an object made in the open scope, run when
    // the scope is released.
    void NoteDestructor(void* object, void (*destroy)(void*));
    // Whether the variable binding at that place of the context's stack may
    // outlive the open scope: true for a binding that was in place when the
    // scope began and for every binding of another context than the
    // scope's opener; false for one the opener pushed since, and without an
    // open scope.
    bool BindingOutlivesScope(const Context& context, std::size_t index) const;

private:
    struct Block;
    // The arena as the open scope found it.
    struct Mark {
        Block* newestBlock = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
        std::size_t handedOut = 0;
    };

    ObjectArena() = default;
    std::byte* NewBlock(std::size_t payload);

    // The blocks, chained from the newest one.
    Block* newestBlock_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t handedOut_ = 0;
    // The arena made before this one on any thread: the process-wide chain.
    ObjectArena* older_ = nullptr;

    std::uint32_t open_ = 0;
    const Context* opener_ = nullptr;
    std::size_t bindingsBefore_ = 0;
    Mark mark_{};
    // The destructors of the open scope's objects that own memory, oldest
    // first; the vector keeps its capacity from scope to scope.
    std::vector<std::pair<void*, void (*)(void*)>> destructors_;
};

} // namespace Expr
