/*
 * Builds and assigns vectors indexed from 1, reading the source from its own lower index, and
 * compares two vectors by position.
 */
#include "Curves/SolverVector.h"

#include "Support/Goof.h"

namespace Halvorn {

hvnVector::hvnVector(int length) : math_Vector(1, length, 0.0)
{
}

// No fill value is needed, as the loop writes each element; an empty list asks for length 0.
hvnVector::hvnVector(std::initializer_list<double> values) : math_Vector(1, static_cast<int>(values.size()))
{
    int i = 1;
    for (double v : values)
        Value(i++) = v;
}

hvnVector::hvnVector(const math_Vector& other) : math_Vector(1, other.Length())
{
    for (int i = 0; i < other.Length(); ++i)
        Value(1 + i) = other(other.Lower() + i);
}

hvnVector::hvnVector(const hvnVector& other) : hvnVector(static_cast<const math_Vector&>(other))
{
}

hvnVector& hvnVector::operator=(const math_Vector& other)
{
    if (other.Length() != Length())
        throw IndexError("hvnVector array out of bounds");
    if (&other != this)
        for (int i = 0; i < other.Length(); ++i)
            Value(1 + i) = other(other.Lower() + i);
    return *this;
}

hvnVector& hvnVector::operator=(const hvnVector& other)
{
    // The cast picks the overload above; without it this operator would call itself without end.
    return *this = static_cast<const math_Vector&>(other);
}

bool AllLess(const math_Vector& a, const math_Vector& b)
{
    if (a.Length() != b.Length())
        return false;
    // The negated test makes a NaN on either side answer false.
    for (int i = 0; i < a.Length(); ++i)
        if (!(a(a.Lower() + i) < b(b.Lower() + i)))
            return false;
    return true;
}

} // namespace Halvorn
