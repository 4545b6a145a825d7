/*
 * Finds real roots in closed form, the quadratic by completing the square and the cubic by
 * shifting t by a third of b / a, which removes the squared term, and then choosing a formula by
 * the sign of the discriminant.
 */
#include "Curves/PolynomialRoots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Halvorn {

std::vector<double> SolveMonicQuadratic(double a, double b)
{
    const double p = -a / 2.0;
    const double q = a * a / 4.0 - b;
    if (q < 1e-7)
        return {p};
    const double r = std::sqrt(q);
    return {p - r, p + r};
}

std::vector<double> SolveCubic(double a, double b, double c, double d)
{
    const double bn = b / a;
    const double q = (3.0 * c / a - bn * bn) / 9.0;
    const double r = ((9.0 * c / a - 2.0 * bn * bn) * bn - 27.0 * d / a) / 54.0;
    const double discriminant = r * r + q * q * q;
    const double shift = bn / 3.0;

    if (discriminant > 0.0) {
        const double root = std::sqrt(discriminant);
        return {std::cbrt(r + root) + std::cbrt(r - root) - shift};
    }
    // (t - 1)^2 (t + 2) gives q = r = -1 and s = -1, hence -2 and the double root 1.
    if (discriminant == 0.0) {
        const double s = std::cbrt(r);
        return {2.0 * s - shift, -(s + shift)};
    }
    // Negative (or NaN): three real roots. Rounding can carry the cosine
    // argument just past +-1; a NaN stays NaN.
    const double theta = std::acos(std::clamp(r / std::sqrt(-q * q * q), -1.0, 1.0));
    // For a negative discriminant q is negative too, so the square roots are real.
    const double m = 2.0 * std::sqrt(-q);
    std::vector<double> roots;
    roots.reserve(3);
    for (int k = 0; k < 3; ++k)
        roots.push_back(m * std::cos((theta + 2.0 * std::numbers::pi * k) / 3.0) - shift);
    return roots;
}

} // namespace Halvorn
