/*
 * Evaluates a NURBS curve and walks its spans. The curve's parameters run from knots[degree] to
 * knots[size - degree - 1], and a span counts only when its two knots differ, so repeated knots
 * add none. Points are computed by an ActiveNurbsSegment built for the span in question.
 * SpanCount, SpanIndexAt and SegmentAt number the spans by the same scan, which the iterator
 * relies on, so their loops must stay in step.
 */
#include "Curves/Nurbs.h"

#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

namespace {

const wxString segmentNotFound = "Nurbs: requested segment not found!";

// knots - points - 1, formed signed: a curve with at least as many control
// points as knots gets degree 0 rather than a wrapped-around one.
std::uint32_t DerivedDegree(std::size_t points, std::size_t knots)
{
    if (knots == 0)
        return 0;
    // Eight knots and four points give degree 3.
    const std::int64_t p = static_cast<std::int64_t>(knots) - static_cast<std::int64_t>(points) - 1;
    return p > 0 ? static_cast<std::uint32_t>(p) : 0u;
}

} // namespace

// The degree is computed from the members, since the arguments have been moved from by then. This
// needs controlPoints and knots to be declared before degree in the class.
Nurbs::Nurbs(std::vector<WeightedPoint> points, std::vector<double> knotVector)
    : controlPoints(std::move(points)), knots(std::move(knotVector)),
      degree(DerivedDegree(controlPoints.size(), knots.size()))
{
}

Point<double, 0u> Nurbs::PointAt(double t) const
{
    return ActiveNurbsSegment(t, *this).PointAt(t);
}

Point<double, 0u> Nurbs::EndPoint() const
{
    if (knots.empty() || controlPoints.empty())
        return {};
    // The segment is chosen by the start of the last span with a width, because on a clamped curve
    // no such span begins at the end parameter itself.
    const auto [end, lastSpanStart] = LastSpanRange();
    return ActiveNurbsSegment(lastSpanStart, *this).PointAt(end);
}

double Nurbs::StartParameter() const
{
    return knots.empty() ? 0.0 : knots[degree];
}

double Nurbs::EndParameter() const
{
    return knots.empty() ? 0.0 : knots[knots.size() - degree - 1];
}

Point<double, 0u> Nurbs::StartPoint() const
{
    if (knots.empty())
        return {};
    const double start = knots[degree];
    return ActiveNurbsSegment(start, *this).PointAt(start);
}

std::pair<double, double> Nurbs::LastSpanRange() const
{
    if (knots.empty())
        return {0.0, 0.0};
    const std::int64_t n = static_cast<std::int64_t>(knots.size());
    const double end = knots[static_cast<std::size_t>(n - degree - 1)];
    std::int64_t i = n - degree - 2;
    // Steps back over knots equal to the end. For {0,0,1,2,2,2} with degree 1, end is knots[4] =
    // 2, i moves from 3 to 2 and the result is {2, 1}, end first.
    while (i > 1 && knots[static_cast<std::size_t>(i)] == end)
        --i;
    return {end, knots[static_cast<std::size_t>(std::max<std::int64_t>(i, 0))]};
}

std::int32_t Nurbs::KnotMultiplicity(double x) const
{
    // NaN compares neither less nor greater than any knot, so equal_range would report the whole
    // vector as equal to it.
    if (std::isnan(x))
        return 0;
    // The binary search needs the knots in nondecreasing order.
    const auto [first, last] = std::equal_range(knots.begin(), knots.end(), x);
    return static_cast<std::int32_t>(last - first);
}

bool Nurbs::IsClamped() const
{
    if (knots.empty())
        return false;
    if (KnotMultiplicity(knots.front()) <= static_cast<std::int64_t>(degree))
        return false;
    return KnotMultiplicity(knots.back()) > static_cast<std::int64_t>(degree);
}

