// The sampler that also uses the curve's derivative: a half of a section is
// flat when the direction turns little over it, the curve point at its
// middle lies within the tolerance of its chord, and so does the cubic
// through that point with the slopes of the ends (which catches a half that
// crosses its chord around an inflection, where the ends turn alike).
#pragma once

#include "Curves/Linearizer.h"

namespace Halvorn {

class LinearizerDerivationBased : public LinearizerBase {
public:
    // The answer of HalfChordTurnTest.
    struct HalfChordTurn {
        bool passes = false;
        double turn = 0.0;
    };

    LinearizerDerivationBased(const SmoothCurve& curve, const Interval& range);

    void SetOptions(const LinearizeOptions& options) override;
    // The point and the derivative at parameter.
    LinearizerSample Start(double middle, double parameter, bool first,
                           const LinearizerSample* previous) const override;
    // The new sample is the point and derivative at the middle parameter.
    LinearizerMidpoint Midpoint(const LinearizerSample& a, const LinearizerSample& b) const override;
    // The chord a-b is within the tolerance of the curve at the middle
    // parameter, as is the cubic through it with the slopes at a and b, and
    // the derivatives at a and b turn little (m is not used).
    bool IsFineEnough(const LinearizerSample& a, const LinearizerSample& b, const LinearizerSample& m) const override;
    // IsFineEnough does not look at the sample left out, so one answer
    // holds for every removed sample: true without removed samples, else
    // IsFineEnough (a, b, any of them).
    bool Refine(const LinearizerSample& a, const LinearizerSample& b, const Samples& removed) const override;
    bool FineEnoughOnChordAlone() const override { return true; }
    // Every sample's point (samplesOnly makes no difference).
    std::vector<Point<double, 0u>> Result(bool samplesOnly) const override;
    CurveSamples ResultWithParameters(bool samplesOnly, const Interval& target) const override;

    // The turn from (curve at middle - a) to (b - curve at middle), and
    // whether the half chord a-b passes: true when either vector counts as
    // zero or the turn is below maxTurn; otherwise false for a chord of at
    // least shortChord; true below maxTurnShort; else true exactly when the
    // chord is shorter than minChord.
    HalfChordTurn HalfChordTurnTest(const Point<double, 0u>& a, const Point<double, 0u>& b, double middle) const;

    // |b - a|^2 < shortChord^2 and turn < maxTurnShort.
    bool IsShortTurn(const Point<double, 0u>& a, const Point<double, 0u>& b, double turn) const;

private:
    // Whether one half, from sample point p (derivative dp, parameter tp) to
    // q (derivative dq, parameter tq), is flat; test is the parameter of the
    // curve point measured against the chord from chordStart to chordEnd.
    bool IsHalfFlat(const Point<double, 0u>& p, const Point<double, 0u>& dp, double tp, const Point<double, 0u>& q,
                    const Point<double, 0u>& dq, double tq, double halfMiddle, const Point<double, 0u>& chordStart,
                    const Point<double, 0u>& chordEnd, double test) const;

    double maxTurn_ = 0.0;
    double maxTurnShort_ = 0.0;
    double squaredMinChord_ = 0.0;
    double squaredShortChord_ = 0.0;
    const SmoothCurve& curve_;
    double projectionLimit_ = 0.5;
    double squaredTolerance_ = 0.0;
};

} // namespace Halvorn
