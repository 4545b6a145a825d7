// The segment of one NURBS span evaluated through its polynomials: the
// weighted point sum A(s) and the weight sum W(s) of the span, each a
// polynomial of the span's degree in s = (t - t0) / (t1 - t0), are found once
// from the segment and then evaluated by Horner's rule. A point costs a few
// multiplications instead of the basis recurrence with its divisions, which
// is what the samplers spend most of their time on.
//
// The points agree with the segment's to within rounding (about 1e-13 mm
// for curves of 100 mm); the ends of the span are the segment's own points.
#pragma once

#include "Curves/ActiveNurbsSegment.h"

#include <array>

namespace Halvorn {

class NurbsSpanPolynomial final : public ActiveNurbsSegment {
public:
    // The polynomials of the segment's span; a segment of degree above 5
    // (or an empty one) is evaluated as the segment itself.
    explicit NurbsSpanPolynomial(const ActiveNurbsSegment& segment);
    // The same, taking the segment over.
    explicit NurbsSpanPolynomial(ActiveNurbsSegment&& segment);

    // A point in homogeneous form: A(s) and W(s).
    struct Homogeneous {
        double x = 0.0, y = 0.0, w = 0.0;
    };

    // A(s) / W(s); the segment's own points at the two ends of the span.
    // Inline: the checks of the sampled chords probe every chord at its
    // eighths through it.
    Point<double, 0u> PointAt(double t) const override
    {
        if (!usable_)
            return ActiveNurbsSegment::PointAt(t);
        if (t == t0_)
            return start_;
        if (t == t1_)
            return end_;
        const Homogeneous h = SumsAt(t);
        return {h.x / h.w, h.y / h.w};
    }
    // The point as PointAt in homogeneous form: A(s) and W(s), so that the
    // point is {x / w, y / w}; the ends of the span with w = 1. Empty (w = 0)
    // where the segment is evaluated as itself.
    Homogeneous HomogeneousAt(double t) const
    {
        if (!usable_)
            return {};
        if (t == t0_)
            return {start_.x, start_.y, 1.0};
        if (t == t1_)
            return {end_.x, end_.y, 1.0};
        return SumsAt(t);
    }
    // The point as PointAt and the derivative (A' W - A W') / W^2 with respect to t.
    std::pair<Point<double, 0u>, Point<double, 0u>> PointAndDerivativeAt(double t) const override;

private:
    static constexpr int maxDegree = 5;

    // Works the polynomials out from the segment.
    void FindPolynomials();
    // A(s) and W(s) at t by Horner's rule.
    Homogeneous SumsAt(double t) const
    {
        const double s = (t - t0_) * scale_;
        double x = x_[degree_], y = y_[degree_], w = w_[degree_];
        for (int m = degree_ - 1; m >= 0; --m) {
            x = x * s + x_[m];
            y = y * s + y_[m];
            w = w * s + w_[m];
        }
        return {x, y, w};
    }

    bool usable_ = false;
    int degree_ = 0;
    double t0_ = 0.0, t1_ = 0.0, scale_ = 0.0;
    Point<double, 0u> start_, end_;
    // Coefficients of s^0 ... s^degree of A.x, A.y and W.
    std::array<double, maxDegree + 1> x_{}, y_{}, w_{};
};

} // namespace Halvorn
