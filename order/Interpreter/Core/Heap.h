// The storage of interpreter objects: each is made in the arena of the
// thread that makes it (ObjectArena.h), which is never emptied, so that an
// object's address never changes, except back to the mark of a scratch
// scope (ScratchScope.h) that ends with nothing it made reachable from
// outside it.
//
// While a scratch scope is open, every object made is marked with its
// number. A store of such an object into a place older than the scope (a
// global cell, a binding in place before it or of another context, an
// object made before it) is an escape: the write barrier (NoteStore,
// NoteStoreInto) then makes the scope keep everything, as does host code
// that keeps objects (KeepScratch) and an object of a kind whose release
// the arena cannot vouch for (a stream, an article, a database, a profile).
#pragma once

#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/ObjectArena.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Expr {

// The bytes of object storage handed out on the calling thread (each
// object's size rounded to the alignment), less what its released scratch
// scopes gave back.
std::size_t ObjectStorageBytes();

namespace Scratch {

// The kinds whose objects a scope may release: their members own nothing
// but memory. Any other kind made in a scope keeps it.
template <class Kind>
inline constexpr bool kReleasable =
    std::is_same_v<Kind, Cons> || std::is_same_v<Kind, Integer> || std::is_same_v<Kind, Float> ||
    std::is_same_v<Kind, Fixpoint> || std::is_same_v<Kind, Char> || std::is_same_v<Kind, StringObject> ||
    std::is_same_v<Kind, Vector> || std::is_same_v<Kind, Function> || std::is_same_v<Kind, Symbol> ||
    std::is_same_v<Kind, Buffer>;

} // namespace Scratch

// Whether the object was made in the scratch scope open on the calling
// thread; false without one.
inline bool IsScratch(const Object* object)
{
    return object != nullptr && object->scratchScope != 0 &&
           object->scratchScope == ObjectArena::ThisThread().OpenScope();
}

// The write barrier for a store of the value into a place made before the
// open scope (a global cell, a binding in place before it): a value made in
// the scope makes it keep everything.
inline void NoteStore(const Object* value)
{
    if (IsScratch(value))
        ObjectArena::ThisThread().Keep();
}

// The same for a store of the value into the object, which needs no care
// when the object was made in the scope itself.
inline void NoteStoreInto(const Object* object, const Object* value)
{
    if (IsScratch(value) && !IsScratch(object))
        ObjectArena::ThisThread().Keep();
}

// For host code that keeps objects where the barrier does not see them:
// the scope open on the calling thread keeps everything.
inline void KeepScratch()
{
    ObjectArena::ThisThread().Keep();
}

// A new object of the given kind, made in the calling thread's arena; it is
// destroyed only when the scratch scope it was made in is released.
template <class Kind, class... Arguments>
Kind* New(Arguments&&... arguments)
{
    ObjectArena& arena = ObjectArena::ThisThread();
    Kind* object = ::new (arena.Allocate(sizeof(Kind))) Kind(std::forward<Arguments>(arguments)...);
    object->scratchScope = arena.OpenScope();
    if (arena.OpenScope() != 0) {
        if constexpr (!Scratch::kReleasable<Kind>)
            arena.Keep();
        else if constexpr (!std::is_trivially_destructible_v<Kind>)
            arena.NoteDestructor(object, [](void* made) { static_cast<Kind*>(made)->~Kind(); });
    }
    return object;
}

} // namespace Expr
