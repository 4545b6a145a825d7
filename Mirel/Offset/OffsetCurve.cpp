/*
 * Sends one curve, by the type its union holds, to the offset routine for that type and gathers
 * the results in order. Each piece pairs the offset path with an end point of the unshifted
 * source, which the offset path alone does not give. The NURBS route may add several pieces or
 * none; the other routes add one.
 */
#include "Offset/OffsetCurve.h"

#include "Offset/OffsetNurbs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <variant>

namespace Halvorn {

namespace {

// Elliptical arcs whose radii agree this closely (relative) are circular.
constexpr double equalRadii = 1e-10;

// Signs are dropped, so radii of opposite sign can still match. The added 1 keeps the limit from
// vanishing with the radii: for 9 and 9 + 5e-10 it is about 1e-9, so they count as equal.
bool IsCircularEllipse(const EllipticalArc& arc)
{
    const double r1 = std::fabs(arc.RadiusX());
    const double r2 = std::fabs(arc.RadiusY());
    return (1.0 + std::max(r1, r2)) * equalRadii > std::fabs(r1 - r2);
}

OffsetPiece PieceOf(Path path, const Point<double, 0u>& sourceEnd)
{
    return OffsetPiece{std::move(path), sourceEnd};
}

// Curves without an exact offset of their own: their linearisation offset
// as a polyline, at half the length tolerance.
OffsetPiece OffsetLinearized(const Curve2D& curve, double d, const OffsetTolerance& tolerance)
{
    const Polyline linearized =
        curve.Linearize(OffsetLinearizeOptions(tolerance.lengthTolerance), OffsetLinearizeMethod);
    // Only the length tolerance is halved; the angle tolerance passes on unchanged.
    const OffsetTolerance half{tolerance.lengthTolerance / 2.0, tolerance.angleTolerance};
    return PieceOf(OffsetPolyline(linearized, d, half), linearized.EndPoint());
}

void AppendNurbsRoute(OffsetPieces& pieces, const Nurbs& curve, double d, const OffsetTolerance& tolerance)
{
    OffsetPieces nurbsPieces = OffsetNurbsPieces(curve, d, tolerance);
    std::move(nurbsPieces.begin(), nurbsPieces.end(), std::back_inserter(pieces));
}

} // namespace

OffsetPieces OffsetCurveList(const AbsCurveVar& curve, double d, const OffsetTolerance& tolerance)
{
    OffsetPieces pieces;
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // The branches are chosen at compile time, as each routine accepts only its own curve
            // type.
            if constexpr (std::is_same_v<T, Polyline>) {
                pieces.push_back(PieceOf(OffsetPolyline(held, d, tolerance), held.EndPoint()));
            } else if constexpr (std::is_same_v<T, Arc>) {
                pieces.push_back(PieceOf(Path(OffsetArc(held, d, tolerance)), held.EndPoint()));
            } else if constexpr (std::is_same_v<T, Circle>) {
                // The result may have changed kind: a counter-clockwise circle of radius 10 offset
                // by -12 comes back as a one-point polyline. The source end is still the circle's
                // own.
                pieces.push_back(PieceOf(Path(OffsetCircle(held, d, tolerance)), held.EndPoint()));
            } else if constexpr (std::is_same_v<T, EllipticalArc>) {
                if (IsCircularEllipse(held))
                    pieces.push_back(PieceOf(Path(OffsetCircularEllipse(held, d, tolerance)), held.EndPoint()));
                else
                    AppendNurbsRoute(pieces, *CurveToNurbs(held), d, tolerance);
            } else if constexpr (std::is_same_v<T, Bezier2> || std::is_same_v<T, Bezier3>) {
                AppendNurbsRoute(pieces, *CurveToNurbs(held), d, tolerance);
            } else if constexpr (std::is_same_v<T, Nurbs>) {
                AppendNurbsRoute(pieces, held, d, tolerance);
            } else if constexpr (std::is_same_v<T, ActiveNurbsSegment> || std::is_same_v<T, SimpleLine>) {
                pieces.push_back(OffsetLinearized(held, d, tolerance));
            } else {
                // The empty union: let it report itself.
                (void)curve.Curve();
            }
        },
        static_cast<const AbsCurveAlternatives&>(curve));
    return pieces;
}

} // namespace Halvorn
