#include "Curves/NurbsInterpolation.h"

#include <BSplCLib.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>
#include <cstddef>

namespace Halvorn {

namespace {

constexpr int Degree = 3;

// Points nearer than this to the one before them repeat it.
constexpr double RepeatDistance = 1e-9;

bool Finite(const Point<double, 0u>& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The points without repeats, closed where asked; empty when a coordinate
// is not finite.
std::vector<Point<double, 0u>> DistinctPoints(const FitPoints& fit)
{
    std::vector<Point<double, 0u>> points;
    points.reserve(fit.points.size() + 1);
    for (const Point<double, 0u>& p : fit.points) {
        if (!Finite(p))
            return {};
        if (points.empty() || Length(p - points.back()) > RepeatDistance)
            points.push_back(p);
    }
    if (fit.closed && points.size() > 1 && Length(points.back() - points.front()) > RepeatDistance)
        points.push_back(points.front());
    return points;
}

// The derivative at the middle one of three parameters of the parabola
// through the three points, at distances a before it and b after it.
Point<double, 0u> MiddleDerivative(const Point<double, 0u>& before, const Point<double, 0u>& at,
                                   const Point<double, 0u>& after, double a, double b)
{
    const Point<double, 0u> first = (at - before) / a;
    const Point<double, 0u> second = (after - at) / b;
    return first + (second - first) * (a / (a + b));
}

// The same parabola's derivative at its first parameter and at its last.
Point<double, 0u> FirstDerivative(const Point<double, 0u>& p0, const Point<double, 0u>& p1, const Point<double, 0u>& p2,
                                  double a, double b)
{
    const Point<double, 0u> first = (p1 - p0) / a;
    const Point<double, 0u> second = (p2 - p1) / b;
    return first - (second - first) * (a / (a + b));
}

Point<double, 0u> LastDerivative(const Point<double, 0u>& p0, const Point<double, 0u>& p1, const Point<double, 0u>& p2,
                                 double a, double b)
{
    const Point<double, 0u> first = (p1 - p0) / a;
    const Point<double, 0u> second = (p2 - p1) / b;
    return second + (second - first) * (b / (a + b));
}

// A direction of unit length; none for a zero or broken vector.
std::optional<Point<double, 0u>> Unit(const std::optional<Point<double, 0u>>& direction)
{
    if (!direction)
        return std::nullopt;
    const double length = Length(*direction);
    if (!(length > 0.0) || !std::isfinite(length))
        return std::nullopt;
    return *direction / length;
}

} // namespace

Nurbs InterpolatingNurbs(const FitPoints& fit)
{
    const std::vector<Point<double, 0u>> q = DistinctPoints(fit);
    const std::size_t n = q.size();
    if (n < 2)
        return {};
    std::vector<double> u(n, 0.0);
    for (std::size_t i = 1; i < n; ++i)
        u[i] = u[i - 1] + Length(q[i] - q[i - 1]);
    if (!std::isfinite(u.back()))
        return {};

    std::optional<Point<double, 0u>> start = Unit(fit.startTangent);
    std::optional<Point<double, 0u>> end = Unit(fit.endTangent);
    if (fit.closed && n > 2) {
        // One tangent at the seam: the given one, else the parabola's
        // through the points on either side of it.
        if (!start)
            start = end;
        if (!start)
            start = Unit(MiddleDerivative(q[n - 2], q[0], q[1], u[n - 1] - u[n - 2], u[1]));
        end = start;
    }
    if (!start)
        start = Unit(n == 2 ? q[1] - q[0] : FirstDerivative(q[0], q[1], q[2], u[1], u[2] - u[1]));
    if (!end)
        end = Unit(n == 2 ? q[1] - q[0]
                          : LastDerivative(q[n - 3], q[n - 2], q[n - 1], u[n - 2] - u[n - 3], u[n - 1] - u[n - 2]));
    // A parabola that stops at its end (a closed curve of two points) gives
    // no direction: the chord's stands in.
    if (!start)
        start = Unit(q[1] - q[0]);
    if (!end)
        end = Unit(q[n - 1] - q[n - 2]);
    if (!start || !end)
        return {};

    // The rows in the order of their parameters, the derivative at the end
    // before the end point, so that each row's own column carries it.
    const int rows = static_cast<int>(n) + 2;
    TColStd_Array1OfReal parameters(1, rows);
    TColStd_Array1OfInteger orders(1, rows);
    TColgp_Array1OfPnt2d poles(1, rows);
    TColStd_Array1OfReal flatKnots(1, rows + Degree + 1);
    const auto row = [&](int index, double parameter, int order, const Point<double, 0u>& value) {
        parameters(index) = parameter;
        orders(index) = order;
        poles(index) = gp_Pnt2d(value.x, value.y);
    };
    row(1, u[0], 0, q[0]);
    row(2, u[0], 1, *start);
    for (std::size_t i = 1; i + 1 < n; ++i)
        row(static_cast<int>(i) + 2, u[i], 0, q[i]);
    row(rows - 1, u[n - 1], 1, *end);
    row(rows, u[n - 1], 0, q[n - 1]);
    for (int k = 1; k <= Degree + 1; ++k) {
        flatKnots(k) = u[0];
        flatKnots(rows + k) = u[n - 1];
    }
    for (std::size_t i = 1; i + 1 < n; ++i)
        flatKnots(static_cast<int>(i) + Degree + 1) = u[i];

    int problem = 0;
    try {
        BSplCLib::Interpolate(Degree, flatKnots, parameters, orders, poles, problem);
    } catch (const Standard_Failure&) {
        return {};
    }
    if (problem != 0)
        return {};

    std::vector<WeightedPoint> controlPoints;
    controlPoints.reserve(static_cast<std::size_t>(rows));
    for (int i = 1; i <= rows; ++i) {
        const Point<double, 0u> p(poles(i).X(), poles(i).Y());
        if (!Finite(p))
            return {};
        controlPoints.push_back({p, 1.0});
    }
    std::vector<double> knots(flatKnots.begin(), flatKnots.end());
    return Nurbs(std::move(controlPoints), std::move(knots));
}

} // namespace Halvorn
