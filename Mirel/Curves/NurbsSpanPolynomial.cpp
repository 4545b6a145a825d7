#include "Curves/NurbsSpanPolynomial.h"

#include "Curves/NurbsBasis.h"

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
    // The sums at s = j / p, then the polynomial through them: Newton's
    // forward differences, expanded into powers of s.
    std::array<std::array<double, maxDegree + 1>, 3> f{};
    std::array<double, maxDegree + 1> basis{};
    const std::vector<WeightedPoint>& points = ControlPoints();
    // The ends of the span are the segment's own points: from the basis
    // values of the first and the last node where the node is the end
    // itself, else worked out anew.
    auto same = [](double a, double b) { return a == b && std::signbit(a) == std::signbit(b); };
    bool haveStart = false, haveEnd = false;
    for (int j = 0; j <= p; ++j) {
        const double t = p == 0 ? t0_ : t0_ + (t1_ - t0_) * j / p;
        Detail::NurbsBasisInto(Knots().data(), p, t, basis.data(), nullptr);
        if (j == 0 && same(t, t0_)) {
            start_ = PointFromBasis(basis.data());
            haveStart = true;
        }
        if (j == p && same(t, t1_)) {
            end_ = PointFromBasis(basis.data());
            haveEnd = true;
        }
        for (int k = 0; k <= p; ++k) {
            const double nw = basis[k] * points[k].weight;
            f[0][j] += nw * points[k].point.x;
            f[1][j] += nw * points[k].point.y;
            f[2][j] += nw;
        }
    }
    if (!haveStart)
        start_ = ActiveNurbsSegment::PointAt(t0_);
    if (!haveEnd)
        end_ = ActiveNurbsSegment::PointAt(t1_);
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
