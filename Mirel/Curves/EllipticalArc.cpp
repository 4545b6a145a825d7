/*
 * Evaluates, measures and samples an arc of an ellipse through a single map of the unit circle.
 * The constructor first brings radii, angles and rotation into one normal form, on which the other
 * methods rely. Points and derivatives come from the map's linear matrix, and the length is
 * integrated numerically from the speed. The box and the chord deviation rest on the angles where
 * the mapped circle is extremal along an axis. Sampling either steps the angle evenly or runs a
 * linearizer over the ascending interval and turns the result round for clockwise arcs.
 */
#include "Curves/EllipticalArc.h"

#include "Curves/ArcStep.h"
#include "Curves/BoxAxis.h"
#include "Curves/LinearizerDerivationBased.h"
#include "Curves/LinearizerProjectionBased.h"
#include "Geometry/Angles.h"
#include "Geometry/Polyline.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>

namespace Halvorn {

namespace {

constexpr double pi = std::numbers::pi;
// Start and end angle closer than this give the two end points alone.
constexpr double noSweep = 1e-10;
// A chord up to this length (mm) has no direction to turn the frame to.
constexpr double shortChord = 1e-7;
// Below this the cosine or sine of the rotation counts as zero.
constexpr double tinyTrig = 1e-10;
// Length therefore takes the speed at 51 parameters, however long the sweep is.
constexpr int lengthIntervals = 50;

// The parameter of the first extremum in x of the rotated ellipse.
double XExtremeAngle(const DeformationInfo& map)
{
    const double rho = map.Angle();
    if (std::fabs(std::cos(rho)) < tinyTrig)
        return pi / 2.0;
    // Zero of the derivative of x(t) = rx cos(rho) cos(t) - ry sin(rho) sin(t), which gives tan(t)
    // = -ry sin(rho) / (rx cos(rho)). The opposite extremum lies pi further on, so callers repeat
    // this angle with period pi.
    return std::atan(map.ScaleY() * std::sin(-rho) / (map.ScaleX() * std::cos(rho)));
}

// The parameter of the first extremum in y.
double YExtremeAngle(const DeformationInfo& map)
{
    const double rho = map.Angle();
    if (std::fabs(std::sin(rho)) < tinyTrig)
        return pi / 2.0;
    // Likewise from y(t) = rx sin(rho) cos(t) + ry cos(rho) sin(t): tan(t) = ry cos(rho) / (rx
    // sin(rho)), the two minus signs cancelling. With rho = 0 the branch above gives pi / 2, the
    // top of an upright ellipse.
    return std::atan(-map.ScaleY() * std::cos(rho) / (map.ScaleX() * std::sin(-rho)));
}

std::unique_ptr<LinearizerBase> MakeSampler(const EllipticalArc& arc, LinearizeMethod method, const Interval& range)
{
    // The equal-angle method does not belong here: it would get the derivation-based sampler, so
    // callers handle it beforehand.
    if (method == ProjectionBasedMethod)
        return std::make_unique<LinearizerProjectionBased>(arc, range);
    return std::make_unique<LinearizerDerivationBased>(arc, range);
}

// The arc step rule of circles on the mean radius: the step angle and the
// number of points before the end point (at least the start point).
ArcStep MeanRadiusStep(const EllipticalArc& arc, const LinearizeOptions& options)
{
    const double meanRadius = (std::fabs(arc.RadiusX()) + std::fabs(arc.RadiusY())) / 2.0;
    ArcStep rule(ProjectionBasedMethod, options, meanRadius, arc.EndParameter() - arc.StartParameter());
    // A radius too small to be stepped still starts at the start point.
    rule.count = std::max<std::int32_t>(rule.count, 1);
    return rule;
}

} // namespace

EllipticalArc::EllipticalArc(double rotation, double startAngle, double endAngle, double radiusX, double radiusY,
                             const Point<double, 0u>& centre)
    : centre_(centre), map_(DefaultDeformationTolerance, 0.0, 1.0, 1.0, 0.0), startAngle_(startAngle),
      endAngle_(endAngle)
{
    // Each case uses an identity of cosine and sine to move the sign from the radius into the
    // angle, for example -cos(t) = cos(pi - t). A single negative radius also reverses the sweep:
    // with rx < 0 the angles 0 to pi / 2 become pi to pi / 2, a clockwise arc.
    if (radiusX < 0.0 && radiusY < 0.0) {
        startAngle_ += pi;
        endAngle_ += pi;
        radiusX = -radiusX;
        radiusY = -radiusY;
    } else if (radiusX < 0.0) {
        startAngle_ = pi - startAngle_;
        endAngle_ = pi - endAngle_;
        radiusX = -radiusX;
    } else if (radiusY < 0.0) {
        startAngle_ = -startAngle_;
        endAngle_ = -endAngle_;
        radiusY = -radiusY;
    }
    // Comparing the radii is meaningful only now that both are non-negative. Example: rho = 0, rx
    // = 1, ry = 2 at t = 0 is the offset (1, 0); afterwards rho = -pi / 2, the radii are 2 and 1
    // and t = pi / 2, which gives (0, 1) turned by -pi / 2, again (1, 0).
    if (radiusY > radiusX) {
        startAngle_ += pi / 2.0;
        endAngle_ += pi / 2.0;
        rotation -= pi / 2.0;
        std::swap(radiusX, radiusY);
    }
    // Replaces the unit map from the initialiser list, since rotation and radii are final only
    // here.
    map_ = DeformationInfo(DefaultDeformationTolerance, rotation, radiusX, radiusY, 0.0);
}

Point<double, 0u> EllipticalArc::PointAt(double t) const
{
    return centre_ + map_.GetLinearMatrix().Apply({std::cos(t), std::sin(t)});
}

Point<double, 0u> EllipticalArc::EndPoint() const
{
    return PointAt(endAngle_);
}

double EllipticalArc::StartParameter() const
{
    return startAngle_;
}

double EllipticalArc::EndParameter() const
{
    return endAngle_;
}

Polyline EllipticalArc::Linearize(const LinearizeOptions& options, LinearizeMethod method) const
{
    std::vector<Point<double, 0u>> points = LinearizeRange(*this, options, method);
    if (points.empty())
        return Polyline();
    // A Polyline takes its start point apart from the further points, so the first sample is
    // removed from the list to avoid a doubled start.
    const Point<double, 0u> start = points.front();
    points.erase(points.begin());
    return Polyline(start, std::move(points));
}

CurveSamples EllipticalArc::LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const
{
    const Interval target = range.whole ? Interval(startAngle_, endAngle_) : range.interval;
    return LinearizeRangeWithParameters(*this, request.options, request.method, target);
}

double EllipticalArc::Length() const
{
    return std::fabs(IntegrateSpeed(startAngle_, endAngle_, lengthIntervals));
}

bool EllipticalArc::IsFlat(double tolerance) const
{
    return tolerance >= ChordDeviation(tolerance, {EqualAngleMethod, FineLinearizeOptions}, true);
}

double EllipticalArc::ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const
{
    const Point<double, 0u> start = PointAt(startAngle_);
    const Point<double, 0u> end = PointAt(endAngle_);
    const Point<double, 0u> chord = end - start;
    DeformationInfo frame = map_;
    if (Halvorn::Length(chord) > shortChord) {
        // Turned so that the chord points along +x.
        const double alpha = Point<double, 0u>::AngleTo(chord, {1.0, 0.0});
        // Turning the frame leaves the parameter t of every point unchanged. The angles found in
        // it can therefore be passed to PointAt, which still uses the unturned map.
        frame = DeformationInfo(map_.Tolerance(), map_.Angle() + alpha, map_.ScaleX(), map_.ScaleY(), map_.Shear());
    }
    // The arc's farthest point from its chord is an end point or a point
    // where it runs perpendicular (overshooting an end) or parallel to the
    // chord. They are visited in the order the arc passes them, so that the
    // polyline turns back along the chord only where the arc does.
    std::vector<double> angles = AxisExtremeAngles(startAngle_, endAngle_, frame);
    if (endAngle_ < startAngle_)
        std::sort(angles.begin(), angles.end(), std::greater<>());
    else
        std::sort(angles.begin(), angles.end());
    std::vector<Point<double, 0u>> points;
    points.reserve(angles.size() + 1);
    for (double angle : angles)
        points.push_back(PointAt(angle));
    points.push_back(end);
    return Polyline(start, std::move(points)).ChordDeviation(tolerance, request, stopEarly);
}

double EllipticalArc::LengthWithOptions(double limit) const
{
    if (limit > 0.0) {
        const Rect<double, 0u> box = BoundingBoxWithOptions(EstimateLinearizeOptions, EqualAngleMethod);
        const double diagonal = std::sqrt(box.Width() * box.Width() + box.Height() * box.Height());
        // An arc is at least as long as the diagonal of its box, so a diagonal above the limit
        // already shows that the length exceeds it, and the integration is skipped. Example: a box
        // of 3 by 4 with limit 4.5 returns 5.
        if (diagonal > limit)
            return diagonal;
    }
    return Length();
}

Rect<double, 0u> EllipticalArc::BoundingBoxWithOptions(const LinearizeOptions&, LinearizeMethod) const
{
    Rect<double, 0u> box(PointAt(startAngle_), EndPoint());
    // A coordinate is extremal either at an end of the arc or where its derivative vanishes, so
    // the two corners and these angles suffice. Example: rho = 0, radii 2 and 1, angles 0 to pi
    // around the origin start with the corners (2, 0) and (-2, 0); the y extremum at pi / 2 then
    // raises the box to y = 1.
    for (double angle : AnglesInRange(startAngle_, endAngle_, XExtremeAngle(map_), pi))
        ExtendBoxX(box, PointAt(angle).x);
    for (double angle : AnglesInRange(startAngle_, endAngle_, YExtremeAngle(map_), pi))
        ExtendBoxY(box, PointAt(angle).y);
    return box;
}

Point<double, 0u> EllipticalArc::DerivativeAt(double t) const
{
    // The centre is constant and drops out of the derivative, so only the linear matrix is
    // applied.
    return map_.GetLinearMatrix().Apply({-std::sin(t), std::cos(t)});
}

double EllipticalArc::IntegrateSpeed(double a, double b, int n) const
{
    if (n < 1)
        return 0.0;
    // Carries the sign of b - a, which makes the integral negative for a clockwise arc; Length
    // takes the absolute value for that reason.
    const double h = (b - a) / n;
    double sum = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double speed = SpeedAt(a + i * h);
        sum += (i == 0 || i == n) ? 0.5 * speed : speed;
    }
    return sum * h;
}

