/*
 * Evaluates the B-spline functions of one knot span, with first and second derivatives, by raising
 * the degree one level at a time inside the output arrays. The vector-returning functions check
 * the knot count, size the arrays and pass raw pointers to the Detail functions, which check
 * nothing. No span is searched for here: the caller passes knots in which index p is the start of
 * the span holding t.
 */
#include "Curves/NurbsBasis.h"

namespace Halvorn {

namespace Detail {

// Fills N from the right: after level d the entries p - d to p hold the degree d values and those
// before are still 0. For V = {0, 0, 1, 1}, p = 1 and t = 0.25 the result is N = {0.75, 0.25} and
// D = {-1, 1}.
void NurbsBasisInto(const double* V, std::int32_t p, double t, double* N, double* D)
{
    for (std::int32_t k = 0; k < p; ++k)
        N[k] = 0.0;
    N[p] = 1.0;
    if (D) {
        for (std::int32_t k = 0; k <= p; ++k)
            D[k] = 0.0;
    }
    const double dp = p;
    for (std::int32_t d = 1; d <= p; ++d) {
        if (d == p && D) {
            // The derivatives come from the degree p - 1 values, before the
            // last level overwrites them.
            for (std::int32_t k = 0; k < p; ++k) {
                double v = 0.0;
                const double first = V[k + p] - V[k];
                if (first != 0.0)
                    v += dp * N[k] / first;
                const double second = V[k + p + 1] - V[k + 1];
                if (second != 0.0)
                    v -= dp * N[k + 1] / second;
                D[k] = v;
            }
            const double last = V[2 * p] - V[p];
            D[p] = last != 0.0 ? dp * N[p] / last : 0.0;
        }
        // Ascending k: N[k + 1] still holds its degree d - 1 value.
        for (std::int32_t k = p - d; k < p; ++k) {
            double v = 0.0;
            if (N[k] != 0.0) {
                const double den = V[k + d] - V[k];
                if (den != 0.0)
                    v += (t - V[k]) / den * N[k];
            }
            if (N[k + 1] != 0.0) {
                const double den = V[k + d + 1] - V[k + 1];
                if (den != 0.0)
                    v += (V[k + d + 1] - t) / den * N[k + 1];
            }
            N[k] = v;
        }
        // The last function has no right-hand neighbour, since N[p + 1] would lie outside the
        // array, so only the rising term remains.
        const double den = V[p + d] - V[p];
        if (den != 0.0)
            N[p] = N[p] * (t - V[p]) / den;
    }
}

// Differentiates each recurrence step twice by the product rule. The factors a and b are linear in
// t, so their second derivatives vanish and only the doubled D terms join S. For V = {0, 0, 0, 1,
// 1, 1}, p = 2 and t = 0.5, S ends as {2, -4, 2}.
void NurbsBasisSecondInto(const double* V, std::int32_t p, double t, double* N, double* D, double* S)
{
    for (std::int32_t k = 0; k <= p; ++k) {
        N[k] = 0.0;
        D[k] = 0.0;
        S[k] = 0.0;
    }
    N[p] = 1.0;
    for (std::int32_t d = 1; d <= p; ++d) {
        // Every new value is formed from the level d - 1 values of k and
        // k + 1: S before D before N, ascending k.
        for (std::int32_t k = p - d; k <= p; ++k) {
            double s = 0.0, dv = 0.0, n = 0.0;
            const double first = V[k + d] - V[k];
            if (first != 0.0) {
                const double a = (t - V[k]) / first;
                s += a * S[k] + 2.0 * D[k] / first;
                dv += a * D[k] + N[k] / first;
                n += a * N[k];
            }
            if (k < p) {
                const double second = V[k + d + 1] - V[k + 1];
                if (second != 0.0) {
                    const double b = (V[k + d + 1] - t) / second;
                    s += b * S[k + 1] - 2.0 * D[k + 1] / second;
                    dv += b * D[k + 1] - N[k + 1] / second;
                    n += b * N[k + 1];
                }
            }
            S[k] = s;
            D[k] = dv;
            N[k] = n;
        }
    }
}

} // namespace Detail

namespace {
// A negative degree, or fewer than the 2p + 2 knots of one span.
bool Unusable(std::span<const double> knots, std::int32_t degree)
{
    // The sign is tested first because a negative degree would wrap to a huge size_t. Degree 0
    // passes even without knots, as its value 1 is set without reading one; degree 3 needs 8.
    return degree < 0 || (degree > 0 && knots.size() < 2 * static_cast<std::size_t>(degree) + 2);
}
} // namespace

std::vector<double> NurbsBasis(std::span<const double> knots, std::int32_t degree, double t)
{
    if (Unusable(knots, degree))
        return {};
    std::vector<double> values(static_cast<std::size_t>(degree) + 1);
    Detail::NurbsBasisInto(knots.data(), degree, t, values.data(), nullptr);
    return values;
}

NurbsBasisValues NurbsBasisWithDerivatives(std::span<const double> knots, std::int32_t degree, double t)
{
    NurbsBasisValues result;
    if (Unusable(knots, degree))
        return result;
    result.values.resize(static_cast<std::size_t>(degree) + 1);
    result.derivatives.resize(static_cast<std::size_t>(degree) + 1);
    Detail::NurbsBasisInto(knots.data(), degree, t, result.values.data(), result.derivatives.data());
    return result;
}

std::vector<double> NurbsBasisSecondDerivatives(std::span<const double> knots, std::int32_t degree, double t)
{
    if (Unusable(knots, degree))
        return {};
    const std::size_t n = static_cast<std::size_t>(degree) + 1;
    std::vector<double> values(n), derivatives(n), second(n);
    Detail::NurbsBasisSecondInto(knots.data(), degree, t, values.data(), derivatives.data(), second.data());
    return second;
}

bool KnotsDescending(std::span<const double> knots)
{
    // Only the two ends are compared, so equal ends give false whatever lies between them.
    return !knots.empty() && knots.back() < knots.front();
}

} // namespace Halvorn
