// The concrete curves of the stored path segments and their end points.
#include "Curves/AbsCurveVar.h"
#include "Paths/Path.h"
#include "Support/Goof.h"

#include <type_traits>

namespace Halvorn {

// The start is not stored: the caller passes the point where the preceding segment ended, or the
// path's start for the first one.
AbsCurveVar Path::SeqArc::ToCurve(const Point<double, 0u>& start) const
{
    return Arc(sweep, start, end);
}

Point<double, 0u> Path::SeqArc::EndPoint() const
{
    return end;
}

// The passed start is ignored, as the circle brings its own start point; the path may therefore
// have a gap here.
AbsCurveVar Path::SeqCircle::ToCurve(const Point<double, 0u>&) const
{
    return Circle(centre, point, direction);
}

Point<double, 0u> Path::SeqCircle::EndPoint() const
{
    return point;
}

AbsCurveVar Path::SeqBezier2::ToCurve(const Point<double, 0u>& start) const
{
    return Bezier2(start, control, end);
}

Point<double, 0u> Path::SeqBezier2::EndPoint() const
{
    return end;
}

AbsCurveVar Path::SeqBezier3::ToCurve(const Point<double, 0u>& start) const
{
    return Bezier3(start, control1, control2, end);
}

Point<double, 0u> Path::SeqBezier3::EndPoint() const
{
    return end;
}

AbsCurveVar Path::SeqEllipse::ToCurve(const Point<double, 0u>&) const
{
    return EllipticalArc(rotation, startAngle, endAngle, radius1, radius2, centre);
}

Point<double, 0u> Path::SeqEllipse::EndPoint() const
{
    // The end follows from the angles, radii and rotation, so each call builds the curve anew;
    // keep the result when it is needed repeatedly.
    return EllipticalArc(rotation, startAngle, endAngle, radius1, radius2, centre).EndPoint();
}

AbsCurveVar Path::SeqNurbs::ToCurve(const Point<double, 0u>&) const
{
    return Nurbs(controlPoints, knots);
}

Point<double, 0u> Path::SeqNurbs::EndPoint() const
{
    return Nurbs(controlPoints, knots).EndPoint();
}

AbsCurveVar Path::SeqPolyline::ToCurve(const Point<double, 0u>& start) const
{
    return ToPolyline(start);
}

Polyline Path::SeqPolyline::ToPolyline(const Point<double, 0u>& start) const
{
    // The run's points are copied, so the polyline does not depend on the segment afterwards.
    return Polyline(start, std::vector<Point<double, 0u>>(points.begin(), points.end()));
}

Point<double, 0u> Path::SeqPolyline::EndPoint() const
{
    // An empty run does not know where it began and yields a default point. Code that tracks the
    // current position has to test for an empty run first.
    return points.empty() ? Point<double, 0u>() : points.back();
}

// The pointer refers into the segment itself and is valid only while that segment lives and keeps
// the same alternative; null stands for the empty alternative.
const Path::SeqCurve* Path::AsSeqCurve(const Segment& segment)
{
    return std::visit(
        [](const auto& held) -> const SeqCurve* {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return nullptr;
            else
                return &held;
        },
        segment);
}

namespace {

// Turns the null of AsSeqCurve into a Failure, so CurveOf and EndPointOf can dispatch to the
// virtual-style members without testing.
const Path::SeqCurve& Checked(const Path::Segment& segment)
{
    const Path::SeqCurve* curve = Path::AsSeqCurve(segment);
    if (curve == nullptr)
        throw Failure("Path: segment without curve");
    return *curve;
}

} // namespace

// The start matters for arcs, Beziers and straight runs; circles, elliptical arcs and NURBS ignore
// it.
AbsCurveVar Path::CurveOf(const Segment& segment, const Point<double, 0u>& start)
{
    return Checked(segment).ToCurve(start);
}

Point<double, 0u> Path::EndPointOf(const Segment& segment)
{
    return Checked(segment).EndPoint();
}

} // namespace Halvorn
