// Operations of the object kinds that the ordering program's other parts own
// (articles, article databases, profiles, cipher handles): how they print,
// copy and compare. Host code fills the table before it uses such objects.
#pragma once

#include <cstdint>

namespace Expr {

struct Object;
class Stream;

struct TypeOperations {
    // Writes the printed form (the same in the plain and the readable form).
    void (*print)(Stream& stream, Object* object) = nullptr;
    // A new object of the same kind with the same content.
    Object* (*copy)(Object* object) = nullptr;
    // Whether two objects of this kind describe the same thing.
    bool (*isEqual)(const Object* a, const Object* b) = nullptr;
};

// Enters the operations of a type number (bit 0 ignored, at most 36).
void SetTypeOperations(std::uint32_t type, const TypeOperations& operations);
// The operations entered for a type number, or null when none were.
const TypeOperations* FindTypeOperations(std::uint32_t type);

} // namespace Expr