bool Nurbs::IsValid() const
{
    const std::int64_t n = static_cast<std::int64_t>(knots.size());
    const std::int64_t m = static_cast<std::int64_t>(controlPoints.size());
    const std::int64_t p = degree;
    // The smallest valid curve is a line: two points, degree 1 and four knots.
    if (n < 4 || m < 2)
        return false;
    if (p < 1 || p >= m)
        return false;
    if (n != m + p + 1)
        return false;
    for (std::int64_t i = 0; i + 1 < n; ++i)
        if (!(knots[i + 1] >= knots[i]))
            return false;
    // The runs of the end values.
    std::int64_t firstRun = 1;
    while (firstRun < n && knots[firstRun] == knots[0])
        ++firstRun;
    std::int64_t finalRunStart = n - 1;
    while (finalRunStart > 0 && knots[finalRunStart - 1] == knots[n - 1])
        --finalRunStart;
    // An end value may occur at most degree + 1 times. If all knots are equal, firstRun reaches n,
    // which is at least p + 2, and the curve is refused here.
    if (firstRun >= p + 2 || n - finalRunStart >= p + 2)
        return false;
    // Interior runs that begin well before the final run.
    for (std::int64_t start = firstRun; start < finalRunStart - p - 1;) {
        std::int64_t end = start + 1;
        while (end < n && knots[end] == knots[start])
            ++end;
        if (end - start >= p + 1)
            return false;
        start = end;
    }
    for (const WeightedPoint& w : controlPoints)
        if (!(w.weight > 0.0))
            return false;
    return true;
}

// For {0,0,0,1,1,2,2,2} with degree 2, i runs from 2 to 4, the pair 1,1 is skipped and the count
// is 2.
std::int32_t Nurbs::SpanCount() const
{
    const std::int64_t lastSpan = static_cast<std::int64_t>(knots.size()) - degree - 2;
    std::int32_t count = 0;
    for (std::int64_t i = degree; i <= lastSpan; ++i)
        if (knots[i + 1] != knots[i])
            ++count;
    return count;
}

std::int32_t Nurbs::SpanIndexAt(double t) const
{
    const std::int64_t lastSpan = static_cast<std::int64_t>(knots.size()) - degree - 2;
    std::int32_t count = 0;
    for (std::int64_t i = degree; i <= lastSpan; ++i) {
        if (knots[i + 1] == knots[i])
            continue;
        // The first span ending beyond t wins, so an inner knot belongs to the span that it
        // starts: with the knots 0, 1, 2, t = 1 gives index 1. A t before the start parameter
        // gives 0.
        if (knots[i + 1] > t)
            return count;
        ++count;
    }
    // The end parameter has no span after it and is assigned to the last one. The count test
    // avoids an index of -1 when no span has a width.
    if (count > 0 && t == EndParameter())
        return count - 1;
    throw Error(segmentNotFound);
}

ActiveNurbsSegment Nurbs::SegmentAt(std::int32_t k) const
{
    const std::int64_t lastSpan = static_cast<std::int64_t>(knots.size()) - degree - 2;
    std::int32_t count = 0;
    // A negative k skips the scan and throws, as does a k of SpanCount() or more.
    if (k >= 0) {
        for (std::int64_t i = degree; i <= lastSpan; ++i) {
            if (knots[i + 1] == knots[i])
                continue;
            if (count == k)
                return ActiveNurbsSegment(knots[i], *this);
            ++count;
        }
    }
    throw Error(segmentNotFound);
}

NurbsSegmentIterator Nurbs::SegmentsBegin() const
{
    return NurbsSegmentIterator(*this, 0);
}

NurbsSegmentIterator Nurbs::SegmentsEnd() const
{
    return NurbsSegmentIterator(*this, SpanCount());
}

// Only the curve's address is kept, so the curve must outlive the iterator.
NurbsSegmentIterator::NurbsSegmentIterator(const Nurbs& curve, std::int32_t k) : span_(k), curve_(&curve)
{
    try {
        segment_ = std::make_shared<const ActiveNurbsSegment>(curve.SegmentAt(k));
    } catch (const Error&) {
        // The end of the span sequence: no segment.
    }
}

NurbsSegmentIterator& NurbsSegmentIterator::operator++()
{
    ++span_;
    try {
        // A new segment replaces the pointer instead of changing the old object, so whoever still
        // shares the previous segment keeps it intact.
        segment_ = std::make_shared<const ActiveNurbsSegment>(curve_->SegmentAt(span_));
    } catch (const Error&) {
        // Past the last span the previous segment stays.
    }
    return *this;
}

} // namespace Halvorn
