/*
 * Builds random curves that start at a given point, taking each parameter from the calling
 * thread's source in a fixed order. The simpler kinds add random vectors to the start point, while
 * elliptical arcs and NURBS know their start only once built, so they are made near the origin and
 * rebuilt with a shift. Draws that feed one constructor call are held in locals first, because C++
 * leaves the evaluation order of function arguments open and another order would give other
 * geometry for the same seed.
 */
#include "Paths/RandomCurves.h"

#include "Paths/RandomGeometry.h"

#include <cmath>
#include <vector>

namespace Halvorn {

namespace {

// The sweep of RandomArc stays this far inside (0, 2 pi).
constexpr double sweepMargin = 0.01;
// This is 2 pi less twice the margin, so the largest fraction, 1, gives a sweep of 2 pi - 0.01.
constexpr double sweepSpan = 6.263185307179587;
// The angles of RandomEllipticalArc: from 1 to 2 pi, the rotation from 1 to 10 pi.
constexpr double angleSpan = 5.283185307179586;
constexpr double rotationSpan = 30.41592653589793;
constexpr double largestEllipseRadius = 1000.0;
// A NURBS shorter than this is made again by RandomNurbs.
constexpr double shortestNurbs = 30.0;
constexpr int nurbsAttempts = 20;
// The cusp parameter b keeps 2b - 3b^2 at least this far from 0.
constexpr double cuspDenominator = 0.001;

bool Odd(int draw)
{
    return (draw & 1) != 0;
}

// One attempt of RandomNurbsWithLength: the curve around the origin.
Nurbs MakeNurbs(bool integral, bool clamped, double firstKnot)
{
    const int degree = integral ? 2 + RandomGeometryDraw() % 2 : 1 + RandomGeometryDraw() % 5;

    std::vector<double> knots{firstKnot};
    int steps = 0;
    int repeats = 0;
    if (clamped) {
        knots.insert(knots.end(), static_cast<std::size_t>(degree), firstKnot);
        steps = RandomGeometryDraw() % 9;
        // Starting the run at degree + 1 forces the first interior step to advance, so the start
        // knot keeps exactly that multiplicity; for degree 3 the test 4 < 2 fails.
        repeats = degree + 1;
    } else {
        steps = RandomGeometryDraw() % 9 + 2 * degree + 2;
        repeats = 1;
    }
    // Knot values in hundredths.
    long value = std::lround(knots.back() * 100.0);
    for (int i = 0; i < steps; ++i) {
        // A new value gets at most degree - 1 repeats, so its multiplicity stays within the
        // degree. When the run is full the parity draw is skipped as well, so the number of draws
        // depends on the path taken here.
        if (repeats < degree - 1 && Odd(RandomGeometryDraw())) {
            knots.push_back(knots.back());
            ++repeats;
        } else {
            // Summing whole hundredths keeps rounding errors from building up, and a step of at
            // least 1 keeps new knots strictly above the last.
            value += 1 + RandomGeometryDraw() % 1000;
            knots.push_back(static_cast<double>(value) / 100.0);
            repeats = 0;
        }
    }
    if (clamped) {
        const double endKnot = static_cast<double>(value + 1 + RandomGeometryDraw() % 1000) / 100.0;
        knots.insert(knots.end(), static_cast<std::size_t>(degree + 1), endKnot);
    }

    // A NURBS has degree + 1 more knots than control points. Clamped with degree 3 and no interior
    // steps, 8 knots give 4 points.
    const std::size_t count = knots.size() - static_cast<std::size_t>(degree) - 1;
    std::vector<WeightedPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double weight = integral ? 1.0 : (1 + RandomGeometryDraw() % 2000) / 100.0;
        points.push_back({RandomPoint(-50.0, 50.0), weight});
    }
    return Nurbs(std::move(points), std::move(knots));
}

// Repeated knots can leave an unclamped curve with an empty parameter range; it counts as length
// 0, so a positive minimum length rejects it.
double LengthOf(const Nurbs& curve)
{
    return curve.StartParameter() != curve.EndParameter() ? curve.Length() : 0.0;
}

} // namespace

Arc RandomArc(const Point<double, 0u>& e)
{
    const Point<double, 0u> chord = RandomPoint(0.01, 100.0);
    const double sweep = sweepMargin + RandomDouble(0.0, 1.0) * sweepSpan;
    return Arc(sweep, e, e + chord);
}

Circle RandomCircle(const Point<double, 0u>& e)
{
    const Point<double, 0u> centre = e + RandomPoint(0.8, 100.0);
    const Direction direction = Odd(RandomGeometryDraw()) ? Direction::Positive : Direction::Negative;
    return Circle(centre, e, direction);
}

