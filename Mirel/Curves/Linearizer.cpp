#include "Curves/Linearizer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Halvorn {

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
        const bool atMinimum = span <= minimumStep_;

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
    Samples removed;
    Samples::iterator a = samples_.begin();
    Samples::iterator m = std::next(a);
    Samples::iterator b = std::next(m);
    while (b != samples_.end()) {
        bool ok = IsFineEnough(*a, *b, *m);
        if (ok && !removed.empty())
            ok = Refine(*a, *b, removed);
        if (ok) {
            removed.splice(removed.end(), samples_, m);
        } else {
            removed.clear();
            a = m;
        }
        m = b;
        ++b;
    }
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

double LinearizerBase::WindowedSquaredDistance(const Point<double, 0u>& a, const Point<double, 0u>& b,
                                               const Point<double, 0u>& q, double limit)
{
    const ChordProjection projection = Point<double, 0u>::ProjectOntoChord(a, b, q, false, false);
    if (std::fabs(projection.parameter - 0.5) > limit)
        return std::numeric_limits<double>::max();
    return projection.squaredDistance;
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
