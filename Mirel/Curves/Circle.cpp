/*
 * Treats a full circle as a curve whose parameter is the angle around the centre. Radius, start
 * angle and sweep are derived on demand from the centre, start point and direction, and the other
 * methods build on them. Both linearisations hand the interior points to the shared arc helpers
 * and add the stored start point at each end, so the result closes exactly.
 */
#include "Curves/Circle.h"

#include "Curves/ArcStep.h"
#include "Geometry/Polyline.h"

#include <cmath>
#include <numbers>
#include <ostream>

namespace Halvorn {

Circle::Circle(const Point<double, 0u>& centre, const Point<double, 0u>& start, Direction direction)
    : centre_(centre), start_(start), direction_(direction)
{
}

double Circle::Radius() const
{
    // Computed at each call, so it cannot disagree with the stored points.
    return centre_.DistanceTo(start_);
}

double Circle::Sweep() const
{
    return DirectionSign(direction_) * 2.0 * std::numbers::pi;
}

Point<double, 0u> Circle::PointAt(double t) const
{
    return centre_ + Radius() * Point<double, 0u>(std::cos(t), std::sin(t));
}

Point<double, 0u> Circle::EndPoint() const
{
    return start_;
}

double Circle::StartParameter() const
{
    // The vector runs from the start to the centre, and its opposite angle is that of the start.
    // Centre (0, 0) and start (0, 2) give pi / 2.
    return Point<double, 0u>::OppositeAngle(centre_ - start_);
}

double Circle::EndParameter() const
{
    // Not reduced to a single turn: from pi / 2 the end is 5 pi / 2 or -3 pi / 2, which keeps the
    // direction readable from the two parameters.
    return StartParameter() + Sweep();
}

Polyline Circle::Linearize(const LinearizeOptions& options, LinearizeMethod method) const
{
    std::vector<Point<double, 0u>> points;
    ArcPoints(centre_, Radius(), StartParameter(), Sweep(), options, method, points);
    points.push_back(start_);
    return Polyline(start_, std::move(points));
}

CurveSamples Circle::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const
{
    const double first = range.whole ? StartParameter() : range.interval.x;
    const double last = range.whole ? EndParameter() : range.interval.y;
    CurveSamples samples{{start_, first}};
    // An explicit interval sets the first and last parameters, while the arc passed on is still
    // the full turn.
    ArcSamples(centre_, Radius(), StartParameter(), Sweep(), request.options, request.method, first, last, samples);
    samples.push_back({start_, last});
    return samples;
}

double Circle::Length() const
{
    return 2.0 * std::numbers::pi * Radius();
}

bool Circle::IsFlat(double tolerance) const
{
    // Strict, so a tolerance equal to the diameter is not enough.
    return tolerance > 2.0 * Radius();
}

double Circle::ChordDeviation(double, LinearizeRequest, bool) const
{
    // The chord shrinks to the start point, and the farthest point of the circle lies
    // diametrically opposite.
    return 2.0 * Radius();
}

double Circle::LengthWithOptions(double) const
{
    return Length();
}

Rect<double, 0u> Circle::BoundingBoxWithOptions(const LinearizeOptions&, LinearizeMethod) const
{
    const double r = Radius();
    return {centre_ - Point<double, 0u>(r, r), centre_ + Point<double, 0u>(r, r)};
}

Point<double, 0u> Circle::DerivativeAt(double t) const
{
    const double r = Radius();
    // The derivative by the angle; a negative circle is travelled against this vector.
    return {-r * std::sin(t), r * std::cos(t)};
}

std::ostream& operator<<(std::ostream& out, const Circle& circle)
{
    return out << "\nCircle(\n"
               << circle.Center() << ",\n"
               << circle.StartPoint() << ",\n"
               << (circle.Orientation() == Direction::Positive ? " Direction::Positive " : " Direction::Negative ")
               << ")\n";
}

} // namespace Halvorn
