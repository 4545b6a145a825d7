#include "Offset/OffsetCurveArcs.h"

#include "Offset/OffsetCurve.h"
#include "Support/Goof.h"

#include <cmath>
#include <numbers>

namespace Halvorn {

namespace {

// Arcs no higher than this over their chord are parameterised like a line,
// their derivative being the chord vector.
constexpr double chordParameterHeight = 1e-4;
// Arcs flatter than this are straight lines whatever the distance.
constexpr double straightArc = 1e-16;

// The length of the vector from the root of its squared length: hypot,
// which guards against overflow no coordinate in millimetres comes near,
// costs several times more and differs only in the last bit.
double PlainLength(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

double PlainDistance(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return PlainLength(b.x - a.x, b.y - a.y);
}

// The centre of the arc of the sweep between the points, as Arc::Center
// gives it, from the tangent of a quarter of the sweep (not 0) instead of
// the tangent of its half: a centre at the start for ends that coincide,
// the middle of the chord for a tiny chord or almost a half turn, else the
// middle moved across the chord by half its length over tan(sweep / 2).
// Its coordinates are worked out one by one, as the points' arithmetic
// would, without points between.
struct ArcCentre {
    double x, y;
};
ArcCentre CentreOfArc(const Point<double, 0u>& from, const Point<double, 0u>& to, double sweep, double quarterTan)
{
    constexpr double coincidence = 1e-12, shortChord = 1e-7, chordSweep = 1e-7;
    const double dx = std::fabs(to.x - from.x), dy = std::fabs(to.y - from.y);
    if (dx <= coincidence && dy <= coincidence)
        return {from.x, from.y};
    double h = 0.0;
    // Either distance above shortChord, as the greater of them would be.
    if ((dx > shortChord || dy > shortChord) && std::fabs(std::fabs(sweep) - std::numbers::pi) > chordSweep)
        h = (1.0 - quarterTan * quarterTan) / (4.0 * quarterTan);
    return {(from.x + to.x) / 2.0 + (from.y - to.y) * h, (from.y + to.y) / 2.0 + (to.x - from.x) * h};
}

// Whether the arc of the quarter-sweep tangent between the points is no
// higher than the tolerance over its chord: tolerance >= |quarterTan *
// chord / 2|. Where the squares of the two sides differ by more than their
// rounding could (a part in 1e-12, far beyond it), they tell without the
// chord's root; closer, and for a tolerance whose square is not a normal
// double, the root tells.
bool NoHigherThan(double quarterTan, const Point<double, 0u>& s, const Point<double, 0u>& e, double tolerance)
{
    constexpr double margin = 1e-12, smallestTolerance = 1e-100, largestTolerance = 1e100;
    const double dx = e.x - s.x, dy = e.y - s.y;
    if (tolerance > smallestTolerance && tolerance < largestTolerance) {
        const double height2 = quarterTan * quarterTan * (dx * dx + dy * dy) / 4.0;
        const double tolerance2 = tolerance * tolerance;
        if (height2 < tolerance2 * (1.0 - margin))
            return true;
        if (height2 > tolerance2 * (1.0 + margin))
            return false;
    }
    return tolerance >= std::fabs(quarterTan * PlainLength(dx, dy) / 2.0);
}

// p moved by d to the right of the direction of travel t. A zero tangent
// gives no direction: the curve is degenerate.
Point<double, 0u> MovedRight(const Point<double, 0u>& p, const Point<double, 0u>& t, double d)
{
    const double length = PlainLength(t.x, t.y);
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
    // To the right of a counter-clockwise circle lies the outside: p moves
    // along its radius, outwards by d, or inwards when clockwise.
    const Point<double, 0u> radial = p - centre;
    const double r = Length(radial);
    if (r == 0.0)
        throw SizeZeroError();
    const bool clockwise = circle.Orientation() != Direction::Positive;
    const Point<double, 0u> q = p + radial * ((clockwise ? -d : d) / r);

    if ((clockwise && d > r) || (!clockwise && d < 0.0 && std::fabs(d) > r))
        return SinglePoint(q); // collapsed past the centre
    if (tolerance.lengthTolerance > 2.0 * centre.DistanceTo(q))
        return SinglePoint(p); // vanishes below the tolerance
    return Circle(centre, q, circle.Orientation());
}

ArcOffset OffsetArcEnds(const Arc& arc, double d, const OffsetTolerance& tolerance)
{
    return OffsetArcEnds(arc.Sweep(), std::tan(arc.Sweep() / 4.0), arc.StartPoint(), arc.EndPoint(), d, tolerance);
}

ArcOffset OffsetArcEnds(double sweep, double quarterTan, const Point<double, 0u>& from, const Point<double, 0u>& to,
                        double d, const OffsetTolerance& tolerance)
{
    if (std::fabs(sweep) >= 2.0 * std::numbers::pi)
        static_cast<void>(Arc(sweep, from, to)); // which refuses it
    // The arc's centre and radius are worked out once, and the offset's
    // height from the same tangent of a quarter of the sweep as the arc's
    // own queries give.
    const double height = std::fabs(quarterTan * PlainDistance(from, to) / 2.0);
    const bool chordParameter = height <= chordParameterHeight;
    const double sigma = sweep > 0.0 ? 1.0 : -1.0;
    // The radius, worked out where it is needed (a flat arc may have no
    // centre to tell it).
    double radius = 0.0;
    bool radiusKnown = false;
    Point<double, 0u> s, e;
    if (chordParameter) {
        // An arc parameterised like a line: from 0 to 1 along the chord,
        // whose vector is the derivative at both ends.
        const Point<double, 0u> p0 = from + (to - from) * 0.0;
        const Point<double, 0u> p1 = from + (to - from) * 1.0;
        if (p0 == p1)
            throw SizeZeroError();
        s = MovedRight(p0, to - from, d);
        e = MovedRight(p1, to - from, d);
    } else {
        if (from == to)
            throw SizeZeroError();
        // Each end moves along its radius, to the right of travel: outwards
        // by d on a counter-clockwise arc. No angle is needed for that.
        const ArcCentre centre = CentreOfArc(from, to, sweep, quarterTan);
        radius = PlainLength(to.x - centre.x, to.y - centre.y);
        radiusKnown = true;
        if (radius == 0.0)
            throw SizeZeroError();
        const double shift = sigma * d / radius;
        s = {from.x + (from.x - centre.x) * shift, from.y + (from.y - centre.y) * shift};
        e = {to.x + (to.x - centre.x) * shift, to.y + (to.y - centre.y) * shift};
    }

    auto reachesCentre = [&] {
        if (!radiusKnown)
            radius = Arc(sweep, from, to).Radius();
        return radius <= std::fabs(d) && sigma * d < 0.0;
    };
    if (straightArc >= height || reachesCentre())
        return {s, e, true};
    // The offset keeps the sweep: its height over its chord.
    return {s, e, NoHigherThan(quarterTan, s, e, tolerance.lengthTolerance)};
}

AbsCurveVar OffsetArc(const Arc& arc, double d, const OffsetTolerance& tolerance)
{
    const ArcOffset offset = OffsetArcEnds(arc, d, tolerance);
    if (offset.straight)
        return StraightLine(offset.start, offset.end);
    return Arc(arc.Sweep(), offset.start, offset.end);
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
