#include "Curves/NurbsSpanPolynomial.h"

#include "Curves/NurbsBasis.h"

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
    scale_ = 1.0 / (t1_ - t0_);
    start_ = ActiveNurbsSegment::PointAt(t0_);
    end_ = ActiveNurbsSegment::PointAt(t1_);

    // The sums at s = j / p, then the polynomial through them: Newton's
    // forward differences, expanded into powers of s.
    std::array<std::array<double, maxDegree + 1>, 3> f{};
    std::array<double, maxDegree + 1> basis{};
    const std::vector<WeightedPoint>& points = ControlPoints();
    for (int j = 0; j <= p; ++j) {
        const double t = p == 0 ? t0_ : t0_ + (t1_ - t0_) * j / p;
        Detail::NurbsBasisInto(Knots().data(), p, t, basis.data(), nullptr);
        for (int k = 0; k <= p; ++k) {
            const double nw = basis[k] * points[k].weight;
            f[0][j] += nw * points[k].point.x;
            f[1][j] += nw * points[k].point.y;
            f[2][j] += nw;
        }
    }
    for (int c = 0; c < 3; ++c) {
        std::array<double, maxDegree + 1> dd = f[c];
        // dd[k] becomes the k-th divided difference over the nodes 0 ... k.
        for (int k = 1; k <= p; ++k)
            for (int j = p; j >= k; --j)
                dd[j] = (dd[j] - dd[j - 1]) * p / k;
        std::array<double, maxDegree + 1> coefficients{};
        coefficients[0] = dd[p];
        for (int k = p - 1; k >= 0; --k) {
            // Multiply by (s - k / p) and add dd[k].
            const double node = static_cast<double>(k) / p;
            for (int m = p - k; m >= 1; --m)
                coefficients[m] = coefficients[m - 1] - node * coefficients[m];
            coefficients[0] = dd[k] - node * coefficients[0];
        }
        (c == 0 ? x_ : c == 1 ? y_ : w_) = coefficients;
    }
    usable_ = true;
}

namespace {

// Calls f.template operator()<p>() for the degree p (0 to 5): Horner's rule
// with the degree fixed at compile time, so that its loop unrolls.
template <class F>
auto WithDegree(int degree, F&& f)
{
    switch (degree) {
    case 0:
        return f.template operator()<0>();
    case 1:
        return f.template operator()<1>();
    case 2:
        return f.template operator()<2>();
    case 3:
        return f.template operator()<3>();
    case 4:
        return f.template operator()<4>();
    default:
        return f.template operator()<5>();
    }
}

} // namespace

template <int p>
NurbsSpanPolynomial::Sums NurbsSpanPolynomial::Evaluate(double s) const
{
    Sums sums{x_[p], y_[p], w_[p]};
    for (int m = p - 1; m >= 0; --m) {
        sums.x = sums.x * s + x_[m];
        sums.y = sums.y * s + y_[m];
        sums.w = sums.w * s + w_[m];
    }
    return sums;
}

template <int p>
NurbsSpanPolynomial::Sums NurbsSpanPolynomial::EvaluateWithDerivative(double s) const
{
    Sums sums{x_[p], y_[p], w_[p]};
    for (int m = p - 1; m >= 0; --m) {
        sums.dx = sums.dx * s + sums.x;
        sums.dy = sums.dy * s + sums.y;
        sums.dw = sums.dw * s + sums.w;
        sums.x = sums.x * s + x_[m];
        sums.y = sums.y * s + y_[m];
        sums.w = sums.w * s + w_[m];
    }
    return sums;
}

Point<double, 0u> NurbsSpanPolynomial::PointAt(double t) const
{
    if (!usable_)
        return ActiveNurbsSegment::PointAt(t);
    if (t == t0_)
        return start_;
    if (t == t1_)
        return end_;
    const double s = (t - t0_) * scale_;
    const Sums sums = WithDegree(degree_, [&]<int p>() { return Evaluate<p>(s); });
    return {sums.x / sums.w, sums.y / sums.w};
}

std::pair<Point<double, 0u>, Point<double, 0u>> NurbsSpanPolynomial::PointAndDerivativeAt(double t) const
{
    if (!usable_)
        return ActiveNurbsSegment::PointAndDerivativeAt(t);
    const double s = (t - t0_) * scale_;
    const Sums sums = WithDegree(degree_, [&]<int p>() { return EvaluateWithDerivative<p>(s); });
    const double x = sums.x, y = sums.y, w = sums.w;
    double dx = sums.dx, dy = sums.dy, dw = sums.dw;
    // d/dt = d/ds * scale.
    dx *= scale_;
    dy *= scale_;
    dw *= scale_;
    const Point<double, 0u> point = t == t0_ ? start_ : t == t1_ ? end_ : Point<double, 0u>(x / w, y / w);
    const double w2 = w * w;
    return {point, {(dx * w - x * dw) / w2, (dy * w - y * dw) / w2}};
}

} // namespace Halvorn
