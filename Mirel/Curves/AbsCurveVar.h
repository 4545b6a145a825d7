// The curve union: one concrete curve held by value. Path segments become
// such curves, and the conversions, offsets and sub-curve cuts take and give
// them. It is a std::variant, so std::visit, std::get and std::get_if work on
// it directly; the alternative's index is its kind number (1 for a circle ...
// 9 for a straight line), 0 the empty union.
#pragma once

#include "Curves/ActiveNurbsSegment.h"
#include "Curves/Arc.h"
#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"
#include "Curves/Circle.h"
#include "Curves/EllipticalArc.h"
#include "Curves/Nurbs.h"
#include "Curves/SimpleLine.h"
#include "Geometry/Polyline.h"

#include <variant>
#include <vector>

namespace Halvorn {

// The kind numbers of the alternatives, in their fixed order.
enum class CurveKind : int {
    Empty = 0,
    Circle = 1,
    Bezier2 = 2,
    Bezier3 = 3,
    Arc = 4,
    EllipticalArc = 5,
    Nurbs = 6,
    ActiveNurbsSegment = 7,
    Polyline = 8,
    SimpleLine = 9,
};

using AbsCurveAlternatives = std::variant<std::monostate, Circle, Bezier2, Bezier3, Arc, EllipticalArc, Nurbs,
                                          ActiveNurbsSegment, Polyline, SimpleLine>;

class AbsCurveVar : public AbsCurveAlternatives {
public:
    // The empty union.
    AbsCurveVar() = default;
    // Stores one curve (implicitly, so a curve can be passed where a union is
    // expected).
    using AbsCurveAlternatives::AbsCurveAlternatives;

    // The kind of the stored curve; CurveKind::Empty when there is none.
    CurveKind Kind() const { return static_cast<CurveKind>(index()); }
    // True when no curve is stored.
    bool IsEmpty() const { return index() == 0; }

    // The stored curve through the common interface.
    // Throws Halvorn::TypeError "AbsCurveVar: no curve stored" for the empty union.
    const Curve2D& Curve() const;
    // The stored curve as a curve with a derivative; nullptr for a NURBS, a
    // polyline or the empty union.
    const SmoothCurve* Smooth() const;
};

// An ordered list of curves, as a path gives them segment by segment.
using CurveList = std::vector<AbsCurveVar>;

} // namespace Halvorn
