/*
 * Measures the separation of an offset curve from its base curve at one parameter, as a length, a
 * squared length or a difference of points and derivatives. The offset span is set first, then
 * values are asked for at t inside it. The perpendicular kind finds its base point as the root of
 * a scalar function, and the search moves the same cached base span that the final evaluation
 * reads. The combined kind joins the other two over one virtual base, so a single SetOffsetSpan
 * serves both.
 */
#include "Curves/OffsetDistance.h"

#include "Curves/NewtonSolver.h"
#include "Curves/Nurbs.h"
#include "Support/Goof.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace Halvorn {

namespace {

// Tangent components at or below this count as a vanishing tangent, which
// is then used as it is.
constexpr double zeroTangent = 1e-12;

// Stop criterion 0 of the Newton solver: |f| at most the tolerance.
constexpr int valueCriterion = 0;

// Rebuilds the cached segment for u when u lies before the start or after
// the end of its span.
void EnsureSpan(ActiveNurbsSegment& span, const Nurbs& curve, double u)
{
    // A u exactly on either end keeps the cached span, so at a knot where the derivative jumps the
    // result depends on which side was used before.
    if (u < span.StartParameter() || u > span.EndParameter())
        span = ActiveNurbsSegment(u, curve);
}

// u as printf's "%f" gives it in the C locale.
std::string FixedText(double u)
{
    std::ostringstream out;
    // The global locale could otherwise bring in a decimal comma or digit grouping.
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(6) << u;
    return out.str();
}

// Both coordinates strictly smaller: the point order of the minimum search
// (AllLess on two-element vectors).
bool PointLess(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    // This is only a partial order: of (1, 5) and (2, 3) neither is less, and PairLess then goes
    // on to the second elements.
    return a.x < b.x && a.y < b.y;
}

// The pair order: first elements first, the second ones when neither first
// element is smaller.
template <class T, class Less>
bool PairLess(const std::pair<T, T>& a, const std::pair<T, T>& b, Less less)
{
    if (less(a.first, b.first))
        return true;
    // Without this test a pair with the larger first element could still win on its second.
    if (less(b.first, a.first))
        return false;
    return less(a.second, b.second);
}

} // namespace

// ---- NurbsOffsetDistFuncBase ----

NurbsOffsetDistFuncBase::NurbsOffsetDistFuncBase(const Nurbs& base)
    : baseCurve(&base), baseSpan(base.StartParameter(), base), offsetSpan(baseSpan)
{
}

void NurbsOffsetDistFuncBase::SetOffsetSpan(const ActiveNurbsSegment& segment)
{
    offsetSpan = segment;
}

std::pair<Point<double, 0u>, Point<double, 0u>> NurbsOffsetDistFuncBase::BasePointAndDerivativeAt(double u)
{
    EnsureSpan(baseSpan, *baseCurve, u);
    return baseSpan.PointAndDerivativeAt(u);
}

Point<double, 0u> NurbsOffsetDistFuncBase::BasePointAt(double u)
{
    EnsureSpan(baseSpan, *baseCurve, u);
    return baseSpan.PointAt(u);
}

// ---- SimpleOffsetDist ----

SimpleOffsetDist::SimpleOffsetDist(const Nurbs& base) : NurbsOffsetDistFuncBase(base)
{
}

SimpleOffsetDist::~SimpleOffsetDist() = default;

NurbsOffsetDistFuncBase::Result SimpleOffsetDist::Distance(double t)
{
    return {Length(offsetSpan.PointAt(t) - BasePointAt(t)), t};
}

NurbsOffsetDistFuncBase::Result SimpleOffsetDist::SquaredDistance(double t)
{
    return {SquaredLength(offsetSpan.PointAt(t) - BasePointAt(t)), t};
}

NurbsOffsetDistFuncBase::DifferenceResult SimpleOffsetDist::Difference(double t)
{
    const auto offset = offsetSpan.PointAndDerivativeAt(t);
    const auto base = BasePointAndDerivativeAt(t);
    return {offset.first - base.first, offset.second - base.second};
}

// ---- PerpendOffsetDist ----

PerpendOffsetDist::PerpendOffsetDist(const Nurbs& base, double newtonTolerance, std::uint32_t iterationLimit)
    : NurbsOffsetDistFuncBase(base), newtonTolerance(newtonTolerance), iterationLimit(iterationLimit)
{
}

PerpendOffsetDist::~PerpendOffsetDist() = default;

NurbsOffsetDistFuncBase::Result PerpendOffsetDist::Distance(double t)
{
    // The foot is found first because the search moves the base span; BasePointAt then rebuilds it
    // only if m lies outside the span left behind.
    const double m = FootParameter(t);
    return {Length(offsetSpan.PointAt(t) - BasePointAt(m)), m};
}

