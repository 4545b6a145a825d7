// The storage of interpreter objects: a process-wide arena that is never
// emptied, so that an object's address never changes, except back to the
// mark of a scratch scope (ScratchScope.h) that ends with nothing it made
// reachable from outside it. The arena stays reachable from a process-wide
// root, which keeps leak checkers quiet about objects that nothing refers
// to any more.
//
// While a scratch scope is open, every object made is marked with its
// number. A store of such an object into a place older than the scope (a
// global cell, a binding in place before it, an object made before it) is
// an escape: the write barrier (NoteStore, NoteStoreInto) then makes the
// scope keep everything, as does host code that keeps objects (KeepScratch)
// and an object of a kind whose release the arena cannot vouch for (a
// stream, an article, a database, a profile).
#pragma once

#include "Interpreter/Core/Object.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace Expr {

// Storage for one object of that size, aligned for any object kind.
void* AllocateObjectStorage(std::size_t bytes);

// The bytes of object storage handed out since the process started (each
// object's size rounded to the alignment), less what released scratch
// scopes gave back.
std::size_t ObjectStorageBytes();

namespace Scratch {

// The number of the open scratch scope; 0 when none is open or the open one
// keeps what it made.
extern std::uint32_t open;
// The number of variable bindings in place when the open scope began.
extern std::size_t bindingsBefore;

// Opens a scratch scope over the bindings in place; false (and nothing
// done) while another one is open. A scope may open inside one that keeps
// what it made: everything made before counts as older than it.
bool Begin(std::size_t bindings);
// Ends the scope that Begin opened: releases everything made since, unless
// the scope keeps it or keep is true.
void End(bool keep);
// Makes the open scope keep everything it made and will make; no effect
// without one.
void Keep();
// Enters the destructor of an object made in the open scope, run when the
// scope is released.
void NoteDestructor(void* object, void (*destroy)(void*));

// The kinds whose objects a scope may release: their members own nothing
// but memory. Any other kind made in a scope keeps it.
template <class Kind>
inline constexpr bool kReleasable =
    std::is_same_v<Kind, Cons> || std::is_same_v<Kind, Integer> || std::is_same_v<Kind, Float> ||
    std::is_same_v<Kind, Fixpoint> || std::is_same_v<Kind, Char> || std::is_same_v<Kind, StringObject> ||
    std::is_same_v<Kind, Vector> || std::is_same_v<Kind, Function> || std::is_same_v<Kind, Symbol> ||
    std::is_same_v<Kind, Buffer>;

} // namespace Scratch

// Whether the object was made in the open scratch scope; false without one.
inline bool IsScratch(const Object* object)
{
    return Scratch::open != 0 && object != nullptr && object->scratchScope == Scratch::open;
}

// The write barrier for a store of the value into a place made before the
// open scope (a global cell, a binding in place before it): a value made in
// the scope makes it keep everything.
inline void NoteStore(const Object* value)
{
    if (IsScratch(value))
        Scratch::Keep();
}

// The same for a store of the value into the object, which needs no care
// when the object was made in the scope itself.
inline void NoteStoreInto(const Object* object, const Object* value)
{
    if (IsScratch(value) && !IsScratch(object))
        Scratch::Keep();
}

// For host code that keeps objects where the barrier does not see them:
// the open scope keeps everything.
inline void KeepScratch()
{
    Scratch::Keep();
}

// A new object of the given kind, made in the arena; it is destroyed only
// when the scratch scope it was made in is released.
template <class Kind, class... Arguments>
Kind* New(Arguments&&... arguments)
{
    Kind* object = ::new (AllocateObjectStorage(sizeof(Kind))) Kind(std::forward<Arguments>(arguments)...);
    object->scratchScope = Scratch::open;
    if (Scratch::open != 0) {
        if constexpr (!Scratch::kReleasable<Kind>)
            Scratch::Keep();
        else if constexpr (!std::is_trivially_destructible_v<Kind>)
            Scratch::NoteDestructor(object, [](void* made) { static_cast<Kind*>(made)->~Kind(); });
    }
    return object;
}

} // namespace Expr
