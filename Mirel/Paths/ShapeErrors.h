// The errors that carry import shapes: a comparison of two shapes that
// failed, a shape whose kind an operation does not support, and a shape too
// small to give a valid element. Each keeps copies of the shapes concerned.
#pragma once

#include "Paths/Shape2D.h"
#include "Support/Goof.h"

#include <list>

namespace Halvorn {

class ShapeCompareError : public Error {
public:
    // The message, then copies of the two shapes in the order in which the
    // comparison took them.
    ShapeCompareError(const wxString& message, const Shape2dVar& firstShape, const Shape2dVar& secondShape)
        : Error(message), first(firstShape), second(secondShape)
    {
    }

    Shape2dVar first;
    Shape2dVar second;
};

class ShapeTypeError : public TypeError {
public:
    ShapeTypeError(const wxString& message, const Shape2dVar& concerned) : TypeError(message), shape(concerned) {}

    Shape2dVar shape;
};

class ShapeSizeError : public Error {
public:
    ShapeSizeError(const wxString& message, const Shape2dVar& concerned) : Error(message), shape(concerned) {}

    Shape2dVar shape;
};

} // namespace Halvorn