NurbsOffsetDistFuncBase::Result PerpendOffsetDist::SquaredDistance(double t)
{
    const double m = FootParameter(t);
    return {SquaredLength(offsetSpan.PointAt(t) - BasePointAt(m)), m};
}

NurbsOffsetDistFuncBase::DifferenceResult PerpendOffsetDist::Difference(double t)
{
    const double m = FootParameter(t);
    const auto offset = offsetSpan.PointAndDerivativeAt(t);
    const auto base = BasePointAndDerivativeAt(m);
    // Each derivative is taken with respect to its own curve's parameter; the change of m with t
    // is not part of the result.
    return {offset.first - base.first, offset.second - base.second};
}

double PerpendOffsetDist::FootParameter(double t)
{
    const IntersectFunc function(offsetSpan, t, *baseCurve, baseSpan);
    NewtonSolver solver([&function](double u) { return function(u); }, valueCriterion, newtonTolerance, iterationLimit);
    if (solver.Solve(t))
        return solver.LastParameter();
    // A failed search becomes an Error, the type that MinOffsetDist catches to fall back on the
    // same-parameter result.
    throw Error(wxString("Distance calculation failed.\n") + wxString(NewtonFailureText(solver, 6)), wxString());
}

PerpendOffsetDist::IntersectFunc::IntersectFunc(const ActiveNurbsSegment& offsetSpan, double t, const Nurbs& base,
                                                ActiveNurbsSegment& baseSpan)
    : baseCurve(&base), baseSpan(&baseSpan)
{
    const auto [point, tangent] = offsetSpan.PointAndDerivativeAt(t);
    n = tangent;
    // The unit length makes f a true distance, so the Newton tolerance is one as well; a vanishing
    // tangent is left alone to avoid dividing by almost zero.
    if (!(std::fabs(tangent.x) <= zeroTangent && std::fabs(tangent.y) <= zeroTangent))
        n = tangent / Length(tangent);
    // Makes f zero at O(t). For tangent (3, 4) and point (1, 2), n is (0.6, 0.8) and c is -2.2; a
    // base point (2, 2) then gives f = 0.6.
    c = -Dot(n, point);
}

std::pair<double, double> PerpendOffsetDist::IntersectFunc::operator()(double u) const
{
    if (u < baseCurve->StartParameter() || u > baseCurve->EndParameter())
        throw IndexError(wxString("Nurbs curve not defined at t = ") + wxString(FixedText(u)));
    EnsureSpan(*baseSpan, *baseCurve, u);
    const auto [point, tangent] = baseSpan->PointAndDerivativeAt(u);
    // n and c are fixed for the whole search, so the derivative of f needs only the base tangent.
    return {Dot(n, point) + c, Dot(n, tangent)};
}

// ---- MinOffsetDist ----

MinOffsetDist::MinOffsetDist(const Nurbs& base, double newtonTolerance, std::uint32_t iterationLimit)
    : NurbsOffsetDistFuncBase(base), SimpleOffsetDist(base), PerpendOffsetDist(base, newtonTolerance, iterationLimit)
{
}

MinOffsetDist::~MinOffsetDist() = default;

NurbsOffsetDistFuncBase::Result MinOffsetDist::Distance(double t)
{
    // Computed outside the try block, so an error here reaches the caller while one from the
    // perpendicular search does not.
    const Result simple = SimpleOffsetDist::Distance(t);
    try {
        const Result perpend = PerpendOffsetDist::Distance(t);
        // At equal distances the smaller base parameter wins: (2, 0.3) is taken over (2, 0.4).
        return perpend < simple ? perpend : simple;
    } catch (const Error&) {
        return simple;
    }
}

NurbsOffsetDistFuncBase::Result MinOffsetDist::SquaredDistance(double t)
{
    const Result simple = SimpleOffsetDist::SquaredDistance(t);
    try {
        const Result perpend = PerpendOffsetDist::SquaredDistance(t);
        return perpend < simple ? perpend : simple;
    } catch (const Error&) {
        return simple;
    }
}

NurbsOffsetDistFuncBase::DifferenceResult MinOffsetDist::Difference(double t)
{
    const DifferenceResult simple = SimpleOffsetDist::Difference(t);
    try {
        const DifferenceResult perpend = PerpendOffsetDist::Difference(t);
        // The perpendicular result needs both coordinates of its point difference smaller, or
        // undecided points and a smaller derivative difference; otherwise the same-parameter
        // result stays.
        return PairLess(perpend, simple, PointLess) ? perpend : simple;
    } catch (const Error&) {
        return simple;
    }
}

} // namespace Halvorn
