#include "Interpreter/Core/Vector.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Text/Text.h"

#include <new>

namespace Expr {

Vector* NewVector(std::int32_t length, Object* initial)
{
    if (length < 0)
        throw EvalError(u"Can't make a vector of negative length " + DecimalText(length) + u".");
    Vector* vector = New<Vector>();
    vector->type = kVectorType;
    try {
        vector->slots.assign(static_cast<std::size_t>(length), initial);
    } catch (const std::bad_alloc&) {
        throw EvalError(u"Not enough memory for a vector of length " + DecimalText(length) + u".");
    }
    vector->length = length;
    return vector;
}

Vector* CopyVector(const Vector* vector)
{
    Vector* copy = New<Vector>();
    copy->type = vector->type;
    copy->slots = vector->slots;
    copy->length = vector->length;
    return copy;
}

} // namespace Expr
