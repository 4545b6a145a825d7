#include "Curves/ArcStep.h"

#include <cmath>
#include <limits>

namespace Halvorn {

namespace {
constexpr double tinyRadius = 1e-10;
constexpr double tinyStep = 1e-7;

// ceil of a section count that is positive by construction; 0 for 0 or NaN,
// held at the 32-bit maximum beyond it. Below the maximum the whole part
// raised by one where a fraction is left, which is the ceiling and costs
// less than rounding it as a double.
std::int32_t CeilCount(double quotient)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    if (!(quotient > 0.0))
        return 0;
    // The ceiling reaches the maximum exactly above the whole number below it.
    if (quotient > static_cast<double>(most) - 1.0)
        return most;
    const auto whole = static_cast<std::int32_t>(quotient);
    return whole + (static_cast<double>(whole) < quotient ? 1 : 0);
}

// The tolerance rule's count from a series, without the arc sine: where
// t = tolerance / (2 r) is small, half the step angle is asin(sqrt(t)), and
// sweep / step = |sweep| sqrt(1 / t) / 2 * sqrt(t) / asin(sqrt(t)), the
// last factor a series in t whose terms from t^8 on add less than 2e-12 of
// it for t up to 1/16. That quotient lies within 1e-11 of its own of the
// one from the arc sine, so where it lies farther than 1e-9 of its own from
// a whole number both round up to the same count. False (count unset)
// elsewhere: t above 1/16, a quotient near a whole number, below 1 or above
// 1e9, or not a number.
constexpr double seriesBound = 1.0 / 16.0;
constexpr double clearance = 1e-9;
bool CountFromSeries(double tolerance, double radius, double sweep, std::int32_t& count)
{
    const double t = tolerance / (2.0 * radius);
    if (!(t <= seriesBound))
        return false;
    // sqrt(t) / asin(sqrt(t)) = sum of b_k t^k: b_0 = 1, b_1 = -1/6, ...
    constexpr double b0 = 1.0, b1 = -1.0 / 6.0, b2 = -17.0 / 360.0, b3 = -367.0 / 15120.0, b4 = -27859.0 / 1814400.0,
                     b5 = -1295803.0 / 119750400.0, b6 = -5329242827.0 / 653837184000.0,
                     b7 = -25198857127.0 / 3923023104000.0;
    const double t2 = t * t, t4 = t2 * t2;
    const double series = (b0 + b1 * t) + t2 * (b2 + b3 * t) + t4 * ((b4 + b5 * t) + t2 * (b6 + b7 * t));
    const double quotient = 0.5 * std::fabs(sweep) * std::sqrt(2.0 * radius / tolerance) * series;
    if (!(quotient >= 1.0 && quotient <= 1e9))
        return false;
    const auto whole = static_cast<std::int32_t>(quotient);
    const double fraction = quotient - static_cast<double>(whole), margin = clearance * quotient;
    if (!(fraction > margin && fraction < 1.0 - margin))
        return false;
    count = whole + 1;
    return true;
}

double Signed(double angle, double sweep)
{
    return sweep < 0.0 ? -angle : angle;
}

LinearizeMethod EffectiveMethod(LinearizeMethod method)
{
    return method == EqualAngleMethod ? ProjectionBasedMethod : method;
}
} // namespace

ArcStep::ArcStep(LinearizeMethod method, const LinearizeOptions& options, double radius, double sweep)
{
    if (std::fabs(radius) < tinyRadius) {
        count = 0;
        step = sweep;
        return;
    }

    double theta = 0.0;
    if (method == DerivationBasedMethod) {
        const double a = std::fabs(options.maxTurn) < 1.0 ? std::acos(1.0 - options.maxTurn) : 1.0;
        const double b = std::fabs(options.maxTurnShort) < 1.0 ? std::acos(1.0 - options.maxTurnShort) : 0.0;
        const double l =
            2.0 * radius > options.shortChord ? 2.0 * std::fabs(std::asin(options.shortChord / (2.0 * radius))) : 0.0;
        theta = Signed(std::fmax(a, std::fmin(b, l)), sweep);
        count = std::fabs(theta) > tinyStep ? CeilCount(sweep / theta) : CeilCount(std::fabs(sweep));
    } else if (options.tolerance > 0.0 && radius > options.tolerance) {
        if (CountFromSeries(options.tolerance, radius, sweep, count)) {
            step = sweep / count;
            return;
        }
        // arccos((r - tol) / r), written as 2 arcsin(sqrt(tol / 2r)) so that
        // it does not round to 0 where tol is tiny against r.
        theta = Signed(2.0 * std::asin(std::sqrt(options.tolerance / (2.0 * radius))), sweep);
        count = CeilCount(sweep / theta);
    } else {
        // A radius not above the tolerance, or no usable tolerance: three
        // equal sections.
        theta = sweep / 3.0;
        count = sweep == 0.0 ? 0 : 3;
    }
    step = count >= 2 ? sweep / count : theta;
}

void ArcPoints(const Point<double, 0u>& centre, double radius, double startAngle, double sweep,
               const LinearizeOptions& options, LinearizeMethod method, std::vector<Point<double, 0u>>& points)
{
    if (std::fabs(radius) < tinyRadius)
        return;
    const ArcStep rule(EffectiveMethod(method), options, radius, sweep);
    if (rule.count < 2)
        return;
    points.reserve(points.size() + static_cast<std::size_t>(rule.count - 1));
    for (std::int32_t i = 1; i < rule.count; ++i) {
        const double angle = startAngle + i * rule.step;
        points.push_back(centre + radius * Point<double, 0u>(std::cos(angle), std::sin(angle)));
    }
}

void ArcSamples(const Point<double, 0u>& centre, double radius, double startAngle, double sweep,
                const LinearizeOptions& options, LinearizeMethod method, double first, double last,
                std::vector<CurveSample>& samples)
{
    if (std::fabs(radius) < tinyRadius)
        return;
    const ArcStep rule(EffectiveMethod(method), options, radius, sweep);
    if (rule.count < 2)
        return;
    const double scale = (last - first) / sweep;
    samples.reserve(samples.size() + static_cast<std::size_t>(rule.count - 1));
    for (std::int32_t i = 1; i < rule.count; ++i) {
        const double angle = startAngle + i * rule.step;
        samples.push_back(
            {centre + radius * Point<double, 0u>(std::cos(angle), std::sin(angle)), first + i * rule.step * scale});
    }
}

} // namespace Halvorn
