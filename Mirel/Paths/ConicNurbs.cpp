#include "Paths/ConicNurbs.h"

#include "Curves/Arc.h"
#include "Curves/ArcFitting.h"
#include "Curves/Circle.h"
#include "Curves/CurveTransformation.h"
#include "Curves/EllipticalArc.h"
#include "Curves/Nurbs.h"
#include "Curves/NurbsJoining.h"
#include "Geometry/Transformation.h"
#include "Support/Goof.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace Halvorn {

namespace {
using P = Point<double, 0u>;

constexpr double pi = std::numbers::pi;
// The weight of the middle control point of a quarter turn: cos(pi / 4).
constexpr double quarterTurnWeight = 0.7071067811865476;
// Below this sweep, or this chord (mm), an arc has no extent to convert.
constexpr double degenerateSweep = 1e-10;
constexpr double degenerateChord = 1e-8;
// The working circle of the elliptical conversion: its radius keeps the
// chords of the pieces well above the degenerate chord.
constexpr double workingRadius = 10.0;
// Elliptical arcs sweeping more than this are cut into half turns first.
constexpr double halfTurnSplitSweep = 4.71238898038469;
// A rest of the half-turn cut below this sweep is left out.
constexpr double restSweep = 1e-7;
// Arcs no higher than this over their chord are parameterised as lines.
constexpr double flatArcHeight = 1e-4;
// The most parts a cubic approximation is cut into.
constexpr int maxCubicParts = 100000;

P OnCircle(const P& centre, double radius, double angle)
{
    return centre + radius * P(std::cos(angle), std::sin(angle));
}

// The straight quadratic piece from a to b.
Nurbs StraightQuadratic(const P& a, const P& b)
{
    return Nurbs({{a, 1.0}, {(a + b) / 2.0, 1.0}, {b, 1.0}}, {0.0, 0.0, 0.0, 1.0, 1.0, 1.0});
}

// The cubic Bezier piece of a circle part from angle a, sweeping g: its
// four control points.
std::array<P, 4> CubicPart(const P& centre, double radius, double a, double g)
{
    const double w = 4.0 / 3.0 * std::tan(g / 4.0) * radius;
    const double b = a + g;
    const P p0 = OnCircle(centre, radius, a);
    const P p1 = OnCircle(centre, radius, b);
    return {p0, p0 + w * P(-std::sin(a), std::cos(a)), p1 + w * P(std::sin(b), -std::cos(b)), p1};
}

// The largest radial error of the piece at t = 1/7 ... 5/7.
double RadialError(const std::array<P, 4>& q, const P& centre, double radius)
{
    double error = 0.0;
    for (int k = 1; k <= 5; ++k) {
        const double t = k / 7.0;
        const double s = 1.0 - t;
        const P b = s * s * s * q[0] + 3.0 * s * s * t * q[1] + 3.0 * s * t * t * q[2] + t * t * t * q[3];
        error = std::fmax(error, std::fabs(b.DistanceTo(centre) - radius));
    }
    return error;
}

Nurbs Joined(const std::vector<Nurbs>& pieces)
{
    Nurbs joined = pieces.front();
    for (std::size_t k = 1; k < pieces.size(); ++k)
        joined = ConcatenateNurbs(joined, pieces[k]);
    return joined;
}
} // namespace

Nurbs ToNurbs(const Arc& arc)
{
    const double s = arc.Sweep();
    const P& a = arc.StartPoint();
    const P e = arc.EndPoint();
    // Two control points and six knots would leave no span to evaluate: a
    // degenerate arc becomes the straight piece between its end points.
    if (std::fabs(s) < degenerateSweep || a.DistanceTo(e) < degenerateChord)
        return StraightQuadratic(a, e);

    const double sigma = s > 0.0 ? 1.0 : -1.0;
    int m = static_cast<int>(std::ceil(2.0 * std::fabs(s) / pi - 0.125));
    if (m < 1)
        m = 1;

    std::vector<WeightedPoint> points{{a, 1.0}};
    std::vector<double> knots{0.0, 0.0, 0.0};
    P previous = a;
    if (m > 1) {
        // The quarter points are taken around the centre, also for an arc
        // small enough to be parameterised as a line.
        const P centre = arc.Center();
        const double radius = centre.DistanceTo(e);
        const double start = P::OppositeAngle(centre - a);
        for (int j = 1; j < m; ++j) {
            const P q = OnCircle(centre, radius, start + j * sigma * pi / 2.0);
            points.push_back({ChordOffsetPoint(previous, q, sigma * pi / 2.0), quarterTurnWeight});
            points.push_back({q, 1.0});
            knots.insert(knots.end(), {double(j), double(j)});
            previous = q;
        }
    }
    const double rest = std::fabs(s) - (m - 1) * pi / 2.0;
    points.push_back({ChordOffsetPoint(previous, e, sigma * rest), std::cos(rest / 2.0)});
    points.push_back({e, 1.0});
    knots.insert(knots.end(), {double(m), double(m), double(m)});
    return Nurbs(std::move(points), std::move(knots));
}

Nurbs ToNurbs(const Circle& circle)
{
    const P& start = circle.StartPoint();
    const double a0 = circle.StartParameter();
    const double q = circle.Orientation() == Direction::Negative ? -pi / 2.0 : pi / 2.0;

    std::vector<WeightedPoint> points{{start, 1.0}};
    std::vector<double> knots{0.0, 0.0, 0.0};
    P previous = start;
    for (int j = 1; j <= 4; ++j) {
        // The fourth quarter point closes the circle exactly.
        const P next = j < 4 ? circle.PointAt(a0 + j * q) : start;
        points.push_back({ChordOffsetPoint(previous, next, q), quarterTurnWeight});
        points.push_back({next, 1.0});
        knots.insert(knots.end(), {double(j), double(j)});
        previous = next;
    }
    knots.push_back(4.0);
    return Nurbs(std::move(points), std::move(knots));
}

