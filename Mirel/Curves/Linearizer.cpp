#include "Curves/Linearizer.h"

#include "Geometry/ChordDistance.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Halvorn {

namespace {

// The squared distance of p from the segment a-b: compared with the squared
// tolerance, it spares the square root of DistanceToSegment.
double SquaredDistanceToSegment(const Point<double, 0u>& a, const Point<double, 0u>& b, const Point<double, 0u>& p)
{
    return Point<double, 0u>::ProjectOntoChord(a, b, p, true, true).squaredDistance;
}

} // namespace

LinearizerBase::LinearizerBase(const Interval& range, bool middlesInResult)
    : range_(range), middlesInResult_(middlesInResult)
{
}

LinearizerBase::~LinearizerBase() = default;

bool LinearizerBase::Refine(const LinearizerSample& a, const LinearizerSample& b, const Samples& removed) const
{
    for (const LinearizerSample& r : removed)
        if (!IsFineEnough(a, b, r))
            return false;
    return true;
}

void LinearizerBase::Run(const LinearizeOptions& options, bool samplesOnly)
{
    const double span = std::fabs(range_.y - range_.x);
    minimumStep_ = std::fmax(span, 0x1p-1021) * options.minStepFraction;
    tolerance_ = options.tolerance;
    samplesOnly_ = samplesOnly;
    SetOptions(options);
    Begin(std::max<std::int32_t>(1, options.initialSegments));

    // Samples are only ever inserted before the sample that ends the section
    // being refined, so the last sample stays the last.
    const Samples::iterator last = std::prev(samples_.end());
    for (Samples::iterator a = samples_.begin(); a != last;) {
        while (!(a->flags & LinearizerSample::Done))
            RefinePiece(a, samplesOnly);
        do
            ++a;
        while (a != last && (a->flags & LinearizerSample::Done));
    }
    Thin();
}

void LinearizerBase::Begin(std::int32_t count)
{
    samples_.clear();
    const double first = range_.x;
    const double last = range_.y;
    const double h = (last - first) / count;

    samples_.push_back(Start(first, first, true, nullptr));
    for (std::int32_t i = 1;; ++i) {
        const double t = first + i * h;
        if (!(h > 0.0 ? t < last - h / 2.0 : h < 0.0 && t > last - h / 2.0))
            break;
        const double middle = first + (i - 1) * h + h / 2.0;
        samples_.push_back(Start(middle, t, false, &samples_.back()));
    }
    const double m = (samples_.back().parameter + last) / 2.0;
    if ((h > 0.0 && last > m) || (h < 0.0 && last < m))
        samples_.push_back(Start(m, last, false, &samples_.back()));
}

void LinearizerBase::RefinePiece(Samples::iterator a, bool samplesOnly)
{
    const Samples::iterator last = std::prev(samples_.end());
    for (;;) {
        if (a == last || (a->flags & LinearizerSample::Done))
            return;
        const Samples::iterator b = std::next(a);
        LinearizerMidpoint split = Midpoint(*a, *b);
        const double span = std::fabs(b->parameter - a->parameter);
        // Where the parameters of a and b are as close as doubles get, the
        // middle falls on one of them and a split would leave the section as
        // it is: the section is as short as it can be made, whatever the
        // minimum step says (a range of a few units in the last place, as a
        // knot span cut just beside a knot).
        const double middle = split.middle.parameter;
        const double low = a->parameter < b->parameter ? a->parameter : b->parameter;
        const double high = a->parameter < b->parameter ? b->parameter : a->parameter;
        const bool splits = low < middle && middle < high;
        const bool atMinimum = span <= minimumStep_ || !splits;

        if ((a->flags & LinearizerSample::FirstHalfFlat) || !samplesOnly) {
            if (split.firstFlat) {
                a->flags |= LinearizerSample::Done;
                if (atMinimum)
                    return;
                if (split.secondFlat) {
                    // Both halves are flat: the section is done. Where Result
                    // does not emit its middle, the middle stays a sample.
                    if (!samplesOnly && !middlesInResult_) {
                        split.middle.flags |= LinearizerSample::Done;
                        *b = split.end;
                        samples_.insert(b, split.middle);
                    }
                    return;
                }
                *b = split.end;
                samples_.insert(b, split.middle);
                return;
            }
            if (atMinimum) {
                a->flags |= LinearizerSample::Done;
                return;
            }
            // The mark said that the section from a was flat; its first half,
            // the section from a from now on, is not. With samplesOnly that
            // section has to be found flat again before it is accepted, or a
            // later split whose halves pass would leave its chord untested.
            a->flags &= static_cast<std::uint8_t>(~LinearizerSample::FirstHalfFlat);
            if (split.secondFlat)
                split.middle.flags |= LinearizerSample::Done;
            *b = split.end;
            samples_.insert(b, split.middle);
            continue;
        }

        if (!atMinimum) {
            if (split.firstFlat)
                a->flags |= LinearizerSample::FirstHalfFlat;
            if (split.secondFlat)
                split.middle.flags |= LinearizerSample::FirstHalfFlat;
            *b = split.end;
            samples_.insert(b, split.middle);
        } else {
            a->flags |= LinearizerSample::Done;
        }
    }
}

