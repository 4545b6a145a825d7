/*
 * Applies, chains and inverts maps that multiply a point by a matrix and then add a translation.
 */
#include "Paths/Transformation.h"

namespace Halvorn {

const Deformation& Transformation::GetDeformation() const
{
    return std::visit([](const auto& d) -> const Deformation& { return d; }, deformation_);
}

Point<double, 0u> Transformation::Apply(const Point<double, 0u>& q) const
{
    return GetDeformation().GetLinearMatrix().Apply(q) + translation_;
}

Transformation Transformation::Compose(const Transformation& a, const Transformation& b)
{
    const DeformMatrix ma = a.GetDeformation().GetLinearMatrix();
    const DeformMatrix mb = b.GetDeformation().GetLinearMatrix();
    // b acts first: A(Bq + tb) + ta = ABq + (A tb + ta).
    return {CompositeDeformation(DefaultDeformationTolerance, ma * mb), ma.Apply(b.translation_) + a.translation_};
}

Transformation Transformation::Inverse(const Transformation& p)
{
    const DeformMatrix n = p.GetDeformation().InverseMatrix();
    // Solving q = Mp + t for p gives p = Nq - Nt.
    return {CompositeDeformation(DefaultDeformationTolerance, n), -n.Apply(p.translation_)};
}

} // namespace Halvorn