Nurbs ToNurbs(const EllipticalArc& arc)
{
    const double t0 = arc.StartParameter();
    const double t1 = arc.EndParameter();
    const double d = t1 - t0;
    // The arc is converted on the unit circle, scaled to the working radius,
    // and mapped back by its own map: an affine image of a rational curve is
    // exact, whatever the radii and the shear.
    const P ps = OnCircle(P(), workingRadius, t0);
    const P pe = OnCircle(P(), workingRadius, t1);

    std::vector<Nurbs> pieces;
    if (std::fabs(d) > halfTurnSplitSweep) {
        const double sigma = d >= 0.0 ? 1.0 : -1.0;
        const double h = std::trunc(std::fabs(d) / pi);
        P previous = ps;
        for (double k = 1.0; k <= h; k += 1.0) {
            // A half turn about the centre (the origin) is the opposite point.
            const P next = -previous;
            pieces.push_back(ToNurbs(Arc(sigma * pi, previous, next)));
            previous = next;
        }
        const double rest = d - sigma * h * pi;
        if (std::fabs(rest) > restSweep)
            pieces.push_back(ToNurbs(Arc(rest, previous, pe)));
    } else {
        pieces.push_back(ToNurbs(Arc(d, ps, pe)));
    }

    const DeformationInfo& map = arc.Map();
    const Transformation back(DeformationInfo(DefaultDeformationTolerance, map.Angle(), map.ScaleX() / workingRadius,
                                              map.ScaleY() / workingRadius, map.Shear()),
                              arc.Centre());
    return TransformNurbs(back, Joined(pieces));
}

Nurbs CubicNurbsFromArc(double startAngle, double endAngle, double radius, const Point<double, 0u>& centre,
                        double maxRadialError, double minPartAngle)
{
    const double f = endAngle - startAngle;
    const double quarters = std::fabs(f) / (pi / 2.0);
    if (!std::isfinite(f) || std::round(quarters) > maxCubicParts)
        throw ValueError("CubicNurbsFromArc: sweep out of range");

    int parts = std::fabs(f) > pi / 2.0 ? static_cast<int>(std::round(quarters)) : 1;
    double g = f / parts;
    double error = RadialError(CubicPart(centre, radius, startAngle, g), centre, radius);
    while (error > maxRadialError && std::fabs(g) > minPartAngle && parts < maxCubicParts) {
        ++parts;
        g = f / parts;
        error = RadialError(CubicPart(centre, radius, startAngle, g), centre, radius);
    }

    std::vector<WeightedPoint> points;
    points.reserve(3 * static_cast<std::size_t>(parts) + 1);
    std::vector<double> knots{0.0, 0.0, 0.0, 0.0};
    knots.reserve(3 * static_cast<std::size_t>(parts) + 5);
    for (int k = 0; k < parts; ++k) {
        const double a = startAngle + k * g;
        // The last part ends at the end angle itself.
        const double sweep = k + 1 < parts ? g : endAngle - a;
        const std::array<P, 4> q = CubicPart(centre, radius, a, sweep);
        if (k == 0)
            points.push_back({q[0], 1.0});
        points.insert(points.end(), {{q[1], 1.0}, {q[2], 1.0}, {q[3], 1.0}});
        if (k + 1 < parts)
            knots.insert(knots.end(), {double(k + 1), double(k + 1), double(k + 1)});
    }
    knots.insert(knots.end(), {double(parts), double(parts), double(parts), double(parts)});
    return Nurbs(std::move(points), std::move(knots));
}

Nurbs ToCubicNurbs(const Arc& arc, double maxRadialError, double minPartAngle)
{
    if (arc.IsFlat(flatArcHeight)) {
        // A flat arc is a straight segment in every curve operation of Arc.
        const P& a = arc.StartPoint();
        const P e = arc.EndPoint();
        const P third = (e - a) / 3.0;
        return Nurbs({{a, 1.0}, {a + third, 1.0}, {e - third, 1.0}, {e, 1.0}},
                     {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0});
    }
    return CubicNurbsFromArc(arc.StartParameter(), arc.EndParameter(), arc.Radius(), arc.Center(), maxRadialError,
                             minPartAngle);
}

Nurbs ToCubicNurbs(const Circle& circle, double maxRadialError, double minPartAngle)
{
    return CubicNurbsFromArc(circle.StartParameter(), circle.EndParameter(), circle.Radius(), circle.Center(),
                             maxRadialError, minPartAngle);
}

Nurbs ToCubicNurbs(const EllipticalArc& arc, double maxRadialError, double minPartAngle)
{
    const DeformationInfo& map = arc.Map();
    const double r = std::fmax(std::fabs(map.ScaleX()), std::fabs(map.ScaleY()));
    // A point ellipse (both radii 0) has every control point on its centre.
    const double sx = r > 0.0 ? map.ScaleX() / r : 1.0;
    const double sy = r > 0.0 ? map.ScaleY() / r : 1.0;
    const Nurbs circle =
        CubicNurbsFromArc(arc.StartParameter(), arc.EndParameter(), r, P(), maxRadialError, minPartAngle);
    const Transformation place(DeformationInfo(DefaultDeformationTolerance, map.Angle(), sx, sy, map.Shear()),
                               arc.Centre());
    return TransformNurbs(place, circle);
}

} // namespace Halvorn
