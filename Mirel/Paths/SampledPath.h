// An outline kept together with its sampling over the whole parameter range
// and the box of those samples, so that the surfaces can compare and nest
// outlines without linearising them again.
#pragma once

#include "Geometry/Curve2D.h"
#include "Geometry/Rect.h"
#include "Paths/Path.h"

namespace Halvorn {

// The rectangle of the sample points in [first, end); its first corner is
// the lower left, its second the upper right. The parameters are not looked
// at. Both corners at the origin for an empty range.
Rect<double, 0u> SampleListBoundingBox(CurveSamples::const_iterator first, CurveSamples::const_iterator end);

struct SampledPath {
    // Takes the path over (the source keeps its start point and no
    // segments) and samples it with LinearizeWhole under these options and
    // the library's usual choice of sampler (2).
    SampledPath(Path&& outline, const LinearizeOptions& options);

    Path path;
    CurveSamples samples;
    Rect<double, 0u> box;
};

} // namespace Halvorn