void LinearizerBase::Thin()
{
    if (samples_.size() <= 2)
        return;
    Samples removed(samples_.get_allocator());
    Samples::iterator a = samples_.begin();
    Samples::iterator m = std::next(a);
    Samples::iterator b = std::next(m);
    LinearizerSample merged;
    while (b != samples_.end()) {
        bool ok = IsFineEnough(*a, *b, *m);
        if (ok && !removed.empty() && !FineEnoughOnChordAlone())
            ok = Refine(*a, *b, removed);
        if (ok)
            ok = MergedSpanFits(*a, *m, *b, removed, merged);
        if (ok) {
            removed.splice(removed.end(), samples_, m);
            *b = merged;
        } else {
            removed.clear();
            a = m;
        }
        m = b;
        ++b;
    }
}

bool LinearizerBase::MergedSpanFits(const LinearizerSample& a, const LinearizerSample& m, const LinearizerSample& b,
                                    const Samples& removed, LinearizerSample& merged) const
{
    merged = b;
    const double squaredTolerance = tolerance_ * tolerance_;
    if (!middlesInResult_) {
        // The chord a-b is emitted; IsFineEnough has tested it at its
        // middle. The samples that go are measured in place.
        for (const LinearizerSample& r : removed)
            if (!(SquaredDistanceToSegment(a.point, b.point, r.point) < squaredTolerance))
                return false;
        return SquaredDistanceToSegment(a.point, b.point, m.point) < squaredTolerance;
    }
    // The curve points known between a and b: the samples that go, their
    // middle points and b's.
    std::vector<CurveSample>& inside = inside_;
    inside.clear();
    const auto add = [&](const LinearizerSample& s) {
        inside.push_back({s.point, s.parameter});
        inside.push_back({s.auxPoint, s.auxParameter});
    };
    for (const LinearizerSample& r : removed)
        add(r);
    add(m);
    const auto allWithin = [&](const Point<double, 0u>& from, const Point<double, 0u>& to) {
        for (const CurveSample& p : inside)
            if (!(SquaredDistanceToSegment(from, to, p.point) < squaredTolerance))
                return false;
        return true;
    };

    inside.push_back({b.auxPoint, b.auxParameter});
    // b gets the middle point of the new span, as Start gives it, and the
    // split of the span the points at its quarters.
    const LinearizerSample fresh = Start((a.parameter + b.parameter) / 2.0, b.parameter, false, &a);
    merged.auxPoint = fresh.auxPoint;
    merged.auxParameter = fresh.auxParameter;
    const LinearizerMidpoint split = Midpoint(a, merged);
    const Point<double, 0u>& c = merged.auxPoint;

    if (samplesOnly_) {
        // Only a and b are emitted: the chord is tested as a cubic through a,
        // its quarter points, its middle and b (the third difference at steps
        // of a quarter is -6 bend / 64), and every known point on its own.
        const Point<double, 0u>& q1 = split.middle.auxPoint;
        const Point<double, 0u>& q3 = split.end.auxPoint;
        const Point<double, 0u> third = q3 - 3.0 * c + 3.0 * q1 - a.point;
        if (!(CubicChordDeviation(b.point - a.point, c - 0.5 * (a.point + b.point), -32.0 / 3.0 * third) < tolerance_))
            return false;
        inside.push_back({q1, split.middle.auxParameter});
        inside.push_back({q3, split.end.auxParameter});
        return allWithin(a.point, b.point);
    }

    // a, the new middle point c and b are emitted: both halves are tested as
    // a split tests them, and every known point against its half.
    if (!(split.firstFlat && split.secondFlat))
        return false;
    const double toMiddle = std::fabs(merged.auxParameter - a.parameter);
    for (const CurveSample& p : inside) {
        const bool first = std::fabs(p.parameter - a.parameter) <= toMiddle;
        if (!(SquaredDistanceToSegment(first ? a.point : c, first ? c : b.point, p.point) < squaredTolerance))
            return false;
    }
    return true;
}

CurveSamples LinearizerBase::SamplesWithParameters(double scale, double offset) const
{
    CurveSamples result;
    result.reserve(samples_.size());
    for (const LinearizerSample& s : samples_)
        result.push_back({s.point, s.parameter * scale + offset});
    return result;
}

double LinearizerBase::MapParameter(double t, const Interval& target) const
{
    const double divisor = range_.y == range_.x ? 1.0 : range_.y - range_.x;
    return target.x + (t - range_.x) * (target.y - target.x) / divisor;
}

