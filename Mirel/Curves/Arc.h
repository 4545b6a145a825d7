// The circular arc: a signed sweep (counter-clockwise positive, |sweep| below
// 2 pi), a start point and an end point. Centre and radius are derived from
// the three. An arc whose height over its chord, |tan(sweep / 4) * chord / 2|,
// is at most 1e-4 mm is flat and parameterised like a straight segment, from
// 0 to 1; any other arc by the angle around its centre, from the start angle
// a0 (in [0, 2 pi)) to a0 + sweep.
#pragma once

#include "Geometry/Curve2D.h"

#include <cmath>
#include <iosfwd>
#include <numbers>

namespace Halvorn {

class Arc : public SmoothCurve {
public:
    // Throws Halvorn::Error "Arc: Angle >= 2 Pi. Creating circle is not
    // possible." when |sweep| >= 2 pi: a full turn is a Circle.
    Arc(double sweep, const Point<double, 0u>& start, const Point<double, 0u>& end);

    // The arc of the circle around centre from startAngle to endAngle: the
    // sweep is their difference. Checks nothing.
    Arc(const Point<double, 0u>& centre, double radius, double startAngle, double endAngle);

    double Sweep() const { return sweep_; }
    const Point<double, 0u>& StartPoint() const { return start_; }

    // The centre: the start point when start and end coincide within 1e-12;
    // the chord's midpoint for a half circle (sweep within 1e-7 of pi) or a
    // chord within 1e-7 in both coordinates; otherwise the point on the
    // chord's perpendicular bisector that the sweep gives.
    // Throws Halvorn::Error "Arc: Construction of center not possible" for a
    // sweep of exactly 0 between distinct points.
    Point<double, 0u> Center() const;
    // The distance from the centre to the end point; throws as Center.
    double Radius() const;
    // The height of the arc over its chord.
    double ArcHeight() const;
    // The parameter of the arc point nearest in angle: for a flat arc the
    // clamped projection onto the chord; otherwise the angle of p around the
    // centre moved into the parameter range, or, when it lies outside, the
    // parameter of the nearer end point.
    double ParameterOfPoint(const Point<double, 0u>& p) const;

    // Flat: start + (end - start) * t; else centre + r * (cos t, sin t).
    Point<double, 0u> PointAt(double t) const override;
    // The end point.
    Point<double, 0u> EndPoint() const override;
    // Flat: 0; else the start angle a0.
    double StartParameter() const override;
    // Flat: 1; else a0 + sweep.
    double EndParameter() const override;
    // The start point, the interior points of ArcPoints, the end point; for
    // |sweep| <= 1e-10 the start and the end point alone.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The start point with the first parameter, the ArcSamples when the arc
    // is not flat within the request's tolerance, the end point with the
    // last parameter.
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // |sweep| * r when |sweep| > 1e-7, else the chord length.
    double Length() const override;
    // tolerance >= the arc height.
    bool IsFlat(double tolerance) const override;
    // The distance of the middle point from the chord between the end
    // points; the request and the stop flag are ignored.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // The length.
    double LengthWithOptions(double limit) const override;
    // The rectangle of start point (first corner) and end point (second),
    // widened by the points where the arc passes an axis direction; not
    // widened when the arc is flat within the options' tolerance.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // Flat: end - start; else (-r sin t, r cos t).
    Point<double, 0u> DerivativeAt(double t) const override;

private:
    // Flat arcs take the parameter of a straight segment.
    bool HasChordParameter() const;
    // Below this sweep the arc is its chord in every curve operation.
    bool HasNoSweep() const;
    double StartAngle(const Point<double, 0u>& centre) const;

    double sweep_;
    Point<double, 0u> start_;
    Point<double, 0u> end_;
};

// The centre of the arc of the given sweep over the chord start-end, by the
// rule of Arc::Center without its test for coinciding points.
// Throws Halvorn::Error "Arc: Construction of center not possible" for a
// sweep of exactly 0 between points that differ by more than 1e-7.
Point<double, 0u> ArcCenterFromChord(const Point<double, 0u>& start, const Point<double, 0u>& end, double sweep);

// Throws Halvorn::Error "Arc: Construction of center not possible".
[[noreturn]] void ThrowNoArcCenter();

// ArcCenterFromChord with tan(sweep / 2) from halfTangent(sweep), which is
// asked only where the rule needs it: a chord above 1e-7 in x or y and a
// sweep not within 1e-7 of a half turn. The same doubles as
// ArcCenterFromChord when halfTangent gives std::tan(sweep / 2); throws as
// it does for a tangent of 0.
template <class HalfTangent>
Point<double, 0u> ArcCenterFromChord(const Point<double, 0u>& start, const Point<double, 0u>& end, double sweep,
                                     HalfTangent&& halfTangent)
{
    constexpr double shortChord = 1e-7, chordSweep = 1e-7;
    double h = 0.0;
    // Either distance above shortChord, as the greater of them would be.
    if ((std::fabs(end.x - start.x) > shortChord || std::fabs(end.y - start.y) > shortChord) &&
        std::fabs(std::fabs(sweep) - std::numbers::pi) > chordSweep) {
        const double t = halfTangent(sweep);
        if (t == 0.0)
            ThrowNoArcCenter();
        h = 1.0 / (2.0 * t);
    }
    // The chord's middle moved along its normal, coordinate by coordinate.
    return {(start.x + end.x) / 2.0 + h * (start.y - end.y), (start.y + end.y) / 2.0 + h * (end.x - start.x)};
}

// "\nArc(\n sweep,\n { sx, sy },\n { ex, ey })\n\n", numbers in the stream's
// format.
std::ostream& operator<<(std::ostream& out, const Arc& arc);

} // namespace Halvorn
