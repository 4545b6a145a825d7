/*
 * Keeps a circular arc as a signed sweep and two end points, and derives centre, radius and start
 * angle afresh when a call needs them. The height over the chord decides whether parameters run
 * from 0 to 1 or are angles; the point, derivative and parameter methods share that test, so their
 * values fit together. Sampling passes the derived circle to the step rule and adds the stored end
 * points itself. Center throws for a zero sweep between distinct points, so the curve operations
 * test for flatness or a tiny sweep first.
 */
#include "Curves/Arc.h"

#include "Curves/ArcStep.h"
#include "Geometry/Angles.h"
#include "Geometry/ChordDistance.h"
#include "Geometry/Polyline.h"
#include "Support/Goof.h"

#include <cmath>
#include <numbers>
#include <ostream>

namespace Halvorn {

namespace {
constexpr double pi = std::numbers::pi;
// Arcs no higher than this over their chord (mm) are parameterised as lines.
constexpr double flatArcHeight = 1e-4;
// Below this sweep an arc has no interior points.
constexpr double noSweep = 1e-10;
// Below this sweep an arc is measured by its chord.
constexpr double chordSweep = 1e-7;
constexpr double coincidence = 1e-12;

bool Coincide(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return std::fabs(a.x - b.x) <= coincidence && std::fabs(a.y - b.y) <= coincidence;
}

// The angle of p around centre, in [0, 2 pi).
double AngleAround(const Point<double, 0u>& centre, const Point<double, 0u>& p)
{
    return Point<double, 0u>::OppositeAngle(centre - p);
}
} // namespace

void ThrowNoArcCenter()
{
    throw Error("Arc: Construction of center not possible");
}

Point<double, 0u> ArcCenterFromChord(const Point<double, 0u>& start, const Point<double, 0u>& end, double sweep)
{
    // For the chord (0, 0) to (2, 0) and a sweep of pi / 2 the tangent is 1, so h is 1 / 2 and the
    // centre moves from the midpoint (1, 0) to (1, 1).
    return ArcCenterFromChord(start, end, sweep, [](double s) { return std::tan(s / 2.0); });
}

Arc::Arc(double sweep, const Point<double, 0u>& start, const Point<double, 0u>& end)
    : sweep_(sweep), start_(start), end_(end)
{
    if (std::fabs(sweep) >= 2.0 * pi)
        throw Error("Arc: Angle >= 2 Pi. Creating circle is not possible.");
}

// The radius is not stored; Radius recovers it from the sweep and the end points. An endAngle
// below startAngle gives a clockwise arc.
Arc::Arc(const Point<double, 0u>& centre, double radius, double startAngle, double endAngle)
    : sweep_(endAngle - startAngle),
      start_(centre + radius * Point<double, 0u>(std::cos(startAngle), std::sin(startAngle))),
      end_(centre + radius * Point<double, 0u>(std::cos(endAngle), std::sin(endAngle)))
{
}

Point<double, 0u> Arc::Center() const
{
    if (Coincide(start_, end_))
        return start_;
    return ArcCenterFromChord(start_, end_, sweep_);
}

double Arc::Radius() const
{
    return Center().DistanceTo(end_);
}

double Arc::ArcHeight() const
{
    // Needs no centre, so it also works for a sweep of 0. A quarter circle over a chord of 2 gives
    // tan(pi / 8) = 0.414, which is r - r cos(pi / 4) for r = 1.414.
    return std::fabs(std::tan(sweep_ / 4.0) * start_.DistanceTo(end_) / 2.0);
}

bool Arc::HasChordParameter() const
{
    // Depends on size as well as sweep: a half circle over a chord of 1e-4 has height 5e-5 and
    // counts as flat.
    return ArcHeight() <= flatArcHeight;
}

bool Arc::HasNoSweep() const
{
    return std::fabs(sweep_) <= noSweep;
}

double Arc::StartAngle(const Point<double, 0u>& centre) const
{
    return AngleAround(centre, start_);
}

double Arc::ParameterOfPoint(const Point<double, 0u>& p) const
{
    if (HasChordParameter()) {
        const double s = Point<double, 0u>::ProjectOntoChord(start_, end_, p, true, true).parameter;
        return StartParameter() + s * (EndParameter() - StartParameter());
    }
    const Point<double, 0u> centre = Center();
    const double a0 = StartAngle(centre);
    // The angle of p lies in [0, 2 pi), but the range may pass 2 pi or drop below 0, so whole
    // turns are added. With a0 = 3 pi / 2 and a sweep of pi, a point at pi / 4 gets 9 pi / 4.
    const std::vector<double> candidates = AnglesInRange(a0, a0 + sweep_, AngleAround(centre, p), 2.0 * pi);
    if (!candidates.empty())
        return candidates.front();
    // At equal distances the start parameter is returned.
    return p.DistanceTo(start_) > p.DistanceTo(end_) ? EndParameter() : StartParameter();
}

Point<double, 0u> Arc::PointAt(double t) const
{
    if (HasChordParameter())
        return start_ + (end_ - start_) * t;
    const Point<double, 0u> centre = Center();
    return centre + centre.DistanceTo(end_) * Point<double, 0u>(std::cos(t), std::sin(t));
}

Point<double, 0u> Arc::EndPoint() const
{
    return end_;
}

double Arc::StartParameter() const
{
    // A sweep of 0 has height 0 and takes the first branch, so Center is not asked for a centre it
    // cannot give.
    return HasChordParameter() ? 0.0 : StartAngle(Center());
}

double Arc::EndParameter() const
{
    return HasChordParameter() ? 1.0 : StartAngle(Center()) + sweep_;
}

Polyline Arc::Linearize(const LinearizeOptions& options, LinearizeMethod method) const
{
    std::vector<Point<double, 0u>> points;
    if (!HasNoSweep()) {
        const Point<double, 0u> centre = Center();
        ArcPoints(centre, centre.DistanceTo(end_), StartAngle(centre), sweep_, options, method, points);
    }
    // The stored end point is appended as it is, so rounding in cosine and sine cannot shift it.
    points.push_back(end_);
    return Polyline(start_, std::move(points));
}

CurveSamples Arc::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const
{
    const double first = range.whole ? StartParameter() : range.interval.x;
    const double last = range.whole ? EndParameter() : range.interval.y;
    CurveSamples samples{{start_, first}};
    // An arc without sweep is its chord: it has no centre to sample around,
    // whatever the tolerance.
    if (!HasNoSweep() && !IsFlat(request.options.tolerance)) {
        const Point<double, 0u> centre = Center();
        // ArcSamples divides by the sweep, which the test above keeps away from 0. Linearize has
        // no flatness test, so it may give interior points where this method gives none.
        ArcSamples(centre, centre.DistanceTo(end_), StartAngle(centre), sweep_, request.options, request.method, first,
                   last, samples);
    }
    samples.push_back({end_, last});
    return samples;
}

double Arc::Length() const
{
    // For tiny sweeps the radius grows without bound, while arc and chord differ by only about
    // sweep^2 / 24 of the length, some 4e-16 at this limit.
    if (std::fabs(sweep_) > chordSweep)
        return std::fabs(sweep_) * Radius();
    return start_.DistanceTo(end_);
}

bool Arc::IsFlat(double tolerance) const
{
    return tolerance >= ArcHeight();
}

double Arc::ChordDeviation(double, LinearizeRequest, bool) const
{
    const double t0 = StartParameter();
    const double t1 = EndParameter();
    // A flat arc is evaluated on its chord, so the result is 0 up to rounding, not ArcHeight.
    return DistanceToSegment(PointAt(t0), PointAt(t1), PointAt((t0 + t1) / 2.0));
}

double Arc::LengthWithOptions(double) const
{
    return Length();
}

Rect<double, 0u> Arc::BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod) const
{
    Rect<double, 0u> box(start_, end_);
    // An arc without sweep is its chord, whatever the tolerance.
    if (IsFlat(options.tolerance) || HasNoSweep())
        return box;
    const Point<double, 0u> centre = Center();
    const double r = centre.DistanceTo(end_);
    const double a0 = StartAngle(centre);
    // Only at multiples of a quarter turn can x or y be extreme between the ends. A unit arc from
    // pi / 4 to 3 pi / 4 takes in pi / 2, which lifts the top from 0.707 to 1.
    for (double angle : AnglesInRange(a0, a0 + sweep_, 0.0, pi / 2.0))
        box.Extend(centre + r * Point<double, 0u>(std::cos(angle), std::sin(angle)));
    return box;
}

Point<double, 0u> Arc::DerivativeAt(double t) const
{
    if (HasChordParameter())
        return end_ - start_;
    const Point<double, 0u> centre = Center();
    const double r = centre.DistanceTo(end_);
    // The derivative is by the angle, so its length is r and it points counter-clockwise, even
    // when the sweep is negative.
    return {-r * std::sin(t), r * std::cos(t)};
}

std::ostream& operator<<(std::ostream& out, const Arc& arc)
{
    return out << "\nArc(\n"
               << " " << arc.Sweep() << ",\n"
               << " " << arc.StartPoint() << ",\n"
               << " " << arc.EndPoint() << ")\n\n";
}

} // namespace Halvorn
