// The linearisation of a whole curve with the parameter at every sample: the
// tie list of the offsetting's work paths and the sampling of outlines that
// the surfaces compare and nest.
#pragma once

#include "Geometry/Curve2D.h"

namespace Halvorn {

// The curve's samples over its whole parameter range, in curve order, each
// labelled with the curve's own parameter there (for a path: segment index
// plus local parameter). The method and options go to the curve unchanged.
CurveSamples LinearizeWhole(const Curve2D& curve, LinearizeRequest request);

} // namespace Halvorn
