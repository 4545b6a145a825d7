/*
 * Composes a scaling about a point and accumulates it into a preview's placement. Compose applies
 * its second argument first, so the nested calls read from right to left.
 */
#include "Geometry/PlacementOperations.h"

namespace Halvorn {

Placement ScaleAboutPoint(double s, const Point<double, 0u>& p)
{
    const Placement toOrigin(-p);
    const Placement scale(CompositeDeformation(DefaultDeformationTolerance, DeformMatrix{s, 0.0, 0.0, s}), {});
    const Placement back(p);
    return DeformationInfo::Compose(back, DeformationInfo::Compose(scale, toOrigin));
}

void DxfPreviewZoom(Placement& viewPlacement, double s, const Point<double, 0u>& p)
{
    viewPlacement = DeformationInfo::Compose(ScaleAboutPoint(s, p), viewPlacement);
}

} // namespace Halvorn
