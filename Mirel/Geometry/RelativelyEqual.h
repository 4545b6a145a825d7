// The relative comparison of two numbers within a tolerance.
#pragma once

#include <algorithm>
#include <cmath>

namespace Halvorn {

// Whether |a - b| < (max(|a|, |b|) + 1) times the tolerance: relative for
// large numbers, absolute near 0. False when either is not a number.
inline bool RelativelyEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) < (std::max(std::fabs(a), std::fabs(b)) + 1.0) * tolerance;
}

} // namespace Halvorn
