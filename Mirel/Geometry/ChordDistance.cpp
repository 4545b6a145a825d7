/*
 * Measures points against a chord and the turn between two vectors, on top of
 * Point::ProjectOntoChord. The windowed distance stays squared and passes its limit down from
 * MaxSquaredDistanceToChord; only DistanceToSegment takes the root.
 */
#include "Geometry/ChordDistance.h"

#include "Support/FloatMinMax.h"

#include <algorithm>
#include <limits>

namespace Halvorn {

namespace {
// A chord shorter than this (squared, mm^2) has no usable direction (as in
// Point::ProjectOntoChord).
constexpr double degenerateSquaredChord = 1e-10;
// Closer than this (mm) a point coincides with the chord's first end.
constexpr double coincidence = 1e-10;
// A vector whose coordinates are both below this counts as zero.
constexpr double zeroVector = 1e-7;

bool CountsAsZero(const Point<double, 0u>& v)
{
    return GreaterOf(std::fabs(v.x), std::fabs(v.y)) < zeroVector;
}

double SquaredDistanceFromFirstEnd(const Point<double, 0u>& a, const Point<double, 0u>& p)
{
    const double d2 = SquaredLength(p - a);
    return std::sqrt(d2) < coincidence ? 0.0 : d2;
}
} // namespace

ChordProjection Detail::ProjectOntoChordEnd(const Point<double, 0u>& a, const Point<double, 0u>& p)
{
    return {0.0, SquaredDistanceFromFirstEnd(a, p)};
}

double Point<double, 0u>::SquaredDistanceToChord(const Point& a, const Point& b, const Point& p, double limit)
{
    ChordProjection projection = ProjectOntoChord(a, b, p, false, false);
    // So short a chord gives no meaningful parameter; the middle value 0.5 passes the window for
    // every limit from 0 up.
    if (SquaredLength(b - a) < degenerateSquaredChord)
        projection.parameter = 0.5;
    // With limit 0.5 the parameters 0 to 1 pass, while 1.2 lies 0.7 from the middle and gives the
    // maximum.
    if (std::fabs(projection.parameter - 0.5) > limit)
        return std::numeric_limits<double>::max();
    return projection.squaredDistance;
}

VectorTurn Point<double, 0u>::TurnTo(const Point& u, const Point& v)
{
    if (CountsAsZero(u) || CountsAsZero(v))
        return {false, std::numeric_limits<double>::max()};
    // One minus the cosine: 0 for equal directions, 1 for a right angle, 2 for opposite ones.
    return {true, 1.0 - Dot(u, v) / (Halvorn::Length(u) * Halvorn::Length(v))};
}

double MaxSquaredDistanceToChord(const Point<double, 0u>& a, const Point<double, 0u>& b,
                                 std::span<const Point<double, 0u>> points, double limit)
{
    double largest = 0.0;
    // One point outside the window is enough to make the whole result the maximum double.
    for (const Point<double, 0u>& p : points)
        largest = std::fmax(largest, Point<double, 0u>::SquaredDistanceToChord(a, b, p, limit));
    return largest;
}

double DistanceToSegment(const Point<double, 0u>& a, const Point<double, 0u>& b, const Point<double, 0u>& p)
{
    return std::sqrt(Point<double, 0u>::ProjectOntoChord(a, b, p, true, true).squaredDistance);
}

} // namespace Halvorn