std::vector<double> EllipticalArc::AxisExtremeAngles(double a, double b, const DeformationInfo& map)
{
    // The combined list is not sorted as a whole, so a caller that needs the order along the arc
    // must sort it, as ChordDeviation does.
    std::vector<double> angles = AnglesInRange(a, b, XExtremeAngle(map), pi);
    const std::vector<double> y = AnglesInRange(a, b, YExtremeAngle(map), pi);
    angles.insert(angles.end(), y.begin(), y.end());
    return angles;
}

std::vector<Point<double, 0u>> EllipticalArc::LinearizeRange(const EllipticalArc& arc, const LinearizeOptions& options,
                                                             LinearizeMethod method)
{
    const double a = arc.StartParameter();
    const double b = arc.EndParameter();
    if (std::fabs(b - a) <= noSweep)
        return {arc.PointAt(a), arc.EndPoint()};
    if (method == EqualAngleMethod) {
        const ArcStep rule = MeanRadiusStep(arc, options);
        std::vector<Point<double, 0u>> points;
        points.reserve(static_cast<std::size_t>(rule.count) + 1);
        // The loop stops short of the end, which is added from EndPoint so that rounding in the
        // steps cannot shift it. A count of 4 gives five points.
        for (std::int32_t i = 0; i < rule.count; ++i)
            points.push_back(arc.PointAt(a + i * rule.step));
        points.push_back(arc.EndPoint());
        return points;
    }
    const std::unique_ptr<LinearizerBase> sampler =
        MakeSampler(arc, method, Interval(std::fmin(a, b), std::fmax(a, b)));
    std::vector<Point<double, 0u>> points = Halvorn::Linearize(*sampler, options, false);
    // The sampler ran from the smaller angle to the larger, so a clockwise arc's points come out
    // end first.
    if (b < a)
        std::reverse(points.begin(), points.end());
    return points;
}

