/*
 * Turns a curve into a short list of integer points, starting from the chord and splitting
 * parameter intervals until the measured deviations fit the tolerance. The passes rotate through
 * three lists, so an initialiser can step back to an earlier result when the extra points were not
 * needed. It then caches the control lines and their differences for the tangent and normal
 * methods, which therefore need an initialiser to have run first.
 */
#include "Figures/BezierTemplate.h"

#include <algorithm>
#include <cmath>

#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

using Detail::WrapAdd;
using Detail::WrapSub;

namespace {
constexpr std::int32_t parameterScale = 1000000;

// p + RoundToInt(d * t) per coordinate.
FigurePoint Along(const FigurePoint& p, double dx, double dy, double t)
{
    return FigurePointXY(WrapAdd(p.x, RoundToInt(dx * t)), WrapAdd(p.y, RoundToInt(dy * t)));
}
} // namespace

FigurePoint BezierTemplate::Start(bool cubic, const FigurePoint& first, const FigurePoint& last)
{
    p0_ = p1_ = p2_ = p3_ = UnsetFigurePoint;
    l0_ = l1_ = l2_ = FigureLine();
    d0_ = d1_ = d2_ = Difference{};
    for (auto& list : lists_)
        list.clear();
    cubic_ = cubic;
    marker_ = pointMarker;
    count = 2;
    // List 0 holds the bare chord, list 1 takes the first pass and list 2 the second. The third
    // pass is the first to overwrite list 0, so after one or two passes the chord can still be
    // chosen.
    current_ = 0;
    previous_ = -1;
    target_ = 1;
    passes_ = 0;
    // The ends carry their parameters; the start its distance to the end.
    p0_ = first;
    p0_.aux3 = 0;
    FigurePoint end = last;
    end.aux2 = 0;
    end.aux3 = parameterScale;
    p0_.aux2 = PointDistance(p0_, end);
    lists_[0] = {p0_, end};
    return end;
}

std::int32_t BezierTemplate::Refine(std::int32_t tolerance, bool twoPasses)
{
    std::int32_t firstDeviation = 0;
    for (;;) {
        const std::int32_t d = RefinePass(tolerance);
        if (passes_ == 0)
            firstDeviation = d;
        previous_ = current_;
        current_ = target_;
        target_ = target_ + 1 == 3 ? 0 : target_ + 1;
        ++passes_;
        // With twoPasses a fitting first pass does not end the loop. The cap loses little: 1000000
        // halved 20 times is already below one step of aux3.
        if (((passes_ >= 2 || !twoPasses) && d <= tolerance) || passes_ >= maxPasses)
            return firstDeviation;
    }
}

void BezierTemplate::Finish()
{
    count = static_cast<std::int32_t>(lists_[static_cast<std::size_t>(current_)].size());
    if (count < 2) {
        current_ = 0;
        count = static_cast<std::int32_t>(lists_[0].size());
    }
    // The tangent methods start from these lines and add t times the differences, so both must be
    // built after the control points are set.
    l0_ = FigureLine(p0_, p1_);
    l0_.Length(true);
    l1_ = FigureLine(p1_, p2_);
    l1_.Length(true);
    d0_ = {static_cast<double>(WrapSub(p1_.x, p0_.x)), static_cast<double>(WrapSub(p1_.y, p0_.y))};
    d1_ = {static_cast<double>(WrapSub(p2_.x, p1_.x)), static_cast<double>(WrapSub(p2_.y, p1_.y))};
    if (cubic_) {
        l2_ = FigureLine(p2_, p3_);
        l2_.Length(true);
        d2_ = {static_cast<double>(WrapSub(p3_.x, p2_.x)), static_cast<double>(WrapSub(p3_.y, p2_.y))};
    }
}

void BezierTemplate::InitQuadratic(const FigurePoint& p0, const FigurePoint& p1, const FigurePoint& p2,
                                   std::int32_t tolerance)
{
    tolerance = std::max(tolerance, 0);
    p2_ = Start(false, p0, p2);
    p1_ = p1;
    // For ends (0, 0) and (100, 0) with control (50, 100) the first pass measures 50 at t = 0.5.
    // With tolerance 60 the second pass fits too, and as 50 is below 60 the two ends alone remain.
    const std::int32_t firstDeviation = Refine(tolerance, true);
    // The chord alone was close enough.
    if (passes_ == 2 && firstDeviation < tolerance)
        current_ = 0;
    Finish();
}

