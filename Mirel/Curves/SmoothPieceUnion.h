// The union of the smooth curves a curve can be cut into: one curve with a
// derivative held by value. The differentiable pieces of a curve hold their
// piece in it, so the minimum-distance solvers can work on any of them.
#pragma once

#include "Curves/ActiveNurbsSegment.h"
#include "Curves/Arc.h"
#include "Curves/Bezier2.h"
#include "Curves/Bezier3.h"
#include "Curves/Circle.h"
#include "Curves/EllipticalArc.h"
#include "Curves/SimpleLine.h"

#include <variant>

namespace Halvorn {

using SmoothPieceAlternatives =
    std::variant<Circle, Bezier2, Bezier3, Arc, EllipticalArc, ActiveNurbsSegment, SimpleLine>;

class SmoothPieceUnion : public SmoothPieceAlternatives {
public:
    // Stores one smooth curve (implicitly, so a curve can be passed where a
    // union is expected).
    using SmoothPieceAlternatives::SmoothPieceAlternatives;

    // The stored curve through the interface of curves with a derivative.
    const SmoothCurve& Curve() const
    {
        return std::visit([](const auto& held) -> const SmoothCurve& { return held; },
                          static_cast<const SmoothPieceAlternatives&>(*this));
    }
};

} // namespace Halvorn
