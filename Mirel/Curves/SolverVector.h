// hvnVector: the vector of the minimisation solvers, an OpenCASCADE
// math_Vector whose indices always run from 1 to its length. Only the
// solvers' own headers include this one (it brings in OpenCASCADE).
#pragma once

#include <math_Vector.hxx>

#include <initializer_list>

namespace Halvorn {

class hvnVector : public math_Vector {
public:
    // length elements, all 0. OpenCASCADE raises Standard_RangeError for a
    // length below 1.
    explicit hvnVector(int length);
    // The values in order.
    hvnVector(std::initializer_list<double> values);
    // The elements of other in order, whatever its lower index.
    hvnVector(const math_Vector& other);
    hvnVector(const hvnVector& other);

    // Copies the elements of other in order. Throws Halvorn::IndexError
    // "hvnVector array out of bounds" (and leaves this vector unchanged) when
    // the lengths differ.
    hvnVector& operator=(const math_Vector& other);
    hvnVector& operator=(const hvnVector& other);
};

// True when every element of a is strictly smaller than the element of b at
// the same position; false when the lengths differ.
bool AllLess(const math_Vector& a, const math_Vector& b);

} // namespace Halvorn