namespace {

struct CubicExtremes {
    double low = 0.0;
    double high = 0.0;
};

// The smallest and largest value over 0 <= s <= 1 of
// g(s) = k s + s (1 - s)(a + b s).
CubicExtremes Extremes(double k, double a, double b)
{
    CubicExtremes range{k < 0.0 ? k : 0.0, k > 0.0 ? k : 0.0};
    const auto consider = [&](double s) {
        if (s > 0.0 && s < 1.0) {
            const double g = k * s + s * (1.0 - s) * (a + b * s);
            if (g < range.low)
                range.low = g;
            if (g > range.high)
                range.high = g;
        }
    };
    // g'(s) = (k + a) + 2 (b - a) s - 3 b s^2.
    const double qa = -3.0 * b;
    const double qb = 2.0 * (b - a);
    const double qc = k + a;
    if (qa == 0.0) {
        if (qb != 0.0)
            consider(-qc / qb);
        return range;
    }
    const double discriminant = qb * qb - 4.0 * qa * qc;
    if (discriminant < 0.0)
        return range;
    const double q = -0.5 * (qb + std::copysign(std::sqrt(discriminant), qb));
    if (q != 0.0) {
        consider(q / qa);
        consider(qc / q);
    }
    return range;
}

} // namespace

double LinearizerBase::CubicChordDeviation(const Point<double, 0u>& chord, const Point<double, 0u>& middle,
                                           const Point<double, 0u>& bend)
{
    if (!std::isfinite(chord.x + chord.y + middle.x + middle.y + bend.x + bend.y))
        return std::numeric_limits<double>::infinity();
    const double squaredLength = SquaredLength(chord);
    if (squaredLength < 1e-10)
        return 0.0;
    // Everything below is scaled by the chord's length, down to the result.
    // p(1/2) - (x + y) / 2 = (alpha + bend / 2) / 4.
    const Point<double, 0u> alpha = 4.0 * middle - 0.5 * bend;
    const CubicExtremes across = Extremes(0.0, Cross(chord, alpha), Cross(chord, bend));
    const double side = -across.low > across.high ? -across.low : across.high;
    // Along the chord the piece runs from 0 to length; it goes beyond either
    // end only where its slope length + a + 2 (b - a) s - 3 b s^2 turns
    // negative, which a bound on the slope rules out for most pieces.
    const double a = Dot(chord, alpha);
    const double b = Dot(chord, bend);
    const double length = std::sqrt(squaredLength);
    if (squaredLength + a - 2.0 * std::fabs(b - a) - 3.0 * std::fabs(b) > 0.0)
        return side / length;
    const CubicExtremes along = Extremes(squaredLength, a, b);
    const double beyond = std::max({0.0, along.high - squaredLength, -along.low});
    return (beyond > 0.0 ? std::sqrt(side * side + beyond * beyond) : side) / length;
}

bool LinearizerBase::CubicChordWithin(const Point<double, 0u>& chord, const Point<double, 0u>& middle,
                                      const Point<double, 0u>& bend, double squaredTolerance)
{
    // s (1 - s)|a + b s| is at most |a + b / 2| / 4 + |b| / (12 sqrt 3) across
    // the chord: where that and the slope along it leave no doubt, the
    // extremes need not be solved for.
    const double squaredLength = SquaredLength(chord);
    if (squaredLength >= 1e-10) {
        const double bound = std::fabs(Cross(chord, middle)) + 0.0481125224324688 * std::fabs(Cross(chord, bend));
        const Point<double, 0u> alpha = 4.0 * middle - 0.5 * bend;
        const double a = Dot(chord, alpha);
        const double b = Dot(chord, bend);
        if (bound * bound < squaredTolerance * squaredLength &&
            squaredLength + a - 2.0 * std::fabs(b - a) - 3.0 * std::fabs(b) > 0.0)
            return true;
    }
    const double deviation = CubicChordDeviation(chord, middle, bend);
    return deviation * deviation < squaredTolerance;
}

std::vector<Point<double, 0u>> Linearize(LinearizerBase& sampler, const LinearizeOptions& options, bool samplesOnly)
{
    sampler.Run(options, samplesOnly);
    return sampler.Result(samplesOnly);
}

CurveSamples LinearizeToSamples(LinearizerBase& sampler, const LinearizeOptions& options, bool samplesOnly,
                                const Interval& target)
{
    sampler.Run(options, samplesOnly);
    return sampler.ResultWithParameters(samplesOnly, target);
}

void LinearizeInto(LinearizerBase& sampler, std::vector<Point<double, 0u>>& points, const LinearizeOptions& options,
                   bool samplesOnly)
{
    points = Linearize(sampler, options, samplesOnly);
}

} // namespace Halvorn
