// Integer points along a quadratic or cubic Bezier curve of an engine
// figure, refined by halving parameter intervals until the curve stays
// within a tolerance of every chord; also the de Casteljau tangent and the
// normal at any parameter.
//
// Every point of the lists carries its curve parameter t as t x 1000000 in
// aux3; a point inserted by the refinement carries its deviation from the
// chord it was tested against in dir.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Figures/FigureLine.h"

namespace Halvorn::Mirel {

class BezierTemplate {
public:
    // OR'ed into the aux2 of the points GetPoint hands out.
    static constexpr std::int32_t pointMarker = 278003712; // 0x10920000
    // Refinement stops after this many passes, whatever the deviation.
    static constexpr std::int32_t maxPasses = 20;

    // Sets the template up for the quadratic curve p0, p1, p2 and refines it
    // to the tolerance (units; a negative one counts as 0).
    void InitQuadratic(const FigurePoint& p0, const FigurePoint& p1, const FigurePoint& p2, std::int32_t tolerance);
    // The same for the cubic curve p0 .. p3; a chord under 60 units gives
    // the two end points alone.
    void InitCubic(const FigurePoint& p0, const FigurePoint& p1, const FigurePoint& p2, const FigurePoint& p3,
                   std::int32_t tolerance);

    // The number of points of the result.
    std::int32_t count = 0;
    // Point i of the result, its aux2 replaced by pointMarker OR (aux3 / 100);
    // UnsetFigurePoint outside 0 .. count - 1.
    FigurePoint GetPoint(std::int32_t i) const;

    // One refinement pass from the current list into the target list: the
    // middle point of every interval is inserted when it lies further than
    // the tolerance from the chord (on the first pass always). Returns the
    // largest deviation measured, rounded.
    std::int32_t RefinePass(std::int32_t tolerance);

    // The curve point at t, rounded; typ 0, aux3 the parameter, the rest
    // unset.
    FigurePoint QuadraticPointAt(double t) const;
    FigurePoint CubicPointAt(double t) const;
    FigurePoint PointAt(double t) const;

    // The de Casteljau tangent line at t (ends rounded, the rest unset).
    FigureLine QuadraticTangentAt(double t) const;
    FigureLine CubicTangentAt(double t) const;
    FigureLine TangentAt(double t) const;
    // The tangent at t = index / (count + 1).
    FigureLine TangentAtIndex(std::int32_t index) const;

    // The tangent at t, the curve point on it (start + (end - start) t,
    // truncated) and the normal through that point.
    void QuadraticNormalAt(double t, FigureLine& tangent, FigurePoint& point, FigureLine& normal) const;
    void CubicNormalAt(double t, FigureLine& tangent, FigurePoint& point, FigureLine& normal) const;
    void NormalAt(double t, FigureLine& tangent, FigurePoint& point, FigureLine& normal) const;
    void NormalAtIndex(std::int32_t index, FigureLine& tangent, FigurePoint& point, FigureLine& normal) const;

    // The passes made by the last initialiser.
    std::int32_t Passes() const { return passes_; }

private:
    struct Difference {
        double dx = 0.0;
        double dy = 0.0;
    };

    // Empties the template and starts the result with the two ends; returns
    // the end as stored.
    FigurePoint Start(bool cubic, const FigurePoint& first, const FigurePoint& last);
    void Finish();
    // Passes until the deviation is within the tolerance after at least one
    // pass (two with twoPasses), or maxPasses; the first pass's deviation.
    std::int32_t Refine(std::int32_t tolerance, bool twoPasses);
    void NormalFrom(const FigureLine& tangent, double t, FigurePoint& point, FigureLine& normal) const;

    FigurePoint p0_, p1_, p2_, p3_;
    FigureLine l0_, l1_, l2_;
    Difference d0_, d1_, d2_;
    bool cubic_ = false;
    std::int32_t marker_ = pointMarker;
    std::array<std::vector<FigurePoint>, 3> lists_;
    std::int32_t current_ = 0;
    std::int32_t previous_ = -1;
    std::int32_t target_ = 1;
    std::int32_t passes_ = 0;
};

} // namespace Halvorn::Mirel