void BezierTemplate::InitCubic(const FigurePoint& p0, const FigurePoint& p1, const FigurePoint& p2,
                               const FigurePoint& p3, std::int32_t tolerance)
{
    tolerance = std::max(tolerance, 0);
    p3_ = Start(true, p0, p3);
    p1_ = p1;
    p2_ = p2;
    const double dx = WrapSub(p3_.x, p0_.x);
    const double dy = WrapSub(p3_.y, p0_.y);
    const double chord = std::sqrt(dx * dx + dy * dy);
    const double control = FigureLine(p1_, p2_).Length();
    // A short chord keeps list 0 as the result without any pass. The test also keeps 0 out of the
    // divisions below.
    if (chord < 60.0) {
        Finish();
        return;
    }
    // The chord lengthened at both ends by the control segment's length. A
    // control segment that neither touches nor runs along it (it crosses the
    // chord or lies apart) forces a second pass.
    const double ex = std::trunc(control / chord * dx);
    const double ey = std::trunc(control / chord * dy);
    const FigureLine lengthened(FigurePointXY(RoundToInt(p0_.x - ex), RoundToInt(p0_.y - ey)),
                                FigurePointXY(RoundToInt(p3_.x + ex), RoundToInt(p3_.y + ey)));
    const FigureLine controls(p1_, p2_);
    const std::int32_t touch = Orientation(lengthened.start, lengthened.end, controls.start) *
                               Orientation(lengthened.start, lengthened.end, controls.end) *
                               Orientation(controls.start, controls.end, lengthened.start) *
                               Orientation(controls.start, controls.end, lengthened.end);
    // A symmetric S-curve shows the need: for (0, 0), (50, 100), (50, -100), (100, 0) the middle
    // point falls on the chord and measures 0, while the point at t = 0.25 lies 28 units off it.
    const bool forced = control >= 10.0 && touch != 0;
    const std::int32_t firstDeviation = Refine(tolerance, forced);
    // The first pass inserts its middle point whatever it measures. If that pass was enough, a
    // positive tolerance drops the point again and 0 keeps it. After a forced second pass that
    // fits, the three points of list 1 are the result.
    if (passes_ == 1 && tolerance > 0)
        current_ = 0;
    else if (passes_ == 2 && firstDeviation < tolerance)
        current_ = 1;
    Finish();
}

FigurePoint BezierTemplate::GetPoint(std::int32_t i) const
{
    const auto& list = lists_[static_cast<std::size_t>(current_)];
    // count is a public field, so the list size is checked as well and a changed count cannot read
    // past the end.
    if (i < 0 || i >= count || static_cast<std::size_t>(i) >= list.size())
        return UnsetFigurePoint;
    FigurePoint p = list[static_cast<std::size_t>(i)];
    // t = 0.5 is stored as 500000 and gives 5000. The value for t = 1, 10000, stays below the
    // lowest set bit of the marker, so the two parts do not mix.
    p.aux2 = marker_ | (p.aux3 / 100);
    return p;
}

std::int32_t BezierTemplate::RefinePass(std::int32_t tolerance)
{
    // The result may be the list the next pass would write into.
    if (target_ == current_)
        target_ = current_ + 1 == 3 ? 0 : current_ + 1;
    const auto& from = lists_[static_cast<std::size_t>(current_)];
    auto& to = lists_[static_cast<std::size_t>(target_)];
    to.clear();
    if (from.empty())
        return 0;
    to.push_back(from.front());
    double largest = 0.0;
    for (std::size_t i = 0; i + 1 < from.size(); ++i) {
        const FigurePoint& a = from[i];
        const FigurePoint& b = from[i + 1];
        const double t = (static_cast<double>(a.aux3) + b.aux3) / (2.0 * parameterScale);
        FigurePoint m = PointAt(t);
        const double deviation = std::abs(FigureLine(a, b).SignedDistance(m));
        m.dir = RoundToInt(deviation);
        largest = std::max(largest, deviation);
        // The unrounded deviation decides here, while Refine compares the rounded one: with
        // tolerance 2, a deviation of 2.4 still inserts its point although it counts as fitting
        // there.
        if (deviation > tolerance || passes_ < 1)
            to.push_back(m);
        to.push_back(b);
    }
    return RoundToInt(largest);
}

