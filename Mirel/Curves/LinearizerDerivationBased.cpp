#include "Curves/LinearizerDerivationBased.h"

#include "Support/FloatMinMax.h"

#include <cmath>

namespace Halvorn {

namespace {

// Whether the curve from p (derivative dp, parameter tp) to q (dq, tq) stays
// within the tolerance of its chord as a cubic through the curve point m at
// the middle parameter whose bend follows from the end slopes: the piece
// x + s chord + s (1 - s)(alpha + bend s) has the slopes chord + alpha and
// chord - alpha - bend. Equal and opposite turns at the ends (a
// parabola-like piece) give no bend; turns to the same side, as around an
// inflection, do.
bool PieceWithin(const Point<double, 0u>& p, const Point<double, 0u>& dp, double tp, const Point<double, 0u>& q,
                 const Point<double, 0u>& dq, double tq, const Point<double, 0u>& m, double squaredTolerance)
{
    const Point<double, 0u> chord = q - p;
    return LinearizerBase::CubicChordWithin(chord, m - 0.5 * (p + q), 2.0 * chord - (tq - tp) * (dp + dq),
                                            squaredTolerance);
}

// Point::TurnTo, with the product of the two lengths from one square root
// of the product of the squared lengths instead of two exact lengths: the
// turn is only compared with limits, and this test runs for every half of
// every split. Vectors this long never count as zero there; shorter ones
// are left to TurnTo.
constexpr double clearlyNonZero = 1e-6;

VectorTurn Turn(const Point<double, 0u>& u, const Point<double, 0u>& v)
{
    if (GreaterOf(std::fabs(u.x), std::fabs(u.y)) < clearlyNonZero ||
        GreaterOf(std::fabs(v.x), std::fabs(v.y)) < clearlyNonZero)
        return Point<double, 0u>::TurnTo(u, v);
    return {true, 1.0 - Dot(u, v) / std::sqrt(SquaredLength(u) * SquaredLength(v))};
}

} // namespace

LinearizerDerivationBased::LinearizerDerivationBased(const SmoothCurve& curve, const Interval& range)
    : LinearizerBase(range, false), curve_(curve)
{
}

void LinearizerDerivationBased::SetOptions(const LinearizeOptions& options)
{
    maxTurn_ = options.maxTurn;
    maxTurnShort_ = options.maxTurnShort;
    squaredMinChord_ = options.minChord * options.minChord;
    squaredShortChord_ = options.shortChord * options.shortChord;
    projectionLimit_ = std::fmin(std::fabs(options.projectionLimit), 0.5);
    squaredTolerance_ = options.tolerance * options.tolerance;
}

LinearizerSample LinearizerDerivationBased::Start(double, double parameter, bool, const LinearizerSample*) const
{
    const auto [point, derivative] = curve_.PointAndDerivativeAt(parameter);
    LinearizerSample sample;
    sample.point = point;
    sample.parameter = parameter;
    sample.auxPoint = derivative;
    return sample;
}

LinearizerDerivationBased::HalfChordTurn LinearizerDerivationBased::HalfChordTurnTest(const Point<double, 0u>& a,
                                                                                      const Point<double, 0u>& b,
                                                                                      double middle) const
{
    const Point<double, 0u> m = curve_.PointAt(middle);
    const VectorTurn turn = Turn(m - a, b - m);
    if (!turn.valid || turn.turn < maxTurn_)
        return {true, turn.turn};
    const double chord2 = SquaredLength(b - a);
    if (chord2 >= squaredShortChord_)
        return {false, turn.turn};
    if (turn.turn < maxTurnShort_)
        return {true, turn.turn};
    return {chord2 < squaredMinChord_, turn.turn};
}

bool LinearizerDerivationBased::IsShortTurn(const Point<double, 0u>& a, const Point<double, 0u>& b, double turn) const
{
    return SquaredLength(b - a) < squaredShortChord_ && turn < maxTurnShort_;
}

bool LinearizerDerivationBased::IsHalfFlat(const Point<double, 0u>& p, const Point<double, 0u>& dp, double tp,
                                           const Point<double, 0u>& q, const Point<double, 0u>& dq, double tq,
                                           double halfMiddle, const Point<double, 0u>& chordStart,
                                           const Point<double, 0u>& chordEnd, double test) const
{
    // Where the derivatives give no direction, the half chord's own turn
    // decides; otherwise the turn of the derivatives.
    const VectorTurn turn = Turn(dp, dq);
    const bool chordPasses = !turn.valid && HalfChordTurnTest(p, q, halfMiddle).passes;
    const bool ok = chordPasses || turn.turn <= maxTurn_ || IsShortTurn(p, q, turn.turn);
    if (!ok)
        return false;
    const Point<double, 0u> m = curve_.PointAt(test);
    if (!(WindowedSquaredDistance(chordStart, chordEnd, m, projectionLimit_) < squaredTolerance_))
        return false;
    return PieceWithin(p, dp, tp, q, dq, tq, m, squaredTolerance_);
}

LinearizerMidpoint LinearizerDerivationBased::Midpoint(const LinearizerSample& a, const LinearizerSample& b) const
{
    const double tm = (a.parameter + b.parameter) / 2.0;
    const auto [mp, md] = curve_.PointAndDerivativeAt(tm);

    LinearizerMidpoint split;
    const double firstMiddle = (a.parameter + tm) / 2.0;
    split.firstFlat = IsHalfFlat(a.point, a.auxPoint, a.parameter, mp, md, tm, firstMiddle, a.point, mp, firstMiddle);
    const double secondMiddle = (b.parameter + tm) / 2.0;
    split.secondFlat = IsHalfFlat(mp, md, tm, b.point, b.auxPoint, b.parameter, secondMiddle, b.point, mp,
                                  a.parameter + 0.75 * (b.parameter - a.parameter));
    split.middle.point = mp;
    split.middle.parameter = tm;
    split.middle.auxPoint = md;
    split.end = b;
    return split;
}

bool LinearizerDerivationBased::IsFineEnough(const LinearizerSample& a, const LinearizerSample& b,
                                             const LinearizerSample&) const
{
    // The turn first: it needs no point of the curve.
    const VectorTurn turn = Turn(a.auxPoint, b.auxPoint);
    if (!turn.valid)
        return false;
    if (!(turn.turn < maxTurn_) &&
        !(SquaredLength(b.point - a.point) < squaredShortChord_ && turn.turn < maxTurnShort_))
        return false;
    const Point<double, 0u> q = curve_.PointAt((a.parameter + b.parameter) / 2.0);
    if (!(WindowedSquaredDistance(a.point, b.point, q, projectionLimit_) < squaredTolerance_))
        return false;
    return PieceWithin(a.point, a.auxPoint, a.parameter, b.point, b.auxPoint, b.parameter, q, squaredTolerance_);
}

bool LinearizerDerivationBased::Refine(const LinearizerSample& a, const LinearizerSample& b,
                                       const Samples& removed) const
{
    return removed.empty() || IsFineEnough(a, b, removed.front());
}

std::vector<Point<double, 0u>> LinearizerDerivationBased::Result(bool) const
{
    std::vector<Point<double, 0u>> points;
    points.reserve(SampleCount());
    for (const LinearizerSample& s : SampleList())
        points.push_back(s.point);
    return points;
}

CurveSamples LinearizerDerivationBased::ResultWithParameters(bool, const Interval& target) const
{
    CurveSamples result;
    result.reserve(SampleCount());
    for (const LinearizerSample& s : SampleList())
        result.push_back({s.point, MapParameter(s.parameter, target)});
    return result;
}

} // namespace Halvorn
