#include "Curves/NurbsSpanPolynomial.h"

#include <cmath>
#include <utility>

namespace Halvorn {

NurbsSpanPolynomial::NurbsSpanPolynomial(const ActiveNurbsSegment& segment) : ActiveNurbsSegment(segment)
{
    FindPolynomials();
}

NurbsSpanPolynomial::NurbsSpanPolynomial(ActiveNurbsSegment&& segment) : ActiveNurbsSegment(std::move(segment))
{
    FindPolynomials();
}

namespace {

using Coefficients = std::array<double, 6>;

// The basis functions of the span from V[p] to V[p + 1] as polynomials in
// s = (t - V[p]) / h: the recurrence of the basis run on coefficients, its
// factors (t - V[k]) / den and (V[k + d + 1] - t) / den each linear in s.
// basis[k][m] is the coefficient of s^m of N[k]; a term whose denominator
// is 0 adds nothing, as in the basis itself. The degree is a template
// argument so that the loops unroll.
template <int p>
void BasisPolynomials(const double* V, double h, std::array<Coefficients, 6>& basis)
{
    const double t0 = V[p];
    basis[p][0] = 1.0;
    for (int d = 1; d <= p; ++d) {
        // 1 / (V[j + d] - V[j]) for j = p - d + 1 ... p, 0 for a repeated knot.
        std::array<double, p + 2> inverse{};
        for (int j = p - d + 1; j <= p; ++j) {
            const double den = V[j + d] - V[j];
            inverse[j] = den != 0.0 ? 1.0 / den : 0.0;
        }
        // Ascending k: basis[k + 1] still holds its degree d - 1 polynomial.
        for (int k = p - d; k <= p; ++k) {
            Coefficients next{};
            if (k > p - d) {
                // (t - V[k]) / den = a + b s times N[k] of degree d - 1.
                const double a = (t0 - V[k]) * inverse[k], b = h * inverse[k];
                for (int m = 0; m < d; ++m) {
                    next[m] += a * basis[k][m];
                    next[m + 1] += b * basis[k][m];
                }
            }
            if (k < p) {
                // (V[k + d + 1] - t) / den = c - e s times N[k + 1].
                const double c = (V[k + d + 1] - t0) * inverse[k + 1], e = h * inverse[k + 1];
                for (int m = 0; m < d; ++m) {
                    next[m] += c * basis[k + 1][m];
                    next[m + 1] -= e * basis[k + 1][m];
                }
            }
            basis[k] = next;
        }
    }
}

// The weighted sums A.x, A.y and W of the control points over the basis
// polynomials.
template <int p>
void WeightedSums(const std::vector<WeightedPoint>& points, const std::array<Coefficients, 6>& basis, Coefficients& x,
                  Coefficients& y, Coefficients& w)
{
    for (int k = 0; k <= p; ++k) {
        const double wk = points[k].weight, wx = wk * points[k].point.x, wy = wk * points[k].point.y;
        for (int m = 0; m <= p; ++m) {
            x[m] += wx * basis[k][m];
            y[m] += wy * basis[k][m];
            w[m] += wk * basis[k][m];
        }
    }
}

template <int p>
void SpanSums(const double* V, double h, const std::vector<WeightedPoint>& points, Coefficients& x, Coefficients& y,
              Coefficients& w)
{
    std::array<Coefficients, 6> basis{};
    BasisPolynomials<p>(V, h, basis);
    WeightedSums<p>(points, basis, x, y, w);
}

} // namespace

void NurbsSpanPolynomial::FindPolynomials()
{
    const int p = Degree();
    if (IsEmpty() || p > maxDegree)
        return;
    t0_ = StartParameter();
    t1_ = EndParameter();
    if (!(t1_ > t0_))
        return;
    degree_ = p;
    const double h = t1_ - t0_;
    scale_ = 1.0 / h;
    const double* V = Knots().data();
    const std::vector<WeightedPoint>& points = ControlPoints();
    switch (p) {
    case 0:
        SpanSums<0>(V, h, points, x_, y_, w_);
        break;
    case 1:
        SpanSums<1>(V, h, points, x_, y_, w_);
        break;
    case 2:
        SpanSums<2>(V, h, points, x_, y_, w_);
        break;
    case 3:
        SpanSums<3>(V, h, points, x_, y_, w_);
        break;
    case 4:
        SpanSums<4>(V, h, points, x_, y_, w_);
        break;
    default:
        SpanSums<5>(V, h, points, x_, y_, w_);
        break;
    }
    // The ends of the span are the segment's own points.
    start_ = ActiveNurbsSegment::PointAt(t0_);
    end_ = ActiveNurbsSegment::PointAt(t1_);
    usable_ = true;
}

std::pair<Point<double, 0u>, Point<double, 0u>> NurbsSpanPolynomial::PointAndDerivativeAt(double t) const
{
    if (!usable_)
        return ActiveNurbsSegment::PointAndDerivativeAt(t);
    const double s = (t - t0_) * scale_;
    double x = x_[degree_], y = y_[degree_], w = w_[degree_];
    double dx = 0.0, dy = 0.0, dw = 0.0;
    for (int m = degree_ - 1; m >= 0; --m) {
        dx = dx * s + x;
        dy = dy * s + y;
        dw = dw * s + w;
        x = x * s + x_[m];
        y = y * s + y_[m];
        w = w * s + w_[m];
    }
    // d/dt = d/ds * scale.
    dx *= scale_;
    dy *= scale_;
    dw *= scale_;
    const Point<double, 0u> point = t == t0_ ? start_ : t == t1_ ? end_ : Point<double, 0u>(x / w, y / w);
    const double w2 = w * w;
    return {point, {(dx * w - x * dw) / w2, (dy * w - y * dw) / w2}};
}

} // namespace Halvorn