FigurePoint BezierTemplate::QuadraticPointAt(double t) const
{
    const double s = 1.0 - t;
    FigurePoint p = FigurePointXY(RoundToInt(s * s * p0_.x + 2.0 * t * s * p1_.x + t * t * p2_.x),
                                  RoundToInt(s * s * p0_.y + 2.0 * t * s * p1_.y + t * t * p2_.y));
    p.typ = PointKind::line;
    p.aux3 = RoundToInt(t * parameterScale);
    return p;
}

FigurePoint BezierTemplate::CubicPointAt(double t) const
{
    const double s = 1.0 - t;
    const double b0 = s * s * s;
    const double b1 = 3.0 * t * s * s;
    const double b2 = 3.0 * t * t * s;
    const double b3 = t * t * t;
    FigurePoint p = FigurePointXY(RoundToInt(b0 * p0_.x + b1 * p1_.x + b2 * p2_.x + b3 * p3_.x),
                                  RoundToInt(b0 * p0_.y + b1 * p1_.y + b2 * p2_.y + b3 * p3_.y));
    p.typ = PointKind::line;
    p.aux3 = RoundToInt(t * parameterScale);
    return p;
}

FigurePoint BezierTemplate::PointAt(double t) const
{
    return cubic_ ? CubicPointAt(t) : QuadraticPointAt(t);
}

FigureLine BezierTemplate::QuadraticTangentAt(double t) const
{
    // With control points (0, 0), (50, 100), (100, 0) and t = 0.5 the line runs from (25, 50) to
    // (75, 50) and touches the curve at (50, 50).
    return FigureLine(Along(l0_.start, d0_.dx, d0_.dy, t), Along(l1_.start, d1_.dx, d1_.dy, t));
}

FigureLine BezierTemplate::CubicTangentAt(double t) const
{
    const FigurePoint q0 = Along(l0_.start, d0_.dx, d0_.dy, t);
    const FigurePoint q1 = Along(l1_.start, d1_.dx, d1_.dy, t);
    const FigurePoint q2 = Along(l2_.start, d2_.dx, d2_.dy, t);
    // The second step starts from points already rounded, so the ends can differ slightly from the
    // exact tangent.
    return FigureLine(Along(q0, WrapSub(q1.x, q0.x), WrapSub(q1.y, q0.y), t),
                      Along(q1, WrapSub(q2.x, q1.x), WrapSub(q2.y, q1.y), t));
}

FigureLine BezierTemplate::TangentAt(double t) const
{
    return cubic_ ? CubicTangentAt(t) : QuadraticTangentAt(t);
}

FigureLine BezierTemplate::TangentAtIndex(std::int32_t index) const
{
    // The index is not that of a result point: count + 1 steps span the curve, so with count 3
    // index 1 gives t = 0.25 and index 4 gives t = 1.
    return TangentAt(static_cast<double>(index) / (count + 1));
}

void BezierTemplate::NormalFrom(const FigureLine& tangent, double t, FigurePoint& point, FigureLine& normal) const
{
    // This is the last de Casteljau step. It cuts the fraction where PointAt rounds, so the two
    // can differ by a unit: 51 * 0.25 = 12.75 moves by 12.
    point =
        FigurePointXY(WrapAdd(tangent.start.x, Detail::TruncateToInt32(WrapSub(tangent.end.x, tangent.start.x) * t)),
                      WrapAdd(tangent.start.y, Detail::TruncateToInt32(WrapSub(tangent.end.y, tangent.start.y) * t)));
    normal = PerpendicularThrough(tangent, point);
}

void BezierTemplate::QuadraticNormalAt(double t, FigureLine& tangent, FigurePoint& point, FigureLine& normal) const
{
    tangent = QuadraticTangentAt(t);
    NormalFrom(tangent, t, point, normal);
}

void BezierTemplate::CubicNormalAt(double t, FigureLine& tangent, FigurePoint& point, FigureLine& normal) const
{
    tangent = CubicTangentAt(t);
    NormalFrom(tangent, t, point, normal);
}

void BezierTemplate::NormalAt(double t, FigureLine& tangent, FigurePoint& point, FigureLine& normal) const
{
    tangent = TangentAt(t);
    NormalFrom(tangent, t, point, normal);
}

void BezierTemplate::NormalAtIndex(std::int32_t index, FigureLine& tangent, FigurePoint& point,
                                   FigureLine& normal) const
{
    NormalAt(static_cast<double>(index) / (count + 1), tangent, point, normal);
}

} // namespace Halvorn::Mirel
