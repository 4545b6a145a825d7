// Knot insertion, clamping, splitting and reversal: edits that keep the
// curve's shape over its parameter range.
#include "Curves/Nurbs.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {
// A knot this close to the first knot (or closer) is inserted at the front.
constexpr double frontTolerance = 1e-10;
} // namespace

// Boehm's knot insertion adds one knot and one control point and leaves the curve as it was. With
// degree 2, knots 0 0 0 1 1 1, equal weights and x = 0.5, k is 2 and both blends use a = 0.5: P0
// P1 P2 become P0, (P0 + P1) / 2, (P1 + P2) / 2, P2. An x beyond the last knot, or before the
// first by more than frontTolerance, changes nothing.
void Nurbs::InsertKnot(double x)
{
    if (std::isnan(x) || controlPoints.empty())
        return;
    const auto found = std::lower_bound(knots.begin(), knots.end(), x);
    if (found == knots.end())
        return;
    const std::int64_t position = found - knots.begin();
    std::int64_t k = 0;
    if (position == 0) {
        if (!(std::fabs(knots[0] - x) <= frontTolerance))
            return;
    } else {
        k = position - 1; // U(k) < x <= U(k + 1)
    }
    const std::int64_t p = degree;
    const std::int64_t m = static_cast<std::int64_t>(controlPoints.size());
    // Points before first stay and those from last on move up by one. At the front k is 0, so for
    // a degree above 0 nothing is blended and the first point is doubled.
    const std::int64_t first = k >= p ? k - p + 1 : 1;
    const std::int64_t last = std::min(k, m - 1);

    std::vector<WeightedPoint> q(static_cast<std::size_t>(m) + 1);
    for (std::int64_t j = 0; j < std::min(first, m); ++j)
        q[j] = controlPoints[j];
    // Blends on the homogeneous points (w x, w y, w).
    for (std::int64_t j = first; j <= last; ++j) {
        const WeightedPoint& pj = controlPoints[j];
        const WeightedPoint& pk = controlPoints[j - 1];
        // In sorted knots U(j) < x <= U(j + p) holds for each j blended here, so the divisor is
        // positive. Where x equals U(j + p), a is 1 and point j stays.
        const double a = (x - knots[j]) / (knots[j + p] - knots[j]);
        const double w = a * pj.weight + (1.0 - a) * pk.weight;
        q[j].weight = w;
        q[j].point = (a * pj.weight * pj.point + (1.0 - a) * pk.weight * pk.point) / w;
    }
    for (std::int64_t j = last; j <= m - 1; ++j)
        q[j + 1] = controlPoints[j];
    controlPoints = std::move(q);
    knots.insert(knots.begin() + position, x);
}

// With degree 2 and knots 0 1 2 3 4 5 the range is [2, 3]: two insertions at each end give 0 1 2 2
// 2 3 3 3 4 5, and cutting two knots and two points off each end leaves 2 2 2 3 3 3 with three
// points.
void Nurbs::Clamp()
{
    const double a = StartParameter();
    const double b = EndParameter();
    if (std::isnan(a) || std::isnan(b))
        return;
    const std::int64_t target = static_cast<std::int64_t>(degree) + 1;
    const std::int64_t ma = KnotMultiplicity(a);
    const std::int64_t mb = KnotMultiplicity(b);
    for (std::int64_t r = ma; r < target; ++r)
        InsertKnot(a);
    for (std::int64_t r = mb; r < target; ++r)
        InsertKnot(b);

    // Everything outside [a, b] goes, with as many control points at each end.
    const auto s = std::lower_bound(knots.begin(), knots.end(), a) - knots.begin();
    const auto e = std::upper_bound(knots.begin(), knots.end(), b) - knots.begin();
    const auto tail = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(knots.size()) - e,
                                               static_cast<std::ptrdiff_t>(controlPoints.size()));
    // The tail goes first, so that s, counted from the front, still holds.
    knots.erase(knots.begin() + e, knots.end());
    controlPoints.erase(controlPoints.end() - tail, controlPoints.end());
    const auto head = std::min<std::ptrdiff_t>(std::min<std::ptrdiff_t>(s, static_cast<std::ptrdiff_t>(knots.size())),
                                               static_cast<std::ptrdiff_t>(controlPoints.size()));
    knots.erase(knots.begin(), knots.begin() + std::min<std::ptrdiff_t>(s, static_cast<std::ptrdiff_t>(knots.size())));
    controlPoints.erase(controlPoints.begin(), controlPoints.begin() + head);
}

// Raises x to multiplicity p + 1, after which no control point acts on both sides. Degree 2 over 0
// 0 0 1 1 1 cut at 0.5 gives nine knots and six points with j = 3: each half takes three points
// and six knots, and the three knots at 0.5 go to both.
std::vector<Nurbs> Nurbs::Split(double x) const
{
    Nurbs copy = *this;
    const std::int64_t p = degree;
    for (std::int64_t q = copy.KnotMultiplicity(x); q <= p; ++q)
        copy.InsertKnot(x);

    const std::vector<double>& U = copy.knots;
    const std::vector<WeightedPoint>& P = copy.controlPoints;
    const auto found = std::find(U.begin(), U.end(), x);
    std::size_t j;
    if (found != U.end()) {
        j = static_cast<std::size_t>(found - U.begin());
    } else {
        // x outside the knot vector: the whole curve lies on one side, the
        // other side has no control points.
        j = !U.empty() && x < U.front() ? 0 : P.size();
    }
    const std::size_t pointsLeft = std::min(j, P.size());
    const std::size_t knotsLeft = std::min(j + static_cast<std::size_t>(p) + 1, U.size());
    const std::size_t knotsFrom = std::min(j, U.size());

    std::vector<Nurbs> halves;
    halves.emplace_back(std::vector<WeightedPoint>(P.begin(), P.begin() + pointsLeft),
                        std::vector<double>(U.begin(), U.begin() + knotsLeft));
    halves.emplace_back(std::vector<WeightedPoint>(P.begin() + pointsLeft, P.end()),
                        std::vector<double>(U.begin() + knotsFrom, U.end()));
    return halves;
}

Nurbs Nurbs::Reversed() const
{
    if (knots.empty())
        return Nurbs();
    const std::size_t n = knots.size();
    const double sum = knots.front() + knots.back();
    std::vector<double> mirrored(n);
    // Mirroring keeps the range and the ascending order: 0 0 1 3 3 becomes 0 0 2 3 3.
    for (std::size_t i = 0; i < n; ++i)
        mirrored[i] = sum - knots[n - 1 - i];
    return Nurbs(std::vector<WeightedPoint>(controlPoints.rbegin(), controlPoints.rend()), std::move(mirrored));
}

} // namespace Halvorn
