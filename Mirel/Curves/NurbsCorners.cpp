/*
 * Divides a curve so that corners and cusps end up at the ends of pieces. SplitAtCorners first
 * collects the corner knots on the uncut curve, then splits at them in ascending order.
 * SplitAtCusps takes the slow points from FindDerivativeMinima and lets CutOutCusps replace the
 * piece around each one by two clamped sides that meet at the cusp point. Cusps on knots are
 * passed over there, so corners have to be split first.
 */
#include "Curves/NurbsCorners.h"

#include "Curves/ActiveNurbsSegment.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Halvorn {

namespace {

// The half width of the first neighbourhood around a cusp, and the passes
// that may widen it.
constexpr double cuspStep = 1e-7;
constexpr unsigned cuspPasses = 100;

// The curve with its first or its last control point moved to p, weight kept.
Nurbs WithEndControlPoint(const Nurbs& curve, bool last, const Point<double, 0u>& p)
{
    // Only on a clamped end is the control point also the curve's end point, so CutOutCusps clamps
    // before calling this.
    std::vector<WeightedPoint> points = curve.ControlPoints();
    if (points.empty())
        return curve;
    (last ? points.back() : points.front()).point = p;
    return Nurbs(std::move(points), curve.Knots());
}

bool Within(double x, double a, double b)
{
    return x >= a && x <= b;
}

} // namespace

std::pair<double, double> CuspNeighbourhood(const ActiveNurbsSegment& segment, double t, double step,
                                            unsigned maxIterations)
{
    double l = t - step;
    double r = t + step;
    const double d0 = Length(segment.DerivativeAt(t));
    const double start = segment.StartParameter();
    const double end = segment.EndParameter();
    unsigned passes = 0;
    double g = 0.0;
    do {
        ++passes;
        l = std::max(l, start);
        r = std::min(r, end);
        const Point<double, 0u> dl = segment.DerivativeAt(l);
        const Point<double, 0u> dr = segment.DerivativeAt(r);
        g = Dot(dl, dr);
        // The ends move after the tangents were taken, so the last pass can leave them one step
        // further out, even outside the span; CutOutCusps checks for that.
        if (Length(dl) < d0)
            l -= step;
        if (Length(dr) < d0)
            r += step;
    } while (g >= 0 && passes < maxIterations);

    if (maxIterations >= 1) {
        // Halve towards t while the tangents at the two ends stay opposed.
        // Written so that a value that is not a number stops the halving.
        for (;;) {
            const double m = (t + l) / 2;
            if (!(m > l) || !(Dot(segment.DerivativeAt(m), segment.DerivativeAt(r)) < 0))
                break;
            l = m;
        }
        // Tested against the l just found, so a pair that was opposed before the halving is still
        // opposed after it.
        for (;;) {
            const double m = (t + r) / 2;
            if (!(r > m) || !(Dot(segment.DerivativeAt(m), segment.DerivativeAt(l)) < 0))
                break;
            r = m;
        }
    }
    return {l, r};
}

std::list<Nurbs>::iterator FindPieceContaining(std::list<Nurbs>& pieces, double t)
{
    return std::find_if(pieces.begin(), pieces.end(),
                        [t](const Nurbs& c) { return c.StartParameter() <= t && t <= c.EndParameter(); });
}

