#include "Offset/OffsetNurbs.h"

#include "Curves/NurbsOffset.h"
#include "Curves/NurbsOffsetSettings.h"
#include "Offset/OffsetCurve.h"
#include "Paths/ConicNurbs.h"
#include "Support/Goof.h"

#include <list>
#include <type_traits>
#include <variant>

namespace Halvorn {

namespace {

// The corner split: derivative jumps above this, or derivatives below it.
constexpr double cornerJumpTolerance = 1e-6;
constexpr double cornerSmallDerivative = 1e-6;
// The cusp split: derivative minima not above this.
constexpr double cuspDerivativeTolerance = 1e-8;
// The distance function that compares offset and base at one parameter.
constexpr std::uint32_t simpleOffsetDistance = 3;

std::vector<WeightedPoint> UnitWeights(std::initializer_list<Point<double, 0u>> points)
{
    std::vector<WeightedPoint> result;
    for (const Point<double, 0u>& p : points)
        result.push_back({p, 1.0});
    return result;
}

// The library default with the length tolerance as fit tolerance, strict
// on and the simple offset distance.
NurbsOffsetSettings PieceOffsetSettings(double lengthTolerance)
{
    NurbsOffsetSettings settings = DefaultNurbsOffsetSettings;
    settings.tolerance = lengthTolerance;
    settings.strict = true;
    settings.distFuncType = simpleOffsetDistance;
    return settings;
}

} // namespace

std::optional<Nurbs> CurveToNurbs(const AbsCurveVar& curve)
{
    if (const auto* bezier = std::get_if<Bezier2>(&curve)) {
        const auto& p = bezier->ControlPoints();
        return Nurbs(UnitWeights({p[0], p[1], p[2]}), {0, 0, 0, 1, 1, 1});
    }
    if (const auto* bezier = std::get_if<Bezier3>(&curve)) {
        const auto& p = bezier->ControlPoints();
        return Nurbs(UnitWeights({p[0], p[1], p[2], p[3]}), {0, 0, 0, 0, 1, 1, 1, 1});
    }
    if (const auto* arc = std::get_if<EllipticalArc>(&curve))
        return ToNurbs(*arc);
    return std::nullopt;
}

Path OffsetNurbsPiece(const Nurbs& piece, double d, const OffsetTolerance& tolerance)
{
    if (piece.IsFlat(tolerance.lengthTolerance) && piece.StartPoint() == piece.EndPoint())
        throw SizeZeroError();
    try {
        const NurbsOffset offset(piece, d, PieceOffsetSettings(tolerance.lengthTolerance));
        Path result(offset.StartPoint());
        result.AppendAsIs(Path::SeqNurbs(offset.ControlPoints(), offset.Knots()));
        return result;
    } catch (const Error&) {
        // The fit failed: offset the linearisation instead.
    }
    Polyline linearized = piece.Linearize(OffsetLinearizeOptions(tolerance.lengthTolerance), OffsetLinearizeMethod);
    linearized.RemoveDuplicatePoints();
    return OffsetPolyline(linearized, d, tolerance);
}

OffsetPieces OffsetNurbsPieces(const Nurbs& curve, double d, const OffsetTolerance& tolerance)
{
    std::list<Nurbs> parts;
    for (const Nurbs& part : Nurbs::SplitAtKinks(curve, cornerJumpTolerance, cornerSmallDerivative))
        parts.splice(parts.end(),
                     Nurbs::SplitForOffset(part, cuspDerivativeTolerance, tolerance.lengthTolerance / 2.0));

    OffsetPieces pieces;
    for (const Nurbs& part : parts) {
        try {
            pieces.push_back(OffsetPiece{OffsetNurbsPiece(part, d, tolerance), part.EndPoint()});
        } catch (const ErrorSizeZero&) {
            // A degenerate part contributes nothing.
        }
    }
    return pieces;
}

} // namespace Halvorn
