/*
 * Samples with the whole flag set, so a three-segment path is labelled 0 to 3.
 */
#include "Paths/LinearizeWhole.h"

namespace Halvorn {

CurveSamples LinearizeWhole(const Curve2D& curve, LinearizeRequest request)
{
    return curve.LinearizeWithParameters(ParameterRange{true, Interval(0.0, 1.0)}, request);
}

} // namespace Halvorn
