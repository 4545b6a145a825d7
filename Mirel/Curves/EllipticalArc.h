// The elliptical arc: an arc of the unit circle mapped by a linear map and
// moved to a centre. The map is a DeformationInfo of rotation rho (the
// direction of the first axis), x scale rx (first radius), y scale ry
// (second radius) and no shear; the parameter is the angle t on the unit
// circle, from the start angle to the end angle (which may be smaller: a
// clockwise arc). The point at t is centre + map (cos t, sin t). After
// construction both radii are non-negative and rx >= ry.
#pragma once

#include "Geometry/Curve2D.h"
#include "Geometry/Deformation.h"

#include <iosfwd>
#include <vector>

namespace Halvorn {

class EllipticalArc : public SmoothCurve {
public:
    // The arc of rotation rho from angle a to angle b with the radii rx and ry
    // around the centre. Negative radii mirror the parameter (both: a and b
    // plus pi; rx only: pi - a and pi - b; ry only: -a and -b) and are made
    // positive; then, when ry > rx, the radii are swapped, a and b turned by
    // pi / 2 and rho by -pi / 2, so that the point set stays the same.
    EllipticalArc(double rotation, double startAngle, double endAngle, double radiusX, double radiusY,
                  const Point<double, 0u>& centre);

    const Point<double, 0u>& Centre() const { return centre_; }
    // The map of the unit circle: tolerance 1e-10, rho, rx, ry, shear 0.
    const DeformationInfo& Map() const { return map_; }
    double Rotation() const { return map_.Angle(); }
    double RadiusX() const { return map_.ScaleX(); }
    double RadiusY() const { return map_.ScaleY(); }

    // centre + map (cos t, sin t).
    Point<double, 0u> PointAt(double t) const override;
    // The point at the end angle.
    Point<double, 0u> EndPoint() const override;
    // The start angle.
    double StartParameter() const override;
    // The end angle.
    double EndParameter() const override;
    // The points of LinearizeRange: the first is the start point.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The samples of LinearizeRangeWithParameters over the whole arc, their
    // parameters mapped onto the range (the start and end angle when whole).
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // |IntegrateSpeed (start angle, end angle, 50)|: positive for clockwise
    // arcs too.
    double Length() const override;
    // tolerance >= ChordDeviation (tolerance, method 2 with the fine set, stop early).
    bool IsFlat(double tolerance) const override;
    // The chord deviation of the polyline from the start point through the
    // points where the arc runs perpendicular or parallel to its chord, in
    // the order the arc passes them, to the end point. A chord of at most
    // 1e-7 (a full ellipse) takes the axes of the map instead.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // With a positive limit below the diagonal of the box: that diagonal.
    // Otherwise the length.
    double LengthWithOptions(double limit) const override;
    // The exact box: the start point (first corner) and the end point
    // (second), widened by the points where the arc is extremal in x and in
    // y. The arguments are not used.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // map (-sin t, cos t).
    Point<double, 0u> DerivativeAt(double t) const override;

    // The trapezoid rule for the integral of the speed from a to b with n
    // intervals: the speed at a + i (b - a) / n for i = 0 ... n, weight 1/2
    // at both ends. Negative when b < a; 0 for n < 1.
    double IntegrateSpeed(double a, double b, int n) const;

    // The parameters between a and b (ends included, either order) where the
    // unit circle mapped by map is extremal in x, followed by those where it
    // is extremal in y, each list ascending.
    static std::vector<double> AxisExtremeAngles(double a, double b, const DeformationInfo& map);

    // The points of the whole arc, start point first, end point last: the two
    // alone when start and end angle agree within 1e-10; method 2 steps the
    // angle evenly by the arc step rule on the mean radius; method 0 samples
    // projection-based, any other method derivation-based.
    static std::vector<Point<double, 0u>> LinearizeRange(const EllipticalArc& arc, const LinearizeOptions& options,
                                                         LinearizeMethod method);
    // The same samples with parameters mapped linearly from the arc's angles
    // onto the target: target.x at the start point, target.y at the end.
    static CurveSamples LinearizeRangeWithParameters(const EllipticalArc& arc, const LinearizeOptions& options,
                                                     LinearizeMethod method, const Interval& target);

private:
    Point<double, 0u> centre_;
    DeformationInfo map_;
    double startAngle_;
    double endAngle_;
};

// "\nEllipticalArc(\n { sx, sy },\n rho,\n a, b,\n rx, ry )\n": the start
// point (not the centre), the rotation, the angles and the radii, in the
// stream's number format.
std::ostream& operator<<(std::ostream& out, const EllipticalArc& arc);

} // namespace Halvorn
