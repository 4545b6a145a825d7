// Operations of the object kinds that the ordering program's other parts own
// (articles, article databases, profiles): how they print, copy and compare.
// Each kind keeps its operations as a constant of its own and every object
// of the kind carries them (HostObject), so that nothing is registered for
// the process and the interpreter finds them on the object.
#pragma once

#include "Interpreter/Core/Object.h"

#include <cstdint>

namespace Expr {

class Stream;

struct TypeOperations {
    // Writes the printed form (the same in the plain and the readable form).
    void (*print)(Stream& stream, Object* object) = nullptr;
    // A new object of the same kind with the same content.
    Object* (*copy)(Object* object) = nullptr;
    // Whether two objects of this kind describe the same thing.
    bool (*isEqual)(const Object* a, const Object* b) = nullptr;
};

// An object of a kind that another part owns: its type number and the
// operations of its kind, a constant that outlives every object (a copy
// keeps them).
struct HostObject : Object {
    HostObject(std::uint32_t kind, const TypeOperations& kindOperations) : Object{kind}, operations(&kindOperations) {}

    const TypeOperations* operations;
};

// The operations the object carries when it is of a kind another part owns
// (an article, an article database or a profile); null for every other
// object.
const TypeOperations* FindTypeOperations(const Object* object);

} // namespace Expr
