#include "Curves/Angles.h"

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

} // namespace Halvorn
