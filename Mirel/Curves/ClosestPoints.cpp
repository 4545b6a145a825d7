#include "Curves/ClosestPoints.h"

#include "Curves/AbsCurveVar.h"
#include "Curves/DifferentiablePieces.h"
#include "Curves/MinimumDistance.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace Halvorn {

namespace {

// A polyline of its start point alone has no piece to search on.
bool IsSinglePoint(const AbsCurveVar& curve)
{
    const auto* polyline = std::get_if<Polyline>(&curve);
    return polyline != nullptr && polyline->Points().empty();
}

bool Contains(const std::vector<DifferentiablePiece>& visited, const DifferentiablePiece& piece)
{
    return std::find(visited.begin(), visited.end(), piece) != visited.end();
}

// The same place of a search on two curves: the same piece of the same
// search, with local parameters that differ by less than 1e-5, the
// resolution at which a parameter already counts as lying on a piece end.
// Exact equality is not enough here: when one piece of a pair sits on a
// joint, every hop across that joint lets the minimiser move the other
// piece's parameter by a tiny amount, and the hops would never end.
bool SamePlace(const DifferentiablePiece& a, const DifferentiablePiece& b)
{
    constexpr double parameterTolerance = 1e-5;
    return SamePiece(a, b) && std::fabs(a.localParameter - b.localParameter) < parameterTolerance;
}

bool Contains(const std::vector<DifferentiablePiecePair>& visited, const DifferentiablePiecePair& pair)
{
    return std::find_if(visited.begin(), visited.end(), [&](const DifferentiablePiecePair& seen) {
               return SamePlace(seen.first, pair.first) && SamePlace(seen.second, pair.second);
           }) != visited.end();
}

// Takes entries from the front of pending until one is not in visited;
// that one becomes current and is recorded as visited. False when pending
// runs empty.
template <class T>
bool TakeNextUnvisited(std::deque<T>& pending, std::vector<T>& visited, T& current)
{
    while (!pending.empty()) {
        T next = std::move(pending.front());
        pending.pop_front();
        if (Contains(visited, next))
            continue;
        current = std::move(next);
        visited.push_back(current);
        return true;
    }
    return false;
}

} // namespace

double ClosestPointCurvePoint(const AbsCurveVar& curve, const Interval& range, double start,
                              const Point<double, 0u>& point, double tolerance)
{
    const Curve2D& whole = curve.Curve();
    double bestDistance = Length(whole.PointAt(start) - point);
    double best = start;
    if (IsSinglePoint(curve))
        return best;

    const int k = PieceIndexAt(curve, start);
    const auto owner = std::make_shared<const AbsCurveVar>(curve);
    const auto requested = std::make_shared<const Interval>(range);
    DifferentiablePiece current = GetDifferentiable(owner, requested, static_cast<std::uint32_t>(k), start);

    std::vector<DifferentiablePiece> visited;
    std::deque<DifferentiablePiece> pending;
    do {
        try {
            current.localParameter =
                MinimaPointCurve(current.piece.Curve(), current.localRange, current.localParameter, point, tolerance);
        } catch (const Error&) {
            // No minimum on this piece: it keeps its parameter and is still
            // compared and looked beyond.
        }
        visited.push_back(current);
        const double g = current.GlobalParameter();
        const double d = Length(owner->Curve().PointAt(g) - point);
        if (d < bestDistance) {
            bestDistance = d;
            best = g;
        }
        for (DifferentiablePiece& next : NeighbourPieces(current))
            pending.push_back(std::move(next));
    } while (TakeNextUnvisited(pending, visited, current));
    return best;
}

std::pair<double, double> ClosestPointsCurveCurve(const AbsCurveVar& first, const Interval& firstRange,
                                                  double firstStart, const AbsCurveVar& second,
                                                  const Interval& secondRange, double secondStart, double tolerance)
{
    const Curve2D& wholeFirst = first.Curve();
    const Curve2D& wholeSecond = second.Curve();
    if (IsSinglePoint(first) && IsSinglePoint(second))
        return {secondStart, firstStart};
    if (IsSinglePoint(first))
        return {ClosestPointCurvePoint(second, secondRange, secondStart, wholeFirst.PointAt(firstStart), tolerance),
                firstStart};
    if (IsSinglePoint(second))
        return {secondStart,
                ClosestPointCurvePoint(first, firstRange, firstStart, wholeSecond.PointAt(secondStart), tolerance)};

    double bestDistance = Length(wholeFirst.PointAt(firstStart) - wholeSecond.PointAt(secondStart));
    std::pair<double, double> best{secondStart, firstStart};

    const int kFirst = PieceIndexAt(first, firstStart);
    const int kSecond = PieceIndexAt(second, secondStart);
    const auto ownerFirst = std::make_shared<const AbsCurveVar>(first);
    const auto requestedFirst = std::make_shared<const Interval>(firstRange);
    const auto ownerSecond = std::make_shared<const AbsCurveVar>(second);
    const auto requestedSecond = std::make_shared<const Interval>(secondRange);
    DifferentiablePiecePair current{
        GetDifferentiable(ownerFirst, requestedFirst, static_cast<std::uint32_t>(kFirst), firstStart),
        GetDifferentiable(ownerSecond, requestedSecond, static_cast<std::uint32_t>(kSecond), secondStart)};

    std::vector<DifferentiablePiecePair> visited;
    std::deque<DifferentiablePiecePair> pending;
    do {
        DifferentiablePiece& a = current.first;
        DifferentiablePiece& b = current.second;
        try {
            const auto [onSecond, onFirst] =
                MinimaCurveCurve(a.piece.Curve(), a.localRange, a.localParameter, b.piece.Curve(), b.localRange,
                                 b.localParameter, tolerance);
            a.localParameter = onFirst;
            b.localParameter = onSecond;
        } catch (const Error&) {
            // No minimum on this pair: both keep their parameters and the
            // pair is still compared and looked beyond.
        }
        visited.push_back(current);
        const double gFirst = a.GlobalParameter();
        const double gSecond = b.GlobalParameter();
        const double d = Length(ownerFirst->Curve().PointAt(gFirst) - ownerSecond->Curve().PointAt(gSecond));
        if (d < bestDistance) {
            bestDistance = d;
            best = {gSecond, gFirst};
        }
        for (DifferentiablePiecePair& next : NeighbourPiecePairs(a, b))
            pending.push_back(std::move(next));
    } while (TakeNextUnvisited(pending, visited, current));
    return best;
}

} // namespace Halvorn