Bezier2 RandomBezier2(const Point<double, 0u>& e)
{
    const Point<double, 0u> control = e + RandomPoint(1.0, 5.0);
    const Point<double, 0u> end = e + RandomPoint(1.0, 5.0);
    return Bezier2(e, control, end);
}

Bezier3 RandomBezier3(const Point<double, 0u>& e)
{
    const Point<double, 0u> first = e + RandomPoint(1.0, 50.0);
    const Point<double, 0u> end = e + RandomPoint(1.0, 50.0);
    const Point<double, 0u> second = e + RandomPoint(1.0, 50.0);
    return Bezier3(e, first, second, end);
}

Bezier3 RandomCuspBezier3(const Point<double, 0u>& e)
{
    const Point<double, 0u> p = RandomPoint(1.0, 50.0);
    const Point<double, 0u> q = RandomPoint(1.0, 50.0);
    double b = 0.0;
    do {
        // The expression tested below is the divisor for x. It is negative above 2/3, as for b =
        // 0.9 (1.8 - 2.43), and such values are drawn again.
        b = 0.001 + 0.998 * RandomDouble(0.0, 1.0);
    } while (2.0 * b - 3.0 * b * b < cuspDenominator);
    // With the start at the origin the derivative at b is a multiple of
    // (1-b)^2 P + 2b(1-b)(X - P) + b^2 (Q - X); X makes it zero.
    const Point<double, 0u> x = ((4.0 * b - 3.0 * b * b - 1.0) * p - b * b * q) / (2.0 * b - 3.0 * b * b);
    // For b = 0.5 the formula gives x = p - q. The points were worked out from a start at the
    // origin, so adding e to each moves the curve without disturbing the zero derivative.
    return Bezier3(e, e + p, e + x, e + q);
}

Bezier3 RandomCubic(const Point<double, 0u>& e)
{
    if (RandomGeometryDraw() % 5 == 4)
        return RandomCuspBezier3(e);
    return RandomBezier3(e);
}

EllipticalArc RandomEllipticalArc(const Point<double, 0u>& e)
{
    const double startAngle = 1.0 + RandomDouble(0.0, 1.0) * angleSpan;
    const double endAngle = 1.0 + RandomDouble(0.0, 1.0) * angleSpan;
    const double rotation = 1.0 + RandomDouble(0.0, 1.0) * rotationSpan;
    const double radius1 = RandomDouble(0.0, largestEllipseRadius);
    const double radius2 = RandomDouble(0.0, largestEllipseRadius);
    const EllipticalArc aroundOrigin(rotation, startAngle, endAngle, radius1, radius2, {0.0, 0.0});
    // The start depends on angles, radii and rotation together, so it is read from an arc centred
    // at the origin; e - start is then the centre that brings it to e.
    const Point<double, 0u> start = aroundOrigin.PointAt(aroundOrigin.StartParameter());
    return EllipticalArc(rotation, startAngle, endAngle, radius1, radius2, e - start);
}

Polyline RandomPolyline(const Point<double, 0u>& e, int nMin, int nMax)
{
    // Needs 0 <= nMin <= nMax; with nMax = nMin - 1 the modulus would be zero. A count of 0 leaves
    // the start point alone.
    const int count = nMin + RandomGeometryDraw() % (nMax - nMin + 1);
    std::vector<Point<double, 0u>> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points.push_back(e + RandomPoint(10.0, 500.0));
    return Polyline(e, std::move(points));
}

RandomNurbsResult RandomNurbsWithLength(const Point<double, 0u>& e, bool integral, bool clamped, double firstKnot,
                                        double minLength)
{
    Nurbs curve;
    double length = 0.0;
    for (int attempt = 1; attempt <= nurbsAttempts; ++attempt) {
        curve = MakeNurbs(integral, clamped, firstKnot);
        length = LengthOf(curve);
        if (length >= minLength)
            break;
    }
    // Moving all control points by one vector changes neither weights, knots nor shape, so the
    // length measured before the move still holds.
    const Point<double, 0u> shift = curve.StartPoint() - e;
    std::vector<WeightedPoint> points = curve.ControlPoints();
    for (WeightedPoint& p : points)
        p.point -= shift;
    return {Nurbs(std::move(points), curve.Knots()), length};
}

Nurbs RandomNurbs(const Point<double, 0u>& e)
{
    const bool integral = Odd(RandomGeometryDraw());
    const bool clamped = Odd(RandomGeometryDraw());
    return RandomNurbsWithLength(e, integral, clamped, 0.0, shortestNurbs).curve;
}

} // namespace Halvorn