CurveSamples EllipticalArc::LinearizeRangeWithParameters(const EllipticalArc& arc, const LinearizeOptions& options,
                                                         LinearizeMethod method, const Interval& target)
{
    const double a = arc.StartParameter();
    const double b = arc.EndParameter();
    const double lo = target.x;
    const double hi = target.y;
    // Must come before the scale below, which divides by b - a.
    if (std::fabs(b - a) <= noSweep)
        return {{arc.PointAt(a), lo}, {arc.EndPoint(), hi}};
    if (method == EqualAngleMethod) {
        const ArcStep rule = MeanRadiusStep(arc, options);
        // Negative when arc and target run in opposite directions, which still maps a to lo and b
        // to hi. Example: angles pi to 0 onto 0 to 1 give -1 / pi, and the angle pi / 2 lands on
        // 0.5.
        const double scale = (hi - lo) / (b - a);
        CurveSamples samples;
        samples.reserve(static_cast<std::size_t>(rule.count) + 1);
        for (std::int32_t i = 0; i < rule.count; ++i) {
            const double angle = a + i * rule.step;
            samples.push_back({arc.PointAt(angle), lo + (angle - a) * scale});
        }
        samples.push_back({arc.EndPoint(), hi});
        return samples;
    }
    // The sampler runs over the increasing interval; a clockwise arc's
    // samples are then reversed, so that they still run from lo to hi.
    const bool backwards = b < a;
    const std::unique_ptr<LinearizerBase> sampler =
        MakeSampler(arc, method, Interval(std::fmin(a, b), std::fmax(a, b)));
    // For a clockwise arc the sampler's lowest angle is the arc's end, so it must receive hi. With
    // the target 0 to 1 the parameters first run from 1 to 0, and the reversal below puts points
    // and parameters in order together.
    CurveSamples samples =
        LinearizeToSamples(*sampler, options, false, backwards ? Interval(hi, lo) : Interval(lo, hi));
    if (backwards)
        std::reverse(samples.begin(), samples.end());
    return samples;
}

// Rotation, angles and radii are printed in their normal form, so they can differ from the
// constructor's arguments.
std::ostream& operator<<(std::ostream& out, const EllipticalArc& arc)
{
    const Point<double, 0u> start = arc.PointAt(arc.StartParameter());
    return out << "\nEllipticalArc(\n"
               << " "
               << "{ " << start.x << ", " << start.y << " }"
               << ",\n"
               << " " << arc.Rotation() << ",\n"
               << " " << arc.StartParameter() << ", " << arc.EndParameter() << ",\n"
               << " " << arc.RadiusX() << ", " << arc.RadiusY() << " )\n";
}

} // namespace Halvorn
