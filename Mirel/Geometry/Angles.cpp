#include "Geometry/Angles.h"

#include <cmath>
#include <numbers>

namespace Halvorn {

double NormalizeAngle(double angle)
{
    constexpr double turn = 2.0 * std::numbers::pi;
    // Repeated subtraction needs |angle| / 2 pi steps and stalls where 2 pi
    // falls below half a unit in the last place.
    if (!(std::fabs(angle) <= 64.0 * turn))
        angle = std::fmod(angle, turn);
    while (angle > turn)
        angle -= turn;
    while (angle < -turn)
        angle += turn;
    return angle;
}

std::vector<double> AnglesInRange(double a, double b, double base, double step)
{
    std::vector<double> values;
    if (!(step > 0.0))
        return values;
    const double lo = std::fmin(a, b);
    const double hi = std::fmax(a, b);
    const double quotient = (lo - base) / step;
    // From 2^52 on every double is a whole number already.
    const double first = std::fabs(quotient) >= 0x1p52 ? quotient : std::ceil(quotient);
    for (double k = first;; k += 1.0) {
        const double value = base + k * step;
        if (!(value <= hi) || (!values.empty() && !(value > values.back())))
            break;
        values.push_back(value);
    }
    return values;
}

} // namespace Halvorn
