#include "Paths/PolylineSimplification.h"

#include <limits>

namespace Halvorn {

namespace {
using P = Point<double, 0u>;

// Points closer than this (mm) to the start, or to the last point kept, coincide with it.
constexpr double coincidence = 1e-10;
// Below this a chord tolerance (mm) cannot drop a point.
constexpr double smallestTolerance = 1e-15;
// How far from the chord's middle a point may project, in chord parameter units.
constexpr double chordWindow = 0.5;

// True when p lies farther than the squared tolerance from the line L-next
// or projects outside the chord.
bool BesideChord(const P& from, const P& to, const P& p, double squaredTolerance)
{
    const double d2 = P::SquaredDistanceToChord(from, to, p, chordWindow);
    return d2 == std::numeric_limits<double>::max() || d2 > squaredTolerance;
}
} // namespace

std::vector<P> SimplifyPolyline(const Polyline& polyline, const LinearizeOptions& options, int mode)
{
    const P& start = polyline.Start();
    const std::vector<P>& points = polyline.Points();
    std::vector<P> kept{start};

    std::size_t first = 0;
    while (first < points.size() && start.DistanceTo(points[first]) < coincidence)
        ++first;
    if (first == points.size())
        return kept;
    if (first + 1 == points.size()) {
        kept.push_back(points[first]);
        return kept;
    }

    // Modes 0 and 2 (those the linearisation callers pass) measure the
    // distance from the chord, all others the change of direction.
    const bool byChord = mode == 0 || mode == 2;
    const double tol = options.tolerance;
    const double squaredTol = tol * tol;
    const bool toleranceUsable = !byChord || tol >= smallestTolerance;

    // The points dropped since the last kept one, which every later chord
    // over them must still pass close to.
    std::vector<P> removed;
    // The direction of the input segment that ends at the last kept point;
    // so the direction rule adds up every turn since that point.
    P previousDirection = points[first + 1] - start;
    bool mayDrop = true;
    P previous = start;

    for (std::size_t i = first; i + 1 < points.size(); ++i) {
        const P& current = points[i];
        const P& next = points[i + 1];
        const P lastKept = kept.back();
        const double d2 = P::SquaredDistanceToChord(lastKept, next, current, chordWindow);

        bool drop = false;
        if (d2 == 0.0) {
            drop = true;
        } else if (byChord) {
            drop = toleranceUsable && d2 <= squaredTol;
            for (std::size_t r = 0; drop && r < removed.size(); ++r)
                drop = !BesideChord(lastKept, next, removed[r], squaredTol);
        } else {
            const VectorTurn turn = P::TurnTo(previousDirection, next - current);
            drop = turn.valid && (turn.turn < options.maxTurn || (current.DistanceTo(lastKept) < options.shortChord &&
                                                                  turn.turn < options.maxTurnShort));
        }

        if (drop) {
            mayDrop = true;
        } else if (mayDrop && (current.DistanceTo(next) < tol / 2 || lastKept.DistanceTo(current) < tol / 2)) {
            // A point at the end of a very short segment goes as well, but
            // only once in a row when that leaves a long gap.
            drop = true;
            mayDrop = lastKept.DistanceTo(next) <= tol;
        }

        if (drop) {
            removed.push_back(current);
        } else {
            kept.push_back(current);
            previousDirection = current - previous;
            removed.clear();
            mayDrop = true;
        }
        previous = current;
    }

    if (points.back().DistanceTo(kept.back()) >= coincidence)
        kept.push_back(points.back());
    return kept;
}

} // namespace Halvorn
