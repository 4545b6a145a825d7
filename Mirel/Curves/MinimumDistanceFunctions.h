// The squared-distance objectives behind MinimaCurveCurve and
// MinimaPointCurve, and the two-attempt minimisation over them. Brings in
// OpenCASCADE: include it only where the objectives themselves are needed.
#pragma once

#include "Curves/BoundedBFGS.h"
#include "Geometry/Curve2D.h"

namespace Halvorn {

// The squared distance of two smooth curves as a function of (u1 + shift1,
// u2 + shift2). The curves are referenced, not owned: they must outlive the
// objective.
class MinDistFuncCC : public math_MultipleVarFunctionWithGradient {
public:
    // The shifts are the first two elements of shift.
    MinDistFuncCC(const SmoothCurve& first, const SmoothCurve& second, const math_Vector& shift);

    // 2.
    Standard_Integer NbVariables() const override;
    // |first (X1 - shift1) - second (X2 - shift2)|^2; true.
    Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override;
    ~MinDistFuncCC() override;
    // With d = P1 - P2: (2 D1 . d, -2 D2 . d); true.
    Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override;
    // Value, then Gradient when it succeeded.
    Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G) override;

private:
    const SmoothCurve& first_;
    const SmoothCurve& second_;
    double shift1_;
    double shift2_;
};

// The squared distance of a smooth curve from a fixed point as a function of
// u + shift. The curve is referenced, not owned.
class MinDistFuncPC : public math_MultipleVarFunctionWithGradient {
public:
    // The shift is the first element of shift.
    MinDistFuncPC(const SmoothCurve& curve, const Point<double, 0u>& point, const math_Vector& shift);

    // 1.
    Standard_Integer NbVariables() const override;
    // |curve (X1 - shift) - point|^2; true.
    Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override;
    ~MinDistFuncPC() override;
    // 2 (P - Q) . D; true.
    Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override;
    // Value, then Gradient when it succeeded.
    Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G) override;

private:
    const SmoothCurve& curve_;
    Point<double, 0u> point_;
    double shift_;
};

// RunBoundedBFGS over the objective of (a, b) with that shift.
bool RunDistanceBFGS(math_Vector& result, const SmoothCurve& a, const SmoothCurve& b, const math_Vector& lower,
                     const math_Vector& upper, const math_Vector& start, const math_Vector& shift, double tolerance);
bool RunDistanceBFGS(math_Vector& result, const SmoothCurve& a, const Point<double, 0u>& b, const math_Vector& lower,
                     const math_Vector& upper, const math_Vector& start, const math_Vector& shift, double tolerance);

// Minimises the squared distance of (a, b) over the box [lower, upper] from
// start; true with result filled on success. False at once when the start
// lies below the box in every coordinate or above it in every coordinate.
// A first attempt runs unshifted; when it fails, a second one runs on the
// variables shifted by (upper - lower) * 1.0000001, and its answer is
// shifted back. Bounds of unequal lengths raise OpenCASCADE's
// Standard_DimensionError.
bool MinimizeDistance(math_Vector& result, const SmoothCurve& a, const SmoothCurve& b, const math_Vector& lower,
                      const math_Vector& upper, const math_Vector& start, double tolerance);
bool MinimizeDistance(math_Vector& result, const SmoothCurve& a, const Point<double, 0u>& b, const math_Vector& lower,
                      const math_Vector& upper, const math_Vector& start, double tolerance);

} // namespace Halvorn
