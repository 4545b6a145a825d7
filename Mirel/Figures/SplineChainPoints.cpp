/*
 * Turns a spline's control points and knots into two lists of chain points, keeping the spline's
 * order.
 */
#include "Figures/SplineChainPoints.h"

namespace Halvorn {

namespace {

constexpr std::int32_t Unset = -99999;
constexpr std::int32_t ControlPointTyp = 20;
constexpr std::int32_t KnotTyp = 23;

} // namespace

void ToChainPoints(const PenSplineData& spline, std::int32_t id, std::vector<Mirel::ChainPoint>& knots,
                   std::vector<Mirel::ChainPoint>& controls)
{
    knots.clear();
    controls.clear();
    // The weight stays a fraction with its denominator ahead of its numerator: 1 over 2 is stored
    // as 2, 1. With id 12 the last two fields are 13 and 12.
    for (const PenSplineControl& control : spline.controls)
        controls.push_back({static_cast<std::int32_t>(control.point.x), static_cast<std::int32_t>(control.point.y),
                            ControlPointTyp, spline.order, control.weightDenominator, control.weightNumerator, Unset,
                            id + 1, id});
    for (const PenSplineKnot& knot : spline.knots)
        knots.push_back({0, 0, KnotTyp, Unset, knot.denominator, knot.numerator, Unset, 2, 1});
}

} // namespace Halvorn