std::list<Nurbs> CutOutCusps(const Nurbs& curve, const std::list<double>& cusps, double tolerance)
{
    std::list<Nurbs> result{curve};
    for (double h : cusps) {
        const auto piece = FindPieceContaining(result, h);
        // This also drops a cusp lying in the gap that an earlier one has cut out.
        if (piece == result.end())
            continue;
        const ActiveNurbsSegment segment(h, *piece);
        const double a = segment.StartParameter();
        const double b = segment.EndParameter();
        // Cusps on knots are left to SplitAtCorners.
        if (!(a < h && h < b))
            continue;
        const auto [n, o] = CuspNeighbourhood(segment, h, cuspStep, cuspPasses);
        if (!Within(n, a, b) || !Within(o, a, b))
            continue;
        const Point<double, 0u> cusp = segment.PointAt(h);
        if (segment.PointAt(n).DistanceTo(cusp) > tolerance || segment.PointAt(o).DistanceTo(cusp) > tolerance)
            throw NotAvailableError("nurbs could not be splitted");
        if (n <= piece->StartParameter() || o >= piece->EndParameter())
            continue;
        // Both cuts are made on the whole piece, so the stretch from n to o is in neither side:
        // for a piece over 0 to 1 they cover 0 to n and o to 1.
        Nurbs left = piece->Split(n).front();
        Nurbs right = piece->Split(o).back();
        left.Clamp();
        right.Clamp();
        // Both sides end exactly at the cusp point; the bit between n and o goes.
        const auto at = result.erase(piece);
        // erase returned the position after the removed piece; inserting left and then right
        // before it keeps the list in parameter order.
        result.insert(at, WithEndControlPoint(left, true, cusp));
        result.insert(at, WithEndControlPoint(right, false, cusp));
    }
    return result;
}

std::list<Nurbs> SplitAtCusps(const Nurbs& curve, double derivativeTolerance, double cutTolerance)
{
    return CutOutCusps(curve, curve.FindDerivativeMinima(derivativeTolerance), cutTolerance);
}

std::list<Nurbs> SplitAtCorners(const Nurbs& curve, double jumpTolerance, double smallDerivative)
{
    const std::vector<double>& U = curve.Knots();
    if (U.empty())
        return {curve};
    const double e = curve.EndParameter();
    // Signed, because the loop bound can be negative on short knot vectors. A clamped cubic with 8
    // knots runs i from 3 to 2, so not at all; with 9 knots it tests U[4] alone.
    const std::int64_t n = static_cast<std::int64_t>(U.size());
    const std::int64_t p = curve.Degree();
    std::vector<double> corners;
    for (std::int64_t i = p; i <= n - p - 3; ++i) {
        const double g = U[static_cast<std::size_t>(i) + 1];
        const double h = U[static_cast<std::size_t>(i)];
        // Only interior knots where a new non-degenerate span starts.
        if (g == e || g == h)
            continue;
        // Both derivatives are taken at g, but the segment is chosen by the parameter given to its
        // constructor: h selects the span ending at g, g the one starting there.
        const Point<double, 0u> dl = ActiveNurbsSegment(h, curve).PointAndDerivativeAt(g).second;
        const Point<double, 0u> dr = ActiveNurbsSegment(g, curve).PointAndDerivativeAt(g).second;
        // Phrased as what must hold, so a derivative that is not a number counts as a corner.
        // Length matters as well as direction: (1, 0) against (2, 0) differs by 1 and is a corner
        // for a jumpTolerance of 1e-6.
        const bool smooth = std::max(std::fabs(dl.x), std::fabs(dl.y)) >= smallDerivative &&
                            std::max(std::fabs(dr.x), std::fabs(dr.y)) >= smallDerivative &&
                            Length(dl - dr) <= jumpTolerance;
        if (!smooth)
            corners.push_back(g);
    }
    if (corners.empty())
        return {curve};

    std::list<Nurbs> pieces;
    // Corners ascend, so the next one lies in the last piece, which is taken off and split again.
    // Corners 0.3 and 0.6 on 0 to 1 give 0 to 0.3, 0.3 to 0.6 and 0.6 to 1.
    for (double g : corners) {
        Nurbs last = curve;
        if (!pieces.empty()) {
            last = std::move(pieces.back());
            pieces.pop_back();
        }
        std::vector<Nurbs> halves = last.Split(g);
        pieces.push_back(std::move(halves.front()));
        pieces.push_back(std::move(halves.back()));
    }
    return pieces;
}

} // namespace Halvorn
