/*
 * Builds the 2x2 matrix from angle, scales and shear on each call, or returns the stored one; both
 * kinds share one inversion.
 */
#include "Paths/Deformation.h"

#include "Paths/Transformation.h"

#include <cmath>

namespace Halvorn {

DeformMatrix DeformationInfo::GetLinearMatrix() const
{
    const double c = std::cos(angle_);
    const double s = std::sin(angle_);
    // Row by row: a quarter turn with scales 2 and 3 and no shear gives about {0, -3, 2, 0}.
    return {c * scaleX_, (shear_ * c - s) * scaleY_, s * scaleX_, (shear_ * s + c) * scaleY_};
}

DeformMatrix DeformationInfo::InverseMatrix() const
{
    return InvertMatrix2x2(GetLinearMatrix(), Tolerance());
}

Transformation DeformationInfo::Compose(const Transformation& a, const Transformation& b)
{
    return Transformation::Compose(a, b);
}

DeformMatrix CompositeDeformation::GetLinearMatrix() const
{
    return matrix_;
}

DeformMatrix CompositeDeformation::InverseMatrix() const
{
    return InvertMatrix2x2(matrix_, Tolerance());
}

} // namespace Halvorn
