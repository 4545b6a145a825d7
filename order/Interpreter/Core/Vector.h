// VECTOR objects for host code and the other built-ins: construction with a
// length and an initial object, and the one-level copy that COPY makes.
#pragma once

#include "Interpreter/Core/Object.h"

#include <cstdint>

namespace Expr {

// A new vector of that many slots, each holding the initial object. Throws
// "Can't make a vector of negative length %d." for a negative length.
Vector* NewVector(std::int32_t length, Object* initial = NIL);

// A new vector of the same length holding the same element references; the
// elements themselves are shared, not copied. The type number is kept.
Vector* CopyVector(const Vector* vector);

} // namespace Expr
