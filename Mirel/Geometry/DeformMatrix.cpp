/*
 * Multiplies and inverts 2x2 matrices for the deformations.
 */
#include "Geometry/DeformMatrix.h"

#include "Support/Goof.h"

#include <cmath>

namespace Halvorn {

DeformMatrix operator*(const DeformMatrix& a, const DeformMatrix& b)
{
    return {a.m00 * b.m00 + a.m01 * b.m10, a.m00 * b.m01 + a.m01 * b.m11, a.m10 * b.m00 + a.m11 * b.m10,
            a.m10 * b.m01 + a.m11 * b.m11};
}

DeformMatrix InvertMatrix2x2(const DeformMatrix& matrix, double tolerance)
{
    const double det = matrix.Determinant();
    // Tested before the divisions below, which need a non-zero determinant. For (2, 0, 0, 4) it is
    // 8 and the inverse is (0.5, 0, 0, 0.25).
    if (std::fabs(det) < tolerance)
        throw NotAvailableError("Tried to invert singular matrix!");
    return {matrix.m11 / det, -matrix.m01 / det, -matrix.m10 / det, matrix.m00 / det};
}

} // namespace Halvorn
