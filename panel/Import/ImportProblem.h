// One problem found while a drawing was imported: the import does not stop
// at a bad contour or shape but records the problem, with copies of the
// paths or shapes concerned, and goes on.
#pragma once

#include "Geometry/Point.h"
#include "Paths/Path.h"
#include "Paths/ShapeErrors.h"

#include <variant>
#include <vector>

namespace Halvorn {

// A closed contour that crosses itself.
class SelfIntersectionError : public Error {
public:
    SelfIntersectionError(const wxString& message, const Path& rejected, std::vector<Point<double, 0u>> where)
        : Error(message), contour(rejected), crossings(std::move(where))
    {
    }

    Path contour;
    // Where it crosses itself.
    std::vector<Point<double, 0u>> crossings;
};

// Two holes of one outline that cross each other.
class InnerOverlapError : public Error {
public:
    InnerOverlapError(const wxString& message, const Shape2dVar& firstHole, const Shape2dVar& secondHole)
        : Error(message), first(firstHole), second(secondHole)
    {
    }

    Shape2dVar first;
    Shape2dVar second;
};

// The kind of problem is the alternative: an error met while elements were
// derived, a self-intersecting contour, a shape of an unsupported kind, a
// shape too small for an element (or reaching too far for a panel), a failed comparison of two shapes, two
// overlapping holes.
using ImportProblem =
    std::variant<Error, SelfIntersectionError, ShapeTypeError, ShapeSizeError, ShapeCompareError, InnerOverlapError>;

// The problem's error through the common base.
inline const Error& ProblemError(const ImportProblem& problem)
{
    return std::visit([](const auto& error) -> const Error& { return error; }, problem);
}

} // namespace Halvorn
