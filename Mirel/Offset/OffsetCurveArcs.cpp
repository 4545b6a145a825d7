#include "Offset/OffsetCurveArcs.h"

#include "Offset/OffsetCurve.h"
#include "Support/Goof.h"

#include <cmath>

namespace Halvorn {

namespace {

// Arcs no higher than this over their chord are parameterised like a line,
// their derivative being the chord vector.
constexpr double chordParameterHeight = 1e-4;
// Arcs flatter than this are straight lines whatever the distance.
constexpr double straightArc = 1e-16;

// p moved by d to the right of the direction of travel t. A zero tangent
// gives no direction: the curve is degenerate.
Point<double, 0u> MovedRight(const Point<double, 0u>& p, const Point<double, 0u>& t, double d)
{
    const double length = Length(t);
    if (length == 0.0)
        throw SizeZeroError();
    return p + Point<double, 0u>(t.y, -t.x) * (d / length);
}

AbsCurveVar StraightLine(const Point<double, 0u>& from, const Point<double, 0u>& to)
{
    return Polyline(from, {to});
}

AbsCurveVar SinglePoint(const Point<double, 0u>& p)
{
    return Polyline(p, {p});
}

} // namespace

AbsCurveVar OffsetCircle(const Circle& circle, double d, const OffsetTolerance& tolerance)
{
    const Point<double, 0u>& centre = circle.Center();
    const Point<double, 0u>& p = circle.StartPoint();
    // The counter-clockwise tangent, whatever the direction.
    const Point<double, 0u> tangent = circle.DerivativeAt(circle.StartParameter());
    const bool clockwise = circle.Orientation() != Direction::Positive;
    const Point<double, 0u> q = MovedRight(p, clockwise ? -tangent : tangent, d);
    const double r = centre.DistanceTo(p);

    if ((clockwise && d > r) || (!clockwise && d < 0.0 && std::fabs(d) > r))
        return SinglePoint(q); // collapsed past the centre
    if (tolerance.lengthTolerance > 2.0 * centre.DistanceTo(q))
        return SinglePoint(p); // vanishes below the tolerance
    return Circle(centre, q, circle.Orientation());
}

AbsCurveVar OffsetArc(const Arc& arc, double d, const OffsetTolerance& tolerance)
{
    const double t0 = arc.StartParameter();
    const double t1 = arc.EndParameter();
    const Point<double, 0u> p0 = arc.PointAt(t0);
    const Point<double, 0u> p1 = arc.PointAt(t1);
    if (p0 == p1)
        throw SizeZeroError();

    // The derivative runs along the chord for an arc parameterised like a
    // line, else counter-clockwise: turn it along the travel.
    const double sigma = arc.Sweep() > 0.0 ? 1.0 : -1.0;
    const double along = arc.IsFlat(chordParameterHeight) ? 1.0 : sigma;
    const Point<double, 0u> s = MovedRight(p0, arc.DerivativeAt(t0) * along, d);
    const Point<double, 0u> e = MovedRight(p1, arc.DerivativeAt(t1) * along, d);

    if (arc.IsFlat(straightArc) || (arc.Radius() <= std::fabs(d) && sigma * d < 0.0))
        return StraightLine(s, e);
    Arc offset(arc.Sweep(), s, e);
    if (offset.IsFlat(tolerance.lengthTolerance))
        return StraightLine(s, e);
    return offset;
}

AbsCurveVar OffsetCircularEllipse(const EllipticalArc& arc, double d, const OffsetTolerance& tolerance)
{
    const double a0 = arc.StartParameter();
    const double a1 = arc.EndParameter();
    if (a0 == a1)
        throw SizeZeroError();

    const double v = a1 > a0 ? 1.0 : -1.0;
    const Point<double, 0u> s = MovedRight(arc.PointAt(a0), arc.DerivativeAt(a0) * v, d);
    const Point<double, 0u> e = MovedRight(arc.PointAt(a1), arc.DerivativeAt(a1) * v, d);

    const double r1 = arc.RadiusX();
    const double r2 = arc.RadiusY();
    if (arc.IsFlat(straightArc) || (std::fabs(d) >= std::fabs(r1) && v * d < 0.0))
        return StraightLine(s, e);

    // A radius <= 0 counts as negative; radii of opposite signs reverse
    // which side of the travel lies outside.
    const double sign1 = r1 > 0.0 ? 1.0 : -1.0;
    const double sign2 = r2 > 0.0 ? 1.0 : -1.0;
    const double w = sign1 == sign2 ? v : -v;
    const double m = std::fabs(r1) + w * d;
    EllipticalArc offset(arc.Rotation(), a0, a1, sign1 * m, sign2 * m, arc.Centre());
    if (offset.IsFlat(tolerance.lengthTolerance))
        return StraightLine(s, e);
    return offset;
}

} // namespace Halvorn
