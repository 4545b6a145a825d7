// A scratch scope of the calling thread's object arena (ObjectArena.h),
// over one context: what host code evaluates while one is in place is given
// back when it ends, unless something made in it can be reached from outside
// it (see Heap.h: the write barrier, a store into a binding of another
// context, host code that keeps objects, a kind the arena cannot release, a
// built-in not known to keep nothing, an error that leaves the scope). A
// scope made while another one is open on the thread does nothing; one made
// inside a scope that keeps what it made works on its own.
#pragma once

#include <cstddef>

namespace Expr {

class Context;
class ObjectArena;

class ScratchScope {
public:
    // Takes the mark of the calling thread's arena and of the context's
    // bindings.
    explicit ScratchScope(Context& context);
    // Releases everything made since the mark, unless the scope keeps it or
    // an error is passing through.
    ~ScratchScope();
    ScratchScope(const ScratchScope&) = delete;
    ScratchScope& operator=(const ScratchScope&) = delete;

    // Whether the scope has taken the mark and has not been made to keep
    // what it made so far; false for a scope inside an open one.
    bool Releasing() const;

private:
    ObjectArena& arena_;
    bool begun_;
    int exceptions_;
};

} // namespace Expr
