// Random deformations for sample geometry, from the draws of
// Paths/RandomGeometry.h. Every value below written "100 u - 50" takes one
// draw and lies in [-50, 50]; every deformation has the tolerance 1e-10.
#pragma once

#include "Geometry/Deformation.h"

namespace Halvorn {

// A general matrix: m00, m01, m10, m11 from four draws in this order, each
// 100 u - 50.
CompositeDeformation RandomCompositeDeformation();

// The x scale, the y scale, the rotation angle (radians) and the shear from
// four draws in this order, each 100 u - 50.
DeformationInfo RandomDeformationInfo();

// A product of factors, from the identity: one factor when single is set,
// otherwise r mod 3 + 1 factors (one draw). For each factor one draw picks
// its kind: odd, the matrix of a DeformationInfo from four draws (x scale,
// y scale, angle, shear); even, a general matrix from four draws (m00, m01,
// m10, m11). Each new factor multiplies the product from the left.
CompositeDeformation RandomDeformationProduct(bool single);

} // namespace Halvorn
