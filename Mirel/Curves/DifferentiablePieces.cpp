#include "Curves/DifferentiablePieces.h"

#include "Curves/AbsCurveVar.h"
#include "Support/Goof.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace Halvorn {

namespace {

// How close a local parameter must come to an end of its piece to count as
// lying on the boundary to the neighbouring piece.
constexpr double boundaryTolerance = 1e-5;
// How far the ends of two local ranges may differ for equal pieces.
constexpr double rangeTolerance = 1e-12;

const wxString notImplemented = "GetDifferentiable Curve type not implemented";

// floor(t) as an int, clamped to the int range; -1 for t not a number.
int FloorToInt(double t)
{
    if (std::isnan(t))
        return -1;
    const double down = std::floor(t);
    if (down <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (down >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(down);
}

// The natural range of a piece cut to the requested range.
Interval CutToRequested(const Interval& natural, Interval requested)
{
    return Interval::Trim(natural, requested);
}

DifferentiablePiece PieceOfPolyline(std::shared_ptr<const AbsCurveVar> owner, std::shared_ptr<const Interval> range,
                                    const Polyline& polyline, std::uint32_t k, double t)
{
    if (k >= polyline.Points().size())
        throw Error(notImplemented);
    const double first = static_cast<double>(k);
    const SimpleLine line(polyline.PointAt(first), polyline.PointAt(first + 1.0));
    const Interval local = CutToRequested(Interval(0.0, 1.0), Interval(range->x - first, range->y - first));
    return {std::move(owner), std::move(range), line, k, local, t - first, 1.0, first};
}

DifferentiablePiece PieceOfNurbs(std::shared_ptr<const AbsCurveVar> owner, std::shared_ptr<const Interval> range,
                                 const Nurbs& curve, std::uint32_t k, double t)
{
    // A number past the int32 range names no span.
    const std::int32_t span =
        k > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) ? -1 : static_cast<std::int32_t>(k);
    ActiveNurbsSegment segment = curve.SegmentAt(span);
    const Interval local = CutToRequested(Interval(segment.StartParameter(), segment.EndParameter()), *range);
    return {std::move(owner), std::move(range), std::move(segment), k, local, t, 1.0, 0.0};
}

template <class C>
DifferentiablePiece PieceOfWholeCurve(std::shared_ptr<const AbsCurveVar> owner, std::shared_ptr<const Interval> range,
                                      const C& curve, std::uint32_t k, double t)
{
    if (k != 0)
        throw Error(notImplemented);
    const Interval local = CutToRequested(Interval(curve.StartParameter(), curve.EndParameter()), *range);
    return {std::move(owner), std::move(range), curve, k, local, t, 1.0, 0.0};
}

// The neighbour after (forward) or before the piece, with its local
// parameter on the end of its local range where it meets the piece;
// nothing when it cannot be built.
std::optional<DifferentiablePiece> Neighbour(const DifferentiablePiece& piece, bool forward)
{
    try {
        DifferentiablePiece next =
            GetDifferentiable(piece.ownerCurve, piece.requestedRange,
                              forward ? piece.pieceNumber + 1u : piece.pieceNumber - 1u, piece.GlobalParameter());
        next.localParameter = forward ? next.localRange.x : next.localRange.y;
        return next;
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The neighbour a search continues on when the piece's local parameter lies
// on the end or else on the start of the piece's own range.
std::optional<DifferentiablePiece> BoundaryNeighbour(const DifferentiablePiece& piece)
{
    const SmoothCurve& curve = piece.piece.Curve();
    if (std::fabs(piece.localParameter - curve.EndParameter()) < boundaryTolerance)
        return Neighbour(piece, true);
    if (std::fabs(piece.localParameter - curve.StartParameter()) < boundaryTolerance)
        return Neighbour(piece, false);
    return std::nullopt;
}

} // namespace

bool SamePiece(const DifferentiablePiece& a, const DifferentiablePiece& b)
{
    return a.ownerCurve == b.ownerCurve && a.requestedRange == b.requestedRange && a.pieceNumber == b.pieceNumber &&
           std::fabs(a.localRange.x - b.localRange.x) <= rangeTolerance &&
           std::fabs(a.localRange.y - b.localRange.y) <= rangeTolerance;
}

bool operator==(const DifferentiablePiece& a, const DifferentiablePiece& b)
{
    return SamePiece(a, b) && a.localParameter == b.localParameter;
}

int PieceIndexAt(const AbsCurveVar& curve, double t)
{
    if (const auto* polyline = std::get_if<Polyline>(&curve)) {
        const double n = static_cast<double>(polyline->Points().size());
        if (std::round(t) == n)
            return static_cast<int>(n) - 1;
        return FloorToInt(t);
    }
    if (const auto* nurbs = std::get_if<Nurbs>(&curve))
        return nurbs->SpanIndexAt(t);
    return 0;
}

DifferentiablePiece GetDifferentiable(std::shared_ptr<const AbsCurveVar> ownerCurve,
                                      std::shared_ptr<const Interval> requestedRange, std::uint32_t number, double t)
{
    if (!ownerCurve || !requestedRange)
        throw Error(notImplemented);
    const AbsCurveVar& owner = *ownerCurve;
    return std::visit(
        [&](const auto& curve) -> DifferentiablePiece {
            using C = std::decay_t<decltype(curve)>;
            if constexpr (std::is_same_v<C, Polyline>)
                return PieceOfPolyline(std::move(ownerCurve), std::move(requestedRange), curve, number, t);
            else if constexpr (std::is_same_v<C, Nurbs>)
                return PieceOfNurbs(std::move(ownerCurve), std::move(requestedRange), curve, number, t);
            else if constexpr (std::is_same_v<C, Circle> || std::is_same_v<C, Bezier2> || std::is_same_v<C, Bezier3> ||
                               std::is_same_v<C, Arc> || std::is_same_v<C, EllipticalArc>)
                return PieceOfWholeCurve(std::move(ownerCurve), std::move(requestedRange), curve, number, t);
            else
                throw Error(notImplemented);
        },
        static_cast<const AbsCurveAlternatives&>(owner));
}

std::vector<DifferentiablePiece> NeighbourPieces(const DifferentiablePiece& piece)
{
    std::vector<DifferentiablePiece> result;
    if (std::optional<DifferentiablePiece> next = BoundaryNeighbour(piece))
        result.push_back(std::move(*next));
    return result;
}

std::vector<DifferentiablePiecePair> NeighbourPiecePairs(const DifferentiablePiece& a, const DifferentiablePiece& b)
{
    std::vector<DifferentiablePiecePair> result;
    if (std::optional<DifferentiablePiece> nextA = BoundaryNeighbour(a))
        result.emplace_back(std::move(*nextA), b);
    if (std::optional<DifferentiablePiece> nextB = BoundaryNeighbour(b))
        result.emplace_back(a, std::move(*nextB));
    if (result.size() == 2)
        result.emplace_back(result[0].first, result[1].second);
    return result;
}

} // namespace Halvorn
