/*
 * Reads the deformation as a plain 2 x 2 matrix, whichever alternative is held, and computes with
 * that matrix and the translation.
 */
#include "Geometry/Transformation.h"

namespace Halvorn {

const Deformation& Transformation::GetDeformation() const
{
    // The reference points into this object's variant, so it must not outlive the transformation.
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
    return {CompositeDeformation(DefaultDeformationTolerance, ma * mb), ma.Apply(b.translation_) + a.translation_};
}

std::array<double, 6> Transformation::ToAffine(const Transformation& transformation)
{
    const DeformMatrix m = transformation.GetDeformation().GetLinearMatrix();
    const Point<double, 0u>& t = transformation.translation_;
    return {m.m00, m.m10, m.m01, m.m11, t.x, t.y};
}

Transformation Transformation::FromAffine(double a, double b, double c, double d, double e, double f)
{
    // The matrix is filled row by row while the coefficients run by columns, so b and c change
    // places.
    return {CompositeDeformation(DefaultDeformationTolerance, DeformMatrix{a, c, b, d}), Point<double, 0u>(e, f)};
}

Transformation Transformation::Inverse(const Transformation& p)
{
    const DeformMatrix n = p.GetDeformation().InverseMatrix();
    // From q' = M q + t follows q = N q' - N t.
    return {CompositeDeformation(DefaultDeformationTolerance, n), -n.Apply(p.translation_)};
}

} // namespace Halvorn
