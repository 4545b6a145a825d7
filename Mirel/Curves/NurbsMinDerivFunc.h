// The squared speed of one NURBS span segment as an objective of OpenCASCADE's
// minimisers: the derivative-minimum search of the corner and cusp splitting
// minimises it. Brings in OpenCASCADE: include it only where the objective
// itself is needed.
#pragma once

#include <math_MultipleVarFunctionWithGradient.hxx>
#include <math_Vector.hxx>

namespace Halvorn {

class ActiveNurbsSegment;

class NurbsMinDerivFunc : public math_MultipleVarFunctionWithGradient {
public:
    // The segment is referenced, not owned: it must outlive the objective.
    explicit NurbsMinDerivFunc(const ActiveNurbsSegment* segment);

    // 1.
    Standard_Integer NbVariables() const override;
    // F = |C'(t)|^2 with t the first element of X; true.
    Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override;
    ~NurbsMinDerivFunc() override;
    // G(1) = 2 (x' x'' + y' y''); true.
    Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override;
    // Value, then Gradient when it succeeded.
    Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G) override;

private:
    const ActiveNurbsSegment* segment_;
};

} // namespace Halvorn
