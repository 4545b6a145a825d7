// Offset distance functions: how far a point of an offset curve lies from
// the base curve it was offset from. NurbsOffset checks each knot span of
// its offset curve with one of them. They differ in which base point they
// pair with the offset point at parameter t:
//   SimpleOffsetDist   the base point at the same parameter t (an offset
//                      keeps the base curve's knots, so both share their
//                      parameterisation);
//   PerpendOffsetDist  the base point on the offset curve's normal at t,
//                      found by Newton's method;
//   MinOffsetDist      whichever of the two gives the smaller result.
//
// The functions hold the base curve by pointer (it must outlive them) and
// cache one span segment of each curve; the caches change on every
// evaluation, so a function object serves one thread at a time.
//
// NurbsOffsetDistFuncBase is a virtual base without a virtual destructor:
// create the concrete kinds with std::make_shared<Concrete>, whose owner
// deletes the concrete class.
#pragma once

#include "Curves/ActiveNurbsSegment.h"
#include "Geometry/Point.h"

#include <cstdint>
#include <utility>

namespace Halvorn {

class Nurbs;

class NurbsOffsetDistFuncBase {
public:
    // (value, matched base parameter m).
    using Result = std::pair<double, double>;
    // (O(t) - B(m), O'(t) - B'(m)).
    using DifferenceResult = std::pair<Point<double, 0u>, Point<double, 0u>>;

    // The distance |O(t) - B(m)| and m.
    virtual Result Distance(double t) = 0;
    // The squared distance |O(t) - B(m)|^2 and m.
    virtual Result SquaredDistance(double t) = 0;
    // The difference of the points and of the first derivatives.
    virtual DifferenceResult Difference(double t) = 0;

    // Makes the segment the offset span under test: its degree, control
    // points, knots and first index are copied. The offset curve is
    // evaluated on this span alone, so t must lie in it.
    void SetOffsetSpan(const ActiveNurbsSegment& segment);

    const Nurbs* BaseCurve() const { return baseCurve; }
    // The cached segment of the base curve.
    const ActiveNurbsSegment& BaseSpan() const { return baseSpan; }
    // The offset span under test.
    const ActiveNurbsSegment& OffsetSpan() const { return offsetSpan; }

protected:
    // The base span starts as the segment at the base curve's start
    // parameter, the offset span as a copy of it.
    explicit NurbsOffsetDistFuncBase(const Nurbs& base);
    NurbsOffsetDistFuncBase(const NurbsOffsetDistFuncBase&) = default;
    NurbsOffsetDistFuncBase& operator=(const NurbsOffsetDistFuncBase&) = default;
    // Not virtual: the shared owner deletes the concrete class.
    ~NurbsOffsetDistFuncBase() = default;

    // The base point and derivative at u, through the base span, which is
    // rebuilt first when u lies outside it.
    std::pair<Point<double, 0u>, Point<double, 0u>> BasePointAndDerivativeAt(double u);
    Point<double, 0u> BasePointAt(double u);

    const Nurbs* baseCurve;
    ActiveNurbsSegment baseSpan;
    ActiveNurbsSegment offsetSpan;
};

// The base point at the offset parameter itself: m = t.
class SimpleOffsetDist : public virtual NurbsOffsetDistFuncBase {
public:
    explicit SimpleOffsetDist(const Nurbs& base);

    virtual ~SimpleOffsetDist();
    // (|O(t) - B(t)|, t).
    Result Distance(double t) override;
    // (|O(t) - B(t)|^2, t).
    Result SquaredDistance(double t) override;
    // (O(t) - B(t), O'(t) - B'(t)).
    DifferenceResult Difference(double t) override;
};

// The base point on the normal line of the offset curve at t.
class PerpendOffsetDist : public virtual NurbsOffsetDistFuncBase {
public:
    // The Newton iteration stops when |f| <= newtonTolerance; at most
    // iterationLimit steps.
    PerpendOffsetDist(const Nurbs& base, double newtonTolerance, std::uint32_t iterationLimit);

    virtual ~PerpendOffsetDist();
    // (|O(t) - B(m)|, m) with m = FootParameter(t).
    Result Distance(double t) override;
    // (|O(t) - B(m)|^2, m).
    Result SquaredDistance(double t) override;
    // (O(t) - B(m), O'(t) - B'(m)).
    DifferenceResult Difference(double t) override;

    // The base parameter whose point lies on the normal of the offset curve
    // at t, searched by Newton's method from t. Throws Halvorn::Error
    // "Distance calculation failed." followed by a line break and the
    // solver's failure text when the iteration fails (zero derivative,
    // iteration limit, or an iterate outside the base curve's range).
    double FootParameter(double t);

    // The signed distance f(u) of the base point B(u) from the line through
    // O(t) perpendicular to the offset tangent, with its derivative.
    class IntersectFunc {
    public:
        // n is the unit tangent of the offset span at t (left unnormalised
        // when both its components are at most 1e-12), c = -(n . O(t)).
        // The base span is updated as u moves; both pointers are not owned.
        IntersectFunc(const ActiveNurbsSegment& offsetSpan, double t, const Nurbs& base, ActiveNurbsSegment& baseSpan);

        // (n . B(u) + c, n . B'(u)). Throws Halvorn::IndexError "Nurbs curve
        // not defined at t = " and u ("%f") when u lies outside the base
        // curve's parameter range.
        std::pair<double, double> operator()(double u) const;

        const Point<double, 0u>& Normal() const { return n; }
        double Offset() const { return c; }

    private:
        Point<double, 0u> n;
        double c;
        const Nurbs* baseCurve;
        ActiveNurbsSegment* baseSpan;
    };

    double NewtonTolerance() const { return newtonTolerance; }
    std::uint32_t IterationLimit() const { return iterationLimit; }

protected:
    double newtonTolerance;
    std::uint32_t iterationLimit;
};

// The smaller of the Simple and the Perpend result (pairs compared first
// element first); the Simple result on equality and whenever the Perpend
// calculation fails.
class MinOffsetDist : public SimpleOffsetDist, public PerpendOffsetDist {
public:
    MinOffsetDist(const Nurbs& base, double newtonTolerance, std::uint32_t iterationLimit);

    ~MinOffsetDist() override;
    Result Distance(double t) override;
    Result SquaredDistance(double t) override;
    // Points compare as smaller only when both coordinates are strictly
    // smaller.
    DifferenceResult Difference(double t) override;
};

} // namespace Halvorn
